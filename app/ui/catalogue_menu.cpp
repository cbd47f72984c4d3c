#include "catalogue_menu.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "ui_support.h"

namespace tw::ui {

namespace {

constexpr int HintRole = Qt::UserRole + 1;

// Draws an entry's caption with its hint, smaller and grey, under it.
class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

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
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * 0.95);
        return f;
    }
};

}  // namespace

ShapeCatalogueMenu::ShapeCatalogueMenu(QWidget* parent) : QToolBox(parent)
{
    setObjectName("卷帘式菜单1");
    for (const GroupInfo& g : groups()) {
        auto* page = new QWidget;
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
        auto chooseItem = [this, group](QListWidgetItem* it) { choose(group, it->data(Qt::UserRole).toInt()); };
        connect(list, &QListWidget::itemClicked, this, chooseItem);
        connect(list, &QListWidget::itemActivated, this, [list, chooseItem](QListWidgetItem* it) {
            // Enter on the keyboard; a click already chose through itemClicked.
            if (list->hasFocus() && !list->underMouse())
                chooseItem(it);
        });
        layout->addWidget(list, 1);
        lists_.push_back(list);
        addItem(page, qs(g.caption));
    }
}

QListWidget* ShapeCatalogueMenu::groupList(int group) const
{
    if (group < 0 || group >= static_cast<int>(lists_.size()))
        return nullptr;
    return lists_[static_cast<std::size_t>(group)];
}

void ShapeCatalogueMenu::choose(int group, int item)
{
    state_.currentGroup = group;
    state_.currentItem = item;
    emit itemChosen();
}

}  // namespace tw::ui
