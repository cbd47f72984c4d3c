#include "calculation_window.h"

#include <QAbstractListModel>
#include <QDate>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include "application.h"
#include "report_printer.h"
#include "ui_support.h"

namespace tw::ui {

namespace {

QRect toQRect(const Rect& r) { return QRect(r.x, r.y, r.w, r.h); }

// Whether `text` in `font`, wrapped at the label's width when `wrap`, lies
// whole inside the label.
bool textFits(const QLabel* label, const QString& text, const QFont& font, bool wrap = false)
{
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (wrap ? int(Qt::TextWordWrap) : 0);
    const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 10000), flags, text);
    return need.width() <= room.width() && need.height() <= room.height();
}

// `text` on two lines of nearly equal width, broken between two characters
// but never inside a run of Latin letters and digits ("N1" stays whole).
QString twoLines(const QString& text, const QFont& font)
{
    const QFontMetrics fm(font);
    auto latin = [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); };
    int best = -1, bestWidth = 0;
    for (int i = 1; i < text.size(); ++i) {
        if (latin(text[i - 1]) && latin(text[i]))
            continue;
        const int width = std::max(fm.horizontalAdvance(text.left(i)), fm.horizontalAdvance(text.mid(i)));
        if (best < 0 || width < bestWidth) {
            best = i;
            bestWidth = width;
        }
    }
    return best < 0 ? text : text.left(best) + '\n' + text.mid(best);
}

// A label whose text does not fit its place: a smaller face on its own
// lines; else the text on two even lines in a smaller face; else the
// smallest face wrapped, with the whole text also as the label's tooltip.
void fitLabel(QLabel* label)
{
    const QString text = label->text();
    QFont f = label->font();
    if (textFits(label, text, f))
        return;
    for (int px = 11; px >= 10; --px) {
        f.setPixelSize(px);
        if (textFits(label, text, f)) {
            label->setFont(f);
            return;
        }
    }
    if (!text.contains('\n')) {
        for (int px = 11; px >= 9; --px) {
            f.setPixelSize(px);
            const QString split = twoLines(text, f);
            if (textFits(label, split, f)) {
                label->setFont(f);
                label->setText(split);
                return;
            }
        }
    }
    f.setPixelSize(9);
    label->setFont(f);
    label->setWordWrap(true);
    if (!textFits(label, text, f, true))
        label->setToolTip(text);
}

// The elbow-and-tee window's picture calculate button: normal, hover/pressed
// and disabled images.
QIcon calculateIcon()
{
    QIcon icon;
    icon.addFile(":/buttons/calculate_normal.svg", QSize(32, 32), QIcon::Normal);
    icon.addFile(":/buttons/calculate_active.svg", QSize(32, 32), QIcon::Active);
    icon.addFile(":/buttons/calculate_active.svg", QSize(32, 32), QIcon::Selected);
    icon.addFile(":/buttons/calculate_disabled.svg", QSize(32, 32), QIcon::Disabled);
    return icon;
}

// Enter (main or keypad) in an input box presses the calculate button of the
// box's page (the first one where a page has two). Enter never reaches the
// dialog's default-button handling, so it never prints or previews; a
// focused push button that takes Enter itself has used it before this.
class CalculateOnEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        QWidget* focus = static_cast<QWidget*>(watched)->focusWidget();
        if (!qobject_cast<QLineEdit*>(focus))
            return true;
        for (QWidget* w = focus; w; w = w->parentWidget()) {
            if (auto* page = qobject_cast<ShapePageWidget*>(w)) {
                if (!page->calculateButtons().empty())
                    page->calculateButtons().front()->click();
                break;
            }
        }
        return true;
    }
};

}  // namespace

// --- FigureView and ResultList ----------------------------------------------------

namespace {

// A page's figure, fitted into its place keeping its proportions, at its
// size in device pixels on the page's background: taken from the drawings
// made when the program was built or drawn once from the file (see
// cachedFigure), and kept by the page.
class FigureView : public QWidget {
public:
    FigureView(const QString& file, QWidget* parent) : QWidget(parent), file_(file) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, picture());
    }

private:
    QPixmap picture() const
    {
        const qreal dpr = devicePixelRatioF();
        const QColor background = palette().color(QPalette::Window);
        if (kept_.deviceIndependentSize() != QSizeF(size()) || kept_.devicePixelRatio() != dpr || keptOn_ != background) {
            kept_ = cachedFigure(file_, size(), dpr, background, QRectF(rect()));
            keptOn_ = background;
        }
        return kept_;
    }

    QString file_;
    // The drawn figure, kept while the page lives whatever the cache drops.
    mutable QPixmap kept_;
    mutable QColor keptOn_;
};

}  // namespace

class ResultLinesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }

    // The view's layout asks for every row's index (twice a row); answered
    // here without the general model's calls to rowCount and columnCount.
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        if (row < 0 || column != 0 || parent.isValid() || static_cast<std::size_t>(row) >= lines_.size())
            return {};
        return createIndex(row, 0);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
            return {};
        return qs(lines_[static_cast<std::size_t>(index.row())]);
    }

    void setLines(std::vector<std::string> lines)
    {
        beginResetModel();
        lines_ = std::move(lines);
        endResetModel();
    }

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

