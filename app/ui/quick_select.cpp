#include "quick_select.h"

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include "application.h"
#include "catalogue_menu.h"
#include "main_window.h"
#include "numeric.h"
#include "registry.h"
#include "toolbar.h"
#include "ui_support.h"

namespace tw::ui {

// A tile's picture box: the page's figure fitted into the box, or a plain
// frame where the page has no figure yet. The tile's picture, at its size in
// device pixels, is taken from the drawings made when the program was built
// or drawn once from the figure (see cachedFigure), and kept by the tile.
class ThumbnailPicture : public QWidget {
public:
    ThumbnailPicture(int n, const std::string& figure, QuickSelectWindow* window, QWidget* parent)
        : QWidget(parent), n_(n), window_(window), figure_(assetExists(figure) ? assetPath(figure) : QString())
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, tile());
        p.setPen(QColor(0x90, 0x90, 0x90));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    void mouseDoubleClickEvent(QMouseEvent*) override { window_->openShapeFromThumbnail(n_); }

private:
    // The tile's figure, kept or from cachedFigure.
    QPixmap tile() const
    {
        const qreal dpr = devicePixelRatioF();
        if (kept_.deviceIndependentSize() != QSizeF(size()) || kept_.devicePixelRatio() != dpr)
            kept_ = cachedFigure(figure_, size(), dpr, Qt::white, QRectF(rect()).adjusted(2, 2, -2, -2));
        return kept_;
    }

    int n_;
    QuickSelectWindow* window_;
    QString figure_;
    // The drawn tile, kept while the window is open whatever the cache drops.
    mutable QPixmap kept_;
};

namespace {

// A tile's caption: the label text wrapped in the Song face, in the largest
// size from 12 down to 9 pixels whose lines all fit the caption's place,
// which follows the main window's width; the whole text is its tooltip too.
// The size found for a text and a place is kept for every later opening.
class TileCaption : public QLabel {
public:
    TileCaption(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setWordWrap(true);
        setToolTip(text);
        setFont(namedFont("宋体", 12));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        const QFont f = namedFont("宋体", fittingSize(text(), contentsRect().size(), int(alignment())));
        if (font() != f)
            setFont(f);
    }

private:
    static int fittingSize(const QString& text, QSize room, int flags)
    {
        static QHash<QString, int> found;
        const QString key = QStringLiteral("%1x%2:%3").arg(room.width()).arg(room.height()).arg(text);
        const auto kept = found.constFind(key);
        if (kept != found.constEnd())
            return *kept;
        int px = 12;
        for (; px > 9; --px) {
            const QRect need = QFontMetrics(namedFont("宋体", px)).boundingRect(QRect(0, 0, room.width(), 10000),
                                                                              flags | Qt::TextWordWrap, text);
            if (need.width() <= room.width() && need.height() <= room.height())
                break;
        }
        found.insert(key, px);
        return px;
    }
};

}  // namespace

void ThumbnailScrollBar::wheelEvent(QWheelEvent* event)
{
    // The wheel distance in notches, as a whole number.
    const int d = event->angleDelta().y() / 120;
    emit wheelTurned(d);
    event->accept();
}

QuickSelectWindow::QuickSelectWindow(MainWindow* main) : QDialog(nullptr), main_(main)
{
    setObjectName("QuickSelectWindow");
    setWindowTitle(QStringLiteral("图形快选窗口"));
    resize(1200, 1613);

    canvas_ = new QWidget(this);
    canvas_->setObjectName("画板1");
    canvas_->setGeometry(1, 8, 1159, 1576);

    scroll_ = new ThumbnailScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("纵向滚动条1");
    scroll_->setGeometry(1170, 0, 22, 768);
    scroll_->setRange(0, 870);
    scroll_->setSingleStep(10);
    scroll_->setPageStep(100);
    connect(scroll_, &QScrollBar::valueChanged, this, &QuickSelectWindow::onThumbnailScroll);
    connect(scroll_, &ThumbnailScrollBar::wheelTurned, this, &QuickSelectWindow::onThumbnailWheel);

    const auto& tiles = thumbnailTiles();
    const PageRegistry& registry = PageRegistry::instance();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const int r = (n - 1) / 11, c = (n - 1) % 11;
        const ShapeInfo* s = tiles[i];
        const PageDescriptor* page = registry.find(static_cast<int>(s->group), s->item);
        auto* picture = new ThumbnailPicture(n, page ? page->figure : std::string(), this, canvas_);
        picture->setGeometry(9 + 99 * c, 9 + 130 * r, 100, 100);
        picture->setToolTip(qs(s->thumbnailLabel));
        auto* label = new TileCaption(qs(s->thumbnailLabel), canvas_);
        label->setGeometry(9 + 99 * c, 9 + 130 * r + 99, 100, 32);
        pictures_.push_back(picture);
        labels_.push_back(label);
    }

    layoutQuickSelectWindow();
}

