#include "main_window.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>

#include "application.h"
#include "catalogue_menu.h"
#include "numeric.h"
#include "toolbar.h"
#include "ui_support.h"

namespace tw::ui {

// The welcome picture, drawn to fill its box: on the usual screens as it was
// drawn when the program was built (unpacked again when the window is
// exposed again, which is seldom), else drawn once at its size and kept in
// the pixmap cache.
class WelcomePicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        FigureDrawing drawing{QStringLiteral(":/welcome.svg"), size(), devicePixelRatioF(), QColor(0xe8, 0xee, 0xf4),
                              QRectF(rect())};
        drawing.stretch = true;
        drawing.keepPrerendered = false;
        QPainter p(this);
        p.drawPixmap(0, 0, cachedFigure(drawing));
    }
};

namespace {

const char* const kNote =
    "本软件搜集了各种钣金展开书中常见的一百多种图形，以后还要不断增加，使用本软件不必依靠烦琐的公式去推导，"
    "只要选择正确的图形，输入已知条件（等分数n应取双数，如：12,16,24,32.......），就能快速的得出结果，"
    "是初学铆工、管工等下料工作者的帮手，对于这方面的老工作者，在进行多等分的大型构件计算时，如72等分，"
    "更能保证计算的正确性，提高工作效率。\r\n\r\n";

QLabel* transparentLabel(QWidget* parent, const QString& text, const QFont& font, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAutoFillBackground(false);
    l->setFont(font);
    l->setGeometry(place);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QSize screenSize()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

int whole(double v) { return trunc32(v); }

// A program font by the face it shows in: where its family is not installed,
// the first installed substitute, the face Qt settles on after trying the
// family itself. Naming the face at once spares the font matching, for every
// size, the lookup of a family the font configuration does not know and the
// list of fallbacks it makes for it; the text shows the same.
QFont installedFace(QFont font)
{
    const QStringList installed = QFontDatabase::families();
    const QString family = font.family();
    if (installed.contains(family, Qt::CaseInsensitive))
        return font;
    for (const QString& substitute : QFont::substitutes(family)) {
        if (installed.contains(substitute, Qt::CaseInsensitive)) {
            font.setFamily(substitute);
            break;
        }
    }
    return font;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName("MainWindow");
    setWindowTitle(QStringLiteral("     Tarnwick"));
    setGeometry(0, 50, 1035, 745);

    tools_ = buildToolsMenu(this);
    toolbar_ = buildToolbar(this);
    toolbar_->setGeometry(0, 0, 1025, 41);

    picture_ = new WelcomePicture(this);
    picture_->setObjectName("图片框1");
    picture_->setGeometry(260, 57, 768, 583);

    label1_ = transparentLabel(picture_, QStringLiteral("钣金展开计算软件"), installedFace(namedFont("华文仿宋", 56, true)),
                               QRect(156, 103, 496, 144));
    label1_->setObjectName("透明标签1");
    label1_->setWordWrap(false);
    // The note's trailing CR LF CR LF only adds empty lines at the end.
    label2_ = transparentLabel(picture_, displayLabel(kNote), installedFace(namedFont("华文仿宋", 16, true)),
                               QRect(412, 367, 350, 200));
    label2_->setObjectName("透明标签2");
    label3_ = transparentLabel(picture_, QStringLiteral("注意："), installedFace(namedFont("宋体", 16, true)), QRect(364, 367, 40, 16));
    label3_->setObjectName("透明标签3");
    label3_->setWordWrap(false);

    welcome_ = new QLabel(QStringLiteral("欢迎使用钣金展开计算 （Tarnwick）软件"), this);
    welcome_->setObjectName("标签1");
    welcome_->setGeometry(0, 640, 1032, 51);
    welcome_->setAlignment(Qt::AlignCenter);
    welcome_->setFont(installedFace(namedFont("宋体", 24, true)));

    menu_ = new ShapeCatalogueMenu(this);
    menu_->setGeometry(0, 57, 260, 583);
    connect(menu_, &ShapeCatalogueMenu::itemChosen, this, &MainWindow::onShapeMenuChosen);

    quickButton_ = new QPushButton(QStringLiteral("图形快选"), this);
    quickButton_->setObjectName("按钮1");
    quickButton_->setGeometry(264, 56, 88, 24);
    quickButton_->raise();
    connect(quickButton_, &QPushButton::clicked, this, &MainWindow::openQuickSelect);

    layoutMainWindow();
}

QWidget* MainWindow::picture() const { return picture_; }

void MainWindow::layoutMainWindow()
{
    // Each step reads the screen afresh and the sizes the steps before it set.
    auto W = [] { return screenSize().width(); };
    auto H = [] { return screenSize().height(); };

    setGeometry(0, 0, W(), H() - 25);
    welcome_->setGeometry(0, H() - 100, W(), 50);
    {
        const int labelH = welcome_->height();
        const int barH = toolbar_->height();
        menu_->setGeometry(0, toolbar_->height(), 260, whole(H() - 50.0 - labelH - barH));
    }
    {
        const int left = menu_->x() + menu_->width();
        const int menuW = menu_->width();
        picture_->setGeometry(left, 57, whole(W() - static_cast<double>(menuW)),
                              whole(H() - static_cast<double>(welcome_->height()) - toolbar_->height() - 50));
    }
    label1_->move(whole(picture_->x() - 100.0), 150);
    {
        const int pw = picture_->width(), lw = label2_->width();
        const int ph = picture_->height(), lh = label2_->height();
        label2_->setGeometry(pw - lw, ph - lh, 350, 200);
    }
    {
        const int pw = picture_->width(), l2w = label2_->width(), l3w = label3_->width();
        const int ph = picture_->height(), l2h = label2_->height();
        label3_->setGeometry(pw - l2w - l3w, ph - l2h, 40, 16);
    }
}

void MainWindow::openQuickSelect()
{
    openQuickSelectWindow(this);
}

void MainWindow::onShapeMenuChosen()
{
    for (int g = 0; g < GROUP_COUNT; ++g) {
        if (menu_->currentGroup() == g)
            openCalculationWindow(g, menu_->navigation());
    }
}

}  // namespace tw::ui