ResultList::ResultList(QWidget* parent) : QListView(parent), model_(new ResultLinesModel(this))
{
    setModel(model_);
    setUniformItemSizes(true);
}

void ResultList::clear()
{
    if (model_->rowCount() > 0)
        model_->setLines({});
}

void ResultList::setLines(std::vector<std::string> lines) { model_->setLines(std::move(lines)); }
int ResultList::count() const { return model_->rowCount(); }

QString ResultList::line(int i) const
{
    return i >= 0 && i < count() ? qs(model_->lines()[static_cast<std::size_t>(i)]) : QString();
}

const std::vector<std::string>& ResultList::lines() const { return model_->lines(); }

// --- ShapePageWidget -----------------------------------------------------------

ShapePageWidget::ShapePageWidget(const PageDescriptor& descriptor, QWidget* parent) : QWidget(parent), descriptor_(descriptor)
{
    setObjectName(qs(shapeInfo(descriptor.id).name));
}

void ShapePageWidget::showEvent(QShowEvent* event)
{
    build();
    QWidget::showEvent(event);
}

void ShapePageWidget::build()
{
    if (built_)
        return;
    built_ = true;
    const PageDescriptor& descriptor = descriptor_;
    const WindowLayout& w = tw::windowLayout(descriptor.group);

    // Figure, to the right of the inputs.
    const QRect figureRect = toQRect(figurePlace(descriptor));
    if (assetExists(descriptor.figure)) {
        auto* figure = new FigureView(assetPath(descriptor.figure), this);
        figure->setGeometry(figureRect);
        figure->setObjectName("figure");
    }

    const auto places = inputPlaces(descriptor);
    for (std::size_t i = 0; i < descriptor.inputs.size(); ++i) {
        const InputField& in = descriptor.inputs[i];
        auto* label = new QLabel(displayLabel(in.label), this);
        label->setGeometry(toQRect(places[i].label));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        fitLabel(label);
        auto* box = new QLineEdit(qs(in.prefill), this);
        box->setGeometry(toQRect(places[i].box));
        label->setBuddy(box);
        boxes_.push_back(box);
    }

    for (std::size_t b = 0; b < descriptor.buttons.size(); ++b) {
        const QRect place = toQRect(buttonPlace(descriptor, b));
        QAbstractButton* button = nullptr;
        if (w.pictureCalculate) {
            auto* picture = new QToolButton(this);
            picture->setIcon(calculateIcon());
            picture->setIconSize(QSize(32, 32));
            picture->setAutoRaise(true);
            picture->setToolTip(qs(descriptor.buttons[b].caption));
            button = picture;
            auto* label = new QLabel(qs(descriptor.buttons[b].caption), this);
            label->setGeometry(toQRect(PICTURE_BUTTON_LABEL));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            button = new QPushButton(qs(descriptor.buttons[b].caption), this);
        }
        button->setGeometry(place);
        connect(button, &QAbstractButton::clicked, this, [this, b] { calculate(b); });
        buttons_.push_back(button);
    }

    list_ = new ResultList(this);
    list_->setGeometry(toQRect(resultPlace(descriptor)));
    list_->setObjectName("ResultList");

    // Controls made while the page shows are shown with it.
    if (isVisible()) {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->show();
    }
    emit built();
}

std::vector<std::string> ShapePageWidget::inputTexts() const
{
    std::vector<std::string> texts;
    texts.reserve(boxes_.size());
    for (const QLineEdit* box : boxes_)
        texts.push_back(box->text().toStdString());
    return texts;
}

std::vector<std::string> ShapePageWidget::resultLines() const
{
    return list_ ? list_->lines() : std::vector<std::string>();
}

void ShapePageWidget::calculate(std::size_t index)
{
    build();
    list_->clear();
    if (index >= descriptor_.buttons.size() || !descriptor_.buttons[index].calculate)
        return;
    const std::vector<std::string> texts = inputTexts();
    list_->setLines(descriptor_.buttons[index].calculate(Inputs(texts)));
}

// --- PageTabs --------------------------------------------------------------------

PageTabs::PageTabs(QWidget* parent) : QWidget(parent)
{
    stack_ = new QStackedWidget(this);
    stack_->setFrameShape(QFrame::StyledPanel);
    bar_ = new QTabBar(this);
    bar_->setUsesScrollButtons(true);
    bar_->setExpanding(false);
    bar_->setDrawBase(false);
    connect(bar_, &QTabBar::currentChanged, stack_, &QStackedWidget::setCurrentIndex);
}

void PageTabs::addPage(QWidget* page, const QString& caption)
{
    stack_->addWidget(page);
    bar_->addTab(caption);
}

int PageTabs::count() const { return stack_->count(); }
int PageTabs::currentIndex() const { return stack_->currentIndex(); }

void PageTabs::setCurrentIndex(int index)
{
    bar_->setCurrentIndex(index);
    stack_->setCurrentIndex(index);
}