QWidget* QuickSelectWindow::tilePicture(int n) const
{
    return n >= 1 && n <= static_cast<int>(pictures_.size()) ? pictures_[static_cast<std::size_t>(n - 1)] : nullptr;
}

QLabel* QuickSelectWindow::tileLabel(int n) const
{
    return n >= 1 && n <= static_cast<int>(labels_.size()) ? labels_[static_cast<std::size_t>(n - 1)] : nullptr;
}

void QuickSelectWindow::layoutQuickSelectWindow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    const int W = size.width(), H = size.height();
    setGeometry(0, 0, W, H - 30);
    canvas_->setGeometry(1, 1, W - 23, canvas_->height());
    scroll_->setGeometry(canvas_->width(), 1, scroll_->width(), H - 63);
}

void QuickSelectWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    arrangeThumbnails();
}

void QuickSelectWindow::arrangeThumbnails()
{
    // Hold the main window at its minimum: one correction per size change.
    if (main_) {
        if (main_->width() < 800)
            main_->resize(800, main_->height());
        else if (main_->height() < 600)
            main_->resize(main_->width(), 600);
    }
    const int mainWidth = main_ ? main_->width() : 1150;
    double w = mainWidth / 11.5;
    for (ThumbnailPicture* p : pictures_)
        p->resize(trunc32(w), p->height());
    w = (main_ ? main_->width() : 1150) / 11.5;
    for (QLabel* l : labels_)
        l->resize(trunc32(w), l->height());

    for (int c = 1; c <= 10; ++c) {
        const QWidget* ref = c == 1 ? static_cast<QWidget*>(labels_[0]) : pictures_[static_cast<std::size_t>(c - 1)];
        const int left = trunc32(ref->x() + ref->width() - 1.0);
        for (std::size_t i = static_cast<std::size_t>(c); i < pictures_.size(); i += 11) {
            pictures_[i]->move(left, pictures_[i]->y());
            labels_[i]->move(left, labels_[i]->y());
        }
    }
}

void QuickSelectWindow::onThumbnailWheel(int d)
{
    const int p = scroll_->value();
    const QSignalBlocker block(scroll_);  // a position written here moves nothing else
    if (p >= 870) {
        scroll_->setValue(860);
        return;
    }
    canvas_->move(canvas_->x(), trunc32(8.0 - p));
    const int again = scroll_->value();
    scroll_->setValue(trunc32(again - 10.0 * d));
}

void QuickSelectWindow::onThumbnailScroll()
{
    canvas_->move(canvas_->x(), trunc32(8.0 - scroll_->value()));
}

void QuickSelectWindow::openShapeFromThumbnail(int n)
{
    const auto& tiles = thumbnailTiles();
    if (n < 1 || n > static_cast<int>(tiles.size()) || !main_)
        return;
    const ShapeInfo* s = tiles[static_cast<std::size_t>(n - 1)];
    ShapeCatalogueMenu* menu = main_->catalogue();
    menu->setCurrentGroup(static_cast<int>(s->group));
    menu->setCurrentItem(s->item);
    openCalculationWindow(static_cast<int>(s->group), menu->navigation());
}

void openQuickSelectWindow(MainWindow* main)
{
    QuickSelectWindow window(main);
    window.exec();
}

}  // namespace tw::ui
