// Main window layout on a 1024 x 768 screen, catalogue navigation, and the
// calculation windows' frame.
#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QScreen>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "application.h"
#include "calculation_window.h"
#include "calculators/pages.h"
#include "catalogue_menu.h"
#include "main_window.h"
#include "prerendered_icon.h"
#include "registry.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::ui;

namespace {

// Runs `check` on the calculation window once it is open, then closes it.
void whenCalculationWindowOpens(const std::function<void(CalculationWindow*)>& check)
{
    // Must be called before the window is opened: the timer fires in the next event loop to run,
    // which is the modal window's own. The check is copied into the lambda because the caller's
    // function object may be gone by then.
    QTimer::singleShot(0, [check] {
        auto* w = qobject_cast<CalculationWindow*>(QApplication::activeModalWidget());
        QVERIFY(w);
        // A failed QVERIFY or QCOMPARE inside the check returns only from the check, so the reject
        // below still runs and a failing test does not hang on an open window.
        check(w);
        w->reject();
    });
}

// The size a label's text needs in its own font: wrapped at the label's
// width where the label wraps.
QSize requiredSize(const QLabel* label)
{
    // Measures against the contents rectangle, the part inside the label's margins and frame,
    // since only there is text drawn.
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // The height of 10000 leaves wrapped lines room to run on, so the result is the full height
    // needed. A text that does not wrap may come out wider than the given width, which is how
    // clippedTexts notices it.
    return QFontMetrics(label->font()).boundingRect(QRect(0, 0, room.width(), 10000), flags, label->text()).size();
}

// Empty when every label and button caption of the page shows whole in its place.
QStringList clippedTexts(const QWidget* page)
{
    QStringList clipped;
    // Collects all faults instead of stopping at the first, so that one run lists every caption of
    // the page that needs more room.
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        const QSize need = requiredSize(label);
        const QSize room = label->contentsRect().size();
        if (need.width() > room.width() || need.height() > room.height())
            clipped << QStringLiteral("\"%1\" needs %2 x %3 in %4 x %5")
                           .arg(label->text()).arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
    }
    for (const QPushButton* button : page->findChildren<QPushButton*>()) {
        const QStyle* style = button->style();
        // A button needs its caption's width plus the style's button margin and a frame on both
        // sides. Only the width is compared, as the caption is measured as a single line.
        const int need = QFontMetrics(button->font()).horizontalAdvance(button->text()) +
                         style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (need > button->width())
            clipped << QStringLiteral("button \"%1\" needs %2 in %3").arg(button->text()).arg(need).arg(button->width());
    }
    return clipped;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void layoutOn1024x768()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("     Tarnwick"));
        // The numbers below fit together: the toolbar's 41 plus the catalogue's 627 give 668,
        // where the welcome line starts, and the catalogue's width of 260 is the picture's left
        // edge. Changing one usually means changing its neighbours.
        QCOMPARE(w.geometry(), QRect(0, 0, 1024, 743));
        QCOMPARE(w.welcomeLabel()->geometry(), QRect(0, 668, 1024, 50));
        QCOMPARE(w.toolbar()->geometry(), QRect(0, 0, 1025, 41));
        QCOMPARE(w.catalogue()->geometry(), QRect(0, 41, 260, 627));
        QCOMPARE(w.picture()->geometry(), QRect(260, 57, 764, 627));
        QCOMPARE(w.titleLabel()->geometry(), QRect(160, 150, 496, 144));
        // The note ends at 414 + 350 = 764 and 427 + 200 = 627, the picture's width and height.
        // The notice label ends at 374 + 40 = 414, just where the note begins.
        QCOMPARE(w.noteLabel()->geometry(), QRect(414, 427, 350, 200));
        QCOMPARE(w.noticeLabel()->geometry(), QRect(374, 427, 40, 16));
        QCOMPARE(w.quickSelectButton()->geometry(), QRect(264, 56, 88, 24));
        QCOMPARE(w.quickSelectButton()->text(), QStringLiteral("图形快选"));
        QCOMPARE(w.welcomeLabel()->text(), QStringLiteral("欢迎使用钣金展开计算 （Tarnwick）软件"));
        QCOMPARE(w.titleLabel()->text(), QStringLiteral("钣金展开计算软件"));
        QCOMPARE(w.noticeLabel()->text(), QStringLiteral("注意："));
        QVERIFY(w.noteLabel()->text().startsWith(QStringLiteral("本软件搜集了各种钣金展开书中常见的一百多种图形")));
        // The roll-up menu starts at the toolbar, the picture at 57; same height.
        QCOMPARE(w.catalogue()->height(), w.picture()->height());
    }

    void catalogueShowsAllGroupsAndItems()
    {
        MainWindow w;
        ShapeCatalogueMenu* menu = w.catalogue();
        QCOMPARE(menu->count(), 11);
        QCOMPARE(menu->itemText(0), QStringLiteral("单节柱面管和锥面管"));
        int total = 0;
        for (int g = 0; g < 11; ++g)
            total += menu->groupList(g)->count();
        // Together with the group count this ties the menu to the full set of 127 pages, so a page
        // left out of any list is noticed.
        QCOMPARE(total, 127);
        // The trailing blank belongs to the stored caption and must reach the list untrimmed.
        QCOMPARE(menu->groupList(2)->item(2)->text(), QStringLiteral("正六棱椎 "));
        QCOMPARE(menu->groupList(1)->item(8)->toolTip(), QStringLiteral("渐缩弯头"));
        // Group descriptions are shown with their groups.
        const auto labels = menu->widget(1)->findChildren<QLabel*>();
        // Comes before first(), which must not be called on an empty list.
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first()->text(), QStringLiteral("对常见的弯头类工件进行展开计算"));
    }

    void choosingAShapeOpensItsPage_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        // Group and item count from 0, so item 8 is the ninth entry of its list and also the ninth
        // tab of the window.
        QTest::newRow("tapered elbow") << 1 << 8 << "Tarnwick钣金展开计算（弯头三通类计算窗口）" << "渐缩弯头" << QSize(1011, 702);
        QTest::newRow("second oblique-bottom frustum") << 2 << 8 << "Tarnwick（平板构件展开计算）" << "斜下口方锥管" << QSize(911, 599);
        QTest::newRow("arched bend") << 6 << 5 << "Tarnwick（平面和曲面板组合构件窗口）" << "两节横拱形弯管" << QSize(910, 639);
        QTest::newRow("last bend page") << 4 << 22 << "Tarnwick（柱面管和锥面管）" << "Y形圆柱圆锥三通管" << QSize(951, 684);
        QTest::newRow("serpentine") << 5 << 0 << "Tarnwick（蛇形管窗口）" << "三节等径蛇形弯管" << QSize(919, 654);
        QTest::newRow("single section") << 0 << 0 << "Tarnwick" << "斜截圆柱管" << QSize(966, 636);
        QTest::newRow("non-developable") << 10 << 7 << "Tarnwick（不可展开曲面窗口）" << "矩形变截面180度螺旋管" << QSize(901, 647);
    }

    void choosingAShapeOpensItsPage()
    {
        QFETCH(int, group);
        QFETCH(int, item);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        MainWindow w;
        // Set from inside the check. Without it the test could pass although no calculation window
        // had appeared and none of the comparisons had run.
        bool opened = false;
        whenCalculationWindowOpens([&](CalculationWindow* cw) {
            opened = true;
            QCOMPARE(cw->windowTitle(), title);
            QCOMPARE(cw->size(), size);
            QCOMPARE(cw->tabs()->currentIndex(), item);
            QCOMPARE(cw->tabs()->tabBar()->tabText(item), caption);
            QCOMPARE(cw->tabs()->count(), groupInfo(group)->itemCount);
        });
        QListWidget* list = w.catalogue()->groupList(group);
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the list itself. The test counts on the click returning only after the window has
        // closed, because opened is read right after it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(item)).center());
        QVERIFY(opened);
        // The choice must still be held by the catalogue after the window is gone.
        QCOMPARE(w.catalogue()->currentGroup(), group);
        QCOMPARE(w.catalogue()->currentItem(), item);
    }

    void reopeningShowsTheChosenPageAsDesigned()
    {
        MainWindow w;
        // The first visit leaves traces on purpose: a filled box, a result list and another
        // current tab. Checking that the list is not empty makes the second visit's empty list
        // mean something.
        whenCalculationWindowOpens([](CalculationWindow* cw) {
            ShapePageWidget* p = cw->page(0);
            p->inputBoxes()[0]->setText("200");
            p->calculate(0);
            QVERIFY(p->resultList()->count() > 0);
            cw->tabs()->setCurrentIndex(3);
        });
        w.catalogue()->choose(0, 0);
        // The second visit must show none of those traces: the chosen tab 0 instead of 3, an empty
        // box and no results.
        whenCalculationWindowOpens([](CalculationWindow* cw) {
            QCOMPARE(cw->tabs()->currentIndex(), 0);
            QCOMPARE(cw->page(0)->inputBoxes()[0]->text(), QString());
            QCOMPARE(cw->page(0)->resultList()->count(), 0);
        });
        // Chooses the same entry again, so opening must not depend on the selection having
        // changed.
        w.catalogue()->choose(0, 0);
        QCOMPARE(w.catalogue()->currentGroup(), 0);
        QCOMPARE(w.catalogue()->currentItem(), 0);
    }

    void groupOutOfRangeOpensNothing()
    {
        MainWindow w;
        // Groups run from 0 to 10, so 11 is the first number out of range.
        w.catalogue()->choose(11, 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void everyWindowHasItsFrame()
    {
        for (int g = 0; g < 11; ++g) {
            // The state names the window's own group here, unlike the one after the loop, which
            // belongs to another group.
            NavigationState nav{g, 0};
            CalculationWindow cw(static_cast<ShapeGroup>(g), nav);
            const WindowLayout& descriptor = windowLayout(static_cast<ShapeGroup>(g));
            QCOMPARE(cw.windowTitle(), qs(descriptor.title));
            QCOMPARE(cw.printButton()->text(), qs(descriptor.printCaption));
            QCOMPARE(cw.printButton()->geometry(), QRect(descriptor.printButton.x, descriptor.printButton.y, descriptor.printButton.w, descriptor.printButton.h));
            QCOMPARE(cw.tabs()->geometry(), QRect(descriptor.tabs.x, descriptor.tabs.y, descriptor.tabs.w, descriptor.tabs.h));
            // Tab k must be the page registered as item k. The other tests and the catalogue use
            // the item number as the tab index and rely on this order.
            for (int k = 0; k < cw.tabs()->count(); ++k)
                QCOMPARE(cw.tabs()->tabBar()->tabText(k), qs(PageRegistry::instance().find(g, k)->caption));
        }
        // A window opened with another group's state stays on its first page.
        NavigationState other{3, 4};
        CalculationWindow cw(ShapeGroup::SingleSectionPipe, other);
        QCOMPARE(cw.tabs()->currentIndex(), 0);
        // The temporary window lives to the end of the statement, so the returned button may be
        // tested for null here but not kept.
        QVERIFY(CalculationWindow(ShapeGroup::ElbowTee, other).extraButton("返回主界面"));
        QVERIFY(CalculationWindow(ShapeGroup::ElbowTee, other).extraButton("关闭本软件"));
        QVERIFY(CalculationWindow(ShapeGroup::NonDevelopableSurface, other).extraButton("返 回"));
    }

    void returnButtonsCloseTheWindow()
    {
        for (auto [group, caption] : {std::pair{1, "返回主界面"}, std::pair{10, "返 回"}}) {
            NavigationState nav{group, 0};
            CalculationWindow cw(static_cast<ShapeGroup>(group), nav);
            // Queued before exec, which blocks until the window closes; the click then arrives
            // inside exec's event loop. The caption is converted into the lambda's own QString,
            // while the window is captured by reference and outlives the call.
            QTimer::singleShot(0, [&cw, caption = QString::fromUtf8(caption)] { cw.extraButton(caption)->click(); });
            QCOMPARE(cw.exec(), int(QDialog::Rejected));
        }
    }

    void pageInputsFollowTheDescriptor()
    {
        NavigationState nav{0, 0};
        CalculationWindow cw(ShapeGroup::SingleSectionPipe, nav);
        ShapePageWidget* p = cw.page(0);
        QCOMPARE(p->inputBoxes().size(), std::size_t(5));
        QCOMPARE(p->inputBoxes()[0]->geometry(), QRect(88, 32, 64, 24));
        // Box 3 sits at 32 + 3 × 32 = 128 in the first column. Box 4 is back at the top, 144
        // further right, and begins the second column.
        QCOMPARE(p->inputBoxes()[3]->geometry(), QRect(88, 128, 64, 24));
        QCOMPARE(p->inputBoxes()[4]->geometry(), QRect(232, 32, 64, 24));
        QCOMPARE(p->calculateButtons().size(), std::size_t(1));
        QCOMPARE(p->calculateButtons()[0]->geometry(), QRect(160, 133, 64, 24));
        QCOMPARE(p->calculateButtons()[0]->text(), QStringLiteral("计算"));
        QCOMPARE(p->resultList()->geometry(), QRect(16, 168, 288, 424));
        QVERIFY(p->findChild<QWidget*>("figure"));
        // One text for each of the five boxes. The second is left blank, and the calculation must
        // still give its results.
        const QStringList texts = {"200", "", "45", "10", "12"};
        for (int i = 0; i < texts.size(); ++i)
            p->inputBoxes()[static_cast<std::size_t>(i)]->setText(texts[i]);
        p->calculateButtons()[0]->click();
        QCOMPARE(p->resultList()->count(), 10);
        QCOMPARE(p->resultList()->line(0), QStringLiteral("所求的L=596.9026"));
        QCOMPARE(p->resultList()->line(6), QStringLiteral("所求的f(3)=0"));
        // A second press clears the list first.
        p->calculateButtons()[0]->click();
        // Ten lines again and not twenty, which would mean that the second press had added to the
        // first.
        QCOMPARE(p->resultList()->count(), 10);
        // A huge n lists the three named lines and the loop cap of 10,000 points.
        p->inputBoxes()[4]->setText("1e9");
        p->calculateButtons()[0]->click();
        QCOMPARE(p->resultList()->count(), 3 + 10000);
    }

    // Every label and button caption of every page shows its whole text at
    // its place: no line cut off at the bottom, no text running past its right edge.
    void everyTextShowsWhole()
    {
        // Gathered over all windows and checked once at the end, so a single run reports every
        // clipped text with its group and page.
        QStringList clipped;
        for (int g = 0; g < GROUP_COUNT; ++g) {
            NavigationState nav{g, 0};
            CalculationWindow cw(static_cast<ShapeGroup>(g), nav);
            cw.show();
            for (int k = 0; k < cw.tabs()->count(); ++k) {
                // A tab's page gets its final size only when it is shown, so each page is made
                // current before its texts are measured.
                cw.tabs()->setCurrentIndex(k);
                for (const QString& c : clippedTexts(cw.page(k)))
                    clipped << QStringLiteral("g%1_%2: %3").arg(g).arg(k).arg(c);
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    // Enter, main or keypad, in an input box of the current page gives that
    // page's calculation (the first button's where there are two) and never
    // prints or previews; Enter on the focused print button does nothing.
    void enterCalculatesTheCurrentPage_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("item");
        for (int g = 0; g < GROUP_COUNT; ++g) {
            // The last page differs from the one the window opens on wherever a group has more
            // than one page, so Enter has to follow the current tab.
            const int last = groupInfo(g)->itemCount - 1;
            QTest::addRow("g%d_%d", g, last) << g << last;
        }
        QTest::newRow("elbow page 1") << 1 << 1;
        QTest::newRow("two buttons") << 4 << 15;
    }

    void enterCalculatesTheCurrentPage()
    {
        QFETCH(int, group);
        QFETCH(int, item);
        NavigationState nav{group, 0};
        CalculationWindow cw(static_cast<ShapeGroup>(group), nav);
        cw.show();
        cw.activateWindow();
        // Keyboard focus is given only in an active window; without this wait the focus checks
        // below could fail by chance.
        QVERIFY(QTest::qWaitForWindowActive(&cw));
        cw.tabs()->setCurrentIndex(item);
        ShapePageWidget* page = cw.page(item);
        QVERIFY(page && page->isVisible());
        const auto& boxes = page->inputBoxes();
        // The last box is tested first and gets 12, then the third gets 60 and the rest 200. With
        // five boxes that makes 200, 200, 60, 200, 12; with three the last rule wins and the third
        // gets 12.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(i + 1 == boxes.size() ? "12" : i == 2 ? "60" : "200");

        // Any window that opens (a print dialog or preview) is noted and closed.
        bool printed = false;
        QTimer watch;
        // The timer goes on firing inside the event loop of a modal dialog, so a print dialog
        // opened by the key press is closed from here; otherwise the key click would never return.
        // The calculation window itself is passed over.
        connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w != &cw) {
                printed = true;
                w->close();
            }
        });
        watch.start(50);

        // On a page with two buttons this pins down which one comes first, since Enter is compared
        // with the result of button 0.
        if (page->calculateButtons().size() > 1)
            QCOMPARE(page->calculateButtons()[0]->text(), QStringLiteral("普通型计算"));
        page->calculateButtons()[0]->click();
        const std::vector<std::string> expected = page->resultLines();
        // The expected lines must not be empty, or a key press that does nothing would match the
        // cleared list.
        QVERIFY(!expected.empty());
        for (auto [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
            // Cleared before each key, so the lines compared below can only come from that key
            // press and not from the button or the key before.
            page->resultList()->clear();
            QLineEdit* box = boxes.back();
            QTest::mouseClick(box, Qt::LeftButton);
            QVERIFY(box->hasFocus());
            // The main Enter key arrives as Key_Return and the keypad's as Key_Enter with the
            // keypad modifier, so handling only one of them would fail here.
            QTest::keyClick(box, key, modifiers);
            QCOMPARE(page->resultLines(), expected);
        }
        page->resultList()->clear();
        cw.printButton()->setFocus();
        QTest::keyClick(cw.printButton(), Qt::Key_Return);
        // Waits for at least two rounds of the 50 ms timer, so that a dialog opened with a delay
        // is noticed as well.
        QTest::qWait(120);
        QVERIFY(!printed);
        // Enter on the print button must not fall through to the calculation either, and the next
        // check makes sure that it has not closed the window.
        QCOMPARE(page->resultList()->count(), 0);
        QVERIFY(cw.isVisible());
    }

    // A window keeps its place where it fits the screen's free area and is
    // moved just enough where it does not.
    void windowsFitTheScreen()
    {
        const QRect screen(0, 0, 1024, 768);
        QCOMPARE(placeWithin(QRect(50, 50, 966, 636), screen), QPoint(50, 50));
        // The right edge would be 50 + 1011 = 1061, which is 37 too far, so x becomes 13 while y
        // stays. In the next row the bottom is 100 + 700 = 800, 32 below the screen, so y becomes
        // 68.
        QCOMPARE(placeWithin(QRect(50, 50, 1011, 702), screen), QPoint(13, 50));
        QCOMPARE(placeWithin(QRect(50, 100, 400, 700), screen), QPoint(50, 68));
        QCOMPARE(placeWithin(QRect(-20, -5, 400, 300), screen), QPoint(0, 0));
        // Larger than the screen both ways: the top left corner wins, so the window's beginning
        // stays visible and the overhang goes right and down.
        QCOMPARE(placeWithin(QRect(50, 50, 1300, 900), screen), QPoint(0, 0));
        // The free area ends at 30 + 708 = 738 and the window at 50 + 702 = 752, so it moves up 14
        // to 36. The row after has an area starting at x = 1024, which shows that positions are
        // relative to the area and not to 0.
        QCOMPARE(placeWithin(QRect(50, 50, 1011, 702), QRect(0, 30, 1024, 708)), QPoint(13, 36));
        QCOMPARE(placeWithin(QRect(50, 50, 500, 200), QRect(1024, 0, 800, 600)), QPoint(1024, 50));

        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The positions below hold only for this screen size, which comes from the platform
        // configuration set in main.
        QCOMPARE(available, screen);
        for (int g = 0; g < GROUP_COUNT; ++g) {
            NavigationState nav{g, 0};
            CalculationWindow cw(static_cast<ShapeGroup>(g), nav);
            cw.show();
            const Rect design = windowLayout(static_cast<ShapeGroup>(g)).design;
            // Uses the frame geometry, so any window frame has to fit on the screen as well as the
            // contents.
            QVERIFY2(available.contains(cw.frameGeometry()), cw.windowTitle().toUtf8());
            QCOMPARE(cw.size(), QSize(design.w, design.h));
            // This window is 1011 wide, as in the second placeWithin example, and has to move left
            // to 13. The other windows keep their design position.
            if (g == static_cast<int>(ShapeGroup::ElbowTee))
                QCOMPARE(cw.pos(), QPoint(13, 50));
            else
                QCOMPARE(cw.pos(), QPoint(design.x, design.y));
        }
    }

    // Qt's own buttons and dialogs speak Chinese.
    void standardButtonsAreChinese()
    {
        // Comes before the button box is made, so that its captions are already looked up in the
        // translation.
        QVERIFY(installQtTranslations());
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
        QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
    }

    // The program and toolbar icons show as their SVG files draw them, in
    // every size and mode, whether the size was drawn at build time or not.
    void iconsShowAsTheirSvgFiles()
    {
        for (const char* file : {":/tarnwick.svg", ":/toolbar/quick_select.svg", ":/toolbar/tools.svg",
                                 ":/toolbar/manual.svg", ":/toolbar/service.svg"}) {
            // The icon loaded straight from the SVG is the reference; each picture of the
            // prerendered icon is compared with it pixel by pixel.
            const QIcon svg{QString::fromLatin1(file)};
            const QIcon icon = prerenderedIcon(QString::fromLatin1(file));
            // The icon must not announce a fixed set of sizes, just as a scalable one has none to
            // list.
            QVERIFY(icon.availableSizes().isEmpty());
            for (int s : {16, 20, 24, 32, 48, 64, 128}) {
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled}) {
                    const QSize size(s, s);
                    QCOMPARE(icon.actualSize(size, mode), svg.actualSize(size, mode));
                    // The device pixel ratio is fixed at 1.0, so the image has the requested
                    // number of pixels whatever the screen's scale.
                    const QImage want = svg.pixmap(size, 1.0, mode).toImage();
                    const QImage got = icon.pixmap(size, 1.0, mode).toImage();
                    // Two null images would compare equal, so the reference must first be shown to
                    // hold a picture.
                    QVERIFY2(!want.isNull() && got == want, qPrintable(QStringLiteral("%1 %2").arg(file).arg(s)));
                }
            }
        }
    }

    void labelsShowAsStored()
    {
        // A break inside a label is kept as a single line feed, a break at the end is dropped, and
        // a trailing blank stays.
        QCOMPARE(displayLabel("长度\r\nL"), QStringLiteral("长度\nL"));
        QCOMPARE(displayLabel("直径D\r\n"), QStringLiteral("直径D"));
        QCOMPARE(displayLabel("短轴2b "), QStringLiteral("短轴2b "));
    }
};

int main(int argc, char** argv)
{
    // Every layout figure assumes a 1024 x 768 screen.
    static QByteArray platform = "offscreen:configfile=" TARNWICK_TEST_DIR "/screen1024.json";
    // Has to be set before the QApplication is constructed, because the platform plugin and its
    // screen are chosen there.
    qputenv("QT_QPA_PLATFORM", platform);
    // The windows and the catalogue take their pages from the registry, so it is filled before any
    // test can create one.
    tw::PageRegistry::setUp(tw::registerAllCalculators);
    QApplication app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_window.moc"