void PageTabs::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    stack_->setGeometry(0, 0, width(), height());
    const int barHeight = std::min(bar_->sizeHint().height(), 28);
    bar_->setGeometry(0, 0, width(), barHeight);
    bar_->raise();
}

// --- CalculationWindow ----------------------------------------------------------

CalculationWindow::CalculationWindow(ShapeGroup group, const NavigationState& navigation, QWidget* parent)
    : QDialog(parent), group_(group)
{
    const WindowLayout& w = windowLayout();
    setObjectName(qs(w.name));
    setWindowTitle(qs(w.title));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setGeometry(w.design.x, w.design.y, w.design.w, w.design.h);
    setFixedSize(w.design.w, w.design.h);
    keepOnScreen(this);

    tabs_ = new PageTabs(this);
    tabs_->setObjectName(qs(w.tabName));
    tabs_->setGeometry(toQRect(w.tabs));
    const PageRegistry& registry = PageRegistry::instance();
    const int count = groupInfo(static_cast<int>(group))->itemCount;
    for (int k = 0; k < count; ++k) {
        const PageDescriptor* descriptor = registry.find(static_cast<int>(group), k);
        auto* page = new ShapePageWidget(*descriptor);
        pages_.push_back(page);
        tabs_->addPage(page, qs(descriptor->caption));
        connect(page, &ShapePageWidget::built, this, [this, page] { keepWindowButtonsLast(page); });
    }
    // The dialog's default button is the first push button of its pages, as
    // when every page is made up front: that page is made now.
    if (!w.pictureCalculate) {
        for (ShapePageWidget* page : pages_) {
            if (page->descriptor().implemented()) {
                page->build();
                break;
            }
        }
    }

    printer_ = new ReportPrinter(w.gridNumber, this);
    print_ = new QPushButton(qs(w.printCaption), this);
    print_->setObjectName(qs(w.printName));
    print_->setGeometry(toQRect(w.printButton));
    print_->setAutoDefault(false);
    connect(print_, &QPushButton::clicked, this, &CalculationWindow::printCurrentPage);

    for (const ExtraButton& e : w.extraButtons) {
        auto* b = new QPushButton(qs(e.caption), this);
        b->setGeometry(toQRect(e.place));
        b->setAutoDefault(false);
        if (e.action == ExtraButton::Action::CloseWindow)
            connect(b, &QPushButton::clicked, this, &CalculationWindow::closeCalculationWindow);
        else
            connect(b, &QPushButton::clicked, this, [] { endProgram(); });
        extras_.push_back(b);
    }
    print_->raise();
    installEventFilter(new CalculateOnEnter(this));

    showCurrentShapePage(navigation);
}

const WindowLayout& CalculationWindow::windowLayout() const { return tw::windowLayout(group_); }

ShapePageWidget* CalculationWindow::page(int index) const
{
    if (index < 0 || index >= static_cast<int>(pages_.size()))
        return nullptr;
    ShapePageWidget* p = pages_[static_cast<std::size_t>(index)];
    p->build();
    return p;
}

void CalculationWindow::keepWindowButtonsLast(ShapePageWidget* page)
{
    if (!print_)
        return;  // the window's buttons are made after the pages
    QWidget* last = nullptr;
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() != Qt::NoFocus)
            last = child;
    if (!last)
        return;
    QWidget::setTabOrder(last, print_);
    QWidget* previous = print_;
    for (QPushButton* b : extras_) {
        QWidget::setTabOrder(previous, b);
        previous = b;
    }
}

QPushButton* CalculationWindow::extraButton(const QString& caption) const
{
    for (QPushButton* b : extras_)
        if (b->text() == caption)
            return b;
    return nullptr;
}

void CalculationWindow::showCurrentShapePage(const NavigationState& navigation)
{
    for (int k = 0; k < tabs_->count(); ++k) {
        if (navigation.currentItem == k && navigation.currentGroup == static_cast<int>(group_))
            tabs_->setCurrentIndex(k);
    }
}

int CalculationWindow::buildCurrentReport(ReportAction& action)
{
    // The page index is read afresh before each comparison.
    for (int p = 0; p < tabs_->count(); ++p) {
        if (tabs_->currentIndex() == p) {
            const ShapePageWidget* pg = page(p);
            const QDate today = QDate::currentDate();
            buildReport(printer_->dataSource(), programPrintSettings(), pg->resultLines(),
                        pg->descriptor().reportTitle, reportDateText(today.year(), today.month(), today.day()));
            action = reportAction(group_, p);
            return p;
        }
    }
    return -1;
}

void CalculationWindow::printCurrentPage()
{
    ReportAction action = ReportAction::Print;
    if (buildCurrentReport(action) < 0)
        return;
    if (action == ReportAction::Preview)
        printer_->preview(this);
    else
        printer_->print(this);
}

void CalculationWindow::closeCalculationWindow()
{
    // Ends the modal dialog; the window is destroyed by its opener.
    reject();
}

}  // namespace tw::ui
