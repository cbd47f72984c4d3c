/*
 * Fills a tool box with one section per shape group and reports which entry the user picks. A
 * section starts empty and makes its description and list when it is first shown or when groupList
 * asks for it. Each entry carries its index and, if it has one, a hint, which the delegate draws
 * as a second line. A click or Enter leads to choose, which records group and item before it emits
 * itemChosen, so handlers can read the choice from the menu.
 */
#include "catalogue_menu.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "ui_support.h"

namespace tw::ui {

namespace {

// Qt::UserRole itself holds the entry's index within its group, so the hint takes the next role.
constexpr int HintRole = Qt::UserRole + 1;

// Draws an entry's caption with its hint, smaller and grey, under it.
class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Adds one line in the hint's font to the standard height; paint puts the hint in that extra
    // room, so the two must agree on hintFont.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (!index.data(HintRole).toString().isEmpty())
            s.setHeight(s.height() + QFontMetrics(hintFont(option)).height());
        return s;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString hint = index.data(HintRole).toString();
        if (hint.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString caption = opt.text;
        opt.text.clear();
        // With the text cleared, the style draws only the background and selection; the saved
        // caption is drawn by hand below, at the top of the row instead of centred.
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const QRect r = option.rect.adjusted(6, 2, -4, -2);
        const QFontMetrics fm(option.font);
        painter->save();
        painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                               : option.palette.text().color());
        painter->drawText(QRect(r.left(), r.top(), r.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter, caption);
        painter->setFont(hintFont(option));
        painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                               : QColor(0x60, 0x60, 0x60));
        painter->drawText(QRect(r.left() + 8, r.top() + fm.height(), r.width() - 8, r.height() - fm.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, hint);
        painter->restore();
    }

private:
    static QFont hintFont(const QStyleOptionViewItem& option)
    {
        QFont f = option.font;
        // A font sized in pixels reports -1 here and keeps its size; a 10 point font becomes 9.5.
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * 0.95);
        return f;
    }
};

}  // namespace

// One section of the menu: the group's description and the list of its
// entries, made the first time the section is shown or asked for.
class CatalogueSection : public QWidget {
public:
    CatalogueSection(ShapeCatalogueMenu* menu, const GroupInfo& g) : menu_(menu), g_(g) {}

    QListWidget* list()
    {
        build();
        return list_;
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        build();
        QWidget::showEvent(event);
    }

private:
    void build()
    {
        // list_ doubles as the built mark, so showing the section again adds no second layout or
        // list.
        if (list_)
            return;
        const GroupInfo& g = g_;
        QWidget* page = this;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(2);
        if (g.description[0] != '\0') {
            auto* description = new QLabel(qs(g.description));
            description->setWordWrap(true);
            description->setStyleSheet("color: #505050; padding: 2px;");
            layout->addWidget(description);
        }
        auto* list = new QListWidget;
        // A view does not own its delegate; the list as parent frees it.
        list->setItemDelegate(new EntryDelegate(list));
        list->setFrameShape(QFrame::NoFrame);
        const int group = static_cast<int>(g.group);
        for (int i = 0; i < g.itemCount; ++i) {
            const ShapeInfo* s = shapeAt(group, i);
            auto* item = new QListWidgetItem(qs(s->catalogueCaption), list);
            item->setData(Qt::UserRole, i);
            if (s->hint[0] != '\0') {
                item->setData(HintRole, qs(s->hint));
                item->setToolTip(qs(s->hint));
            }
        }
        ShapeCatalogueMenu* menu = menu_;
        auto chooseItem = [menu, group](QListWidgetItem* it) { menu->choose(group, it->data(Qt::UserRole).toInt()); };
        connect(list, &QListWidget::itemClicked, menu, chooseItem);
        connect(list, &QListWidget::itemActivated, menu, [list, chooseItem](QListWidgetItem* it) {
            // Enter on the keyboard; a click already chose through itemClicked.
            if (list->hasFocus() && !list->underMouse())
                chooseItem(it);
        });
        layout->addWidget(list, 1);
        list_ = list;
        // Made while the section shows: shown with it at once.
        if (isVisible()) {
            for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                child->show();
        }
    }

    ShapeCatalogueMenu* menu_;
    // Kept by reference and read only in build, so the GroupInfo must outlive the section.
    const GroupInfo& g_;
    QListWidget* list_ = nullptr;
};

ShapeCatalogueMenu::ShapeCatalogueMenu(QWidget* parent) : QToolBox(parent)
{
    setObjectName("卷帘式菜单1");
    for (const GroupInfo& g : groups()) {
        auto* section = new CatalogueSection(this, g);
        // groupList looks sections up by this position while choose receives g.group, so groups()
        // must list the groups in numeric order.
        sections_.push_back(section);
        addItem(section, qs(g.caption));
    }
}

QListWidget* ShapeCatalogueMenu::groupList(int group) const
{
    if (group < 0 || group >= static_cast<int>(sections_.size()))
        return nullptr;
    return sections_[static_cast<std::size_t>(group)]->list();
}

void ShapeCatalogueMenu::choose(int group, int item)
{
    // Set before the signal: the main window's handler runs inside the emit and opens a modal
    // window, so choose returns only after that closes.
    state_.currentGroup = group;
    state_.currentItem = item;
    emit itemChosen();
}

}  // namespace tw::ui
