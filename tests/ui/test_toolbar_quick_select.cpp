// The toolbar entries, the tools menu's program starts, the service window
// and the quick-select window's layout, scrolling and tiles.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include "calculation_window.h"
#include "calculators/pages.h"
#include "catalogue_menu.h"
#include "main_window.h"
#include "quick_select.h"
#include "registry.h"
#include "toolbar.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::ui;

namespace {

// Runs `check` on the modal window open next, then closes it.
template <class W>
void whenOpens(bool* seen, const std::function<void(W*)>& check = {})
{
    // The zero timer fires only once an event loop spins, which is the loop the modal window
    // starts. So call this before the statement that opens the window, since that statement blocks
    // until the window closes. `seen` must outlive the callback, and `W` must match the window's
    // type, because a modal window of another type is left open and `*seen` stays false.
    QTimer::singleShot(0, [seen, check] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (w) {
            *seen = true;
            if (check)
                check(w);
            // Ends the window's loop so that the blocked opener returns. A failed check inside
            // `check` returns from that callback alone, so the window is still closed.
            w->reject();
        }
    });
}

// A stub program that writes its argument count to `record` when started.
void writeStub(const QString& path, const QString& record)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The script needs no search path: the shell is named absolutely and `echo` is built into it,
    // so it runs even while a test has PATH replaced or empty. The single quotes keep a record
    // path with spaces in one piece.
    f.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(record).toUtf8());
    // Closing flushes the script and gives up the write handle before anything tries to run it.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Polls for up to ten seconds. The shell's redirection creates the record before `echo` fills it,
// so existence alone is not enough and the size must be above zero.
bool waitForFile(const QString& path)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        if (QFile::exists(path) && QFile(path).size() > 0)
            return true;
        // Keeps Qt events flowing between polls, which a plain sleep would not.
        QTest::qWait(20);
    }
    return false;
}

QString readAll(const QString& path)
{
    QFile f(path);
    // Trimming drops the newline `echo` adds, so a record compares equal to "0". A file that can't
    // be opened gives a null string.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// The cast is unchecked: it relies on the main window's toolbar being a `MainToolbar`.
MainToolbar* toolbarOf(MainWindow& w) { return static_cast<MainToolbar*>(w.toolbar()); }

}  // namespace

// Each test builds its own windows, so order matters only for process-wide state: PATH and the
// manual program's file. Slots ending in `_data` supply the rows for the slot of the same name.
// The expected geometries depend on the screen set up in `main`.
class ToolbarQuickSelectTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void toolbarEntries()
    {
        MainWindow w;
        const auto actions = w.toolbar()->actions();
        // Four entries at the even indices 0 to 6 with a separator between neighbours. The click
        // tests below pass these same indices to the toolbar's handlers.
        QCOMPARE(actions.size(), 7);
        QCOMPARE(actions[0]->text(), QStringLiteral("图形快选"));
        QCOMPARE(actions[0]->toolTip(), QStringLiteral("打开双击构件进行计算"));
        QVERIFY(actions[1]->isSeparator() && actions[3]->isSeparator() && actions[5]->isSeparator());
        QCOMPARE(actions[2]->text(), QStringLiteral("辅助功能"));
        QCOMPARE(actions[4]->text(), QStringLiteral("使用手册"));
        QCOMPARE(actions[6]->text(), QStringLiteral("为您服务"));
        const auto items = w.toolsMenu()->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), QStringLiteral("计算器"));
        QCOMPARE(items[1]->text(), QStringLiteral("画板"));
        QCOMPARE(items[2]->text(), QStringLiteral("记事本"));
    }

    void toolbarClicks()
    {
        MainWindow w;
        w.show();
        bool quick = false;
        whenOpens<QuickSelectWindow>(&quick, [](QuickSelectWindow* q) {
            QCOMPARE(q->windowTitle(), QStringLiteral("图形快选窗口"));
        });
        // Returns only after the callback has closed the window, so `quick` is already final on
        // the next line.
        w.toolbar()->actions()[0]->trigger();
        QVERIFY(quick);

        bool service = false;
        whenOpens<QDialog>(&service, [](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("为您服务"));
            QCOMPARE(d->size(), QSize(396, 270));
            QVERIFY(!d->findChildren<QLabel*>().isEmpty());
        });
        toolbarOf(w)->onToolbarButton(6);
        QVERIFY(service);

        // The click of "辅助功能" and of the separators does nothing.
        for (int i : {1, 2, 3, 5, 7, -1}) {
            // 7 lies one past the last entry and -1 before the first, so indices outside the
            // toolbar must be ignored too.
            toolbarOf(w)->onToolbarButton(i);
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(!w.toolsMenu()->isVisible());
        }
        // Its drop-down pops the tools menu; other indices do not.
        toolbarOf(w)->onToolbarDropDown(0);
        QVERIFY(!w.toolsMenu()->isVisible());
        toolbarOf(w)->onToolbarDropDown(2);
        QVERIFY(w.toolsMenu()->isVisible());
        w.toolsMenu()->hide();
        // The quick-select button opens the same window.
        quick = false;
        whenOpens<QuickSelectWindow>(&quick);
        w.quickSelectButton()->click();
        QVERIFY(quick);
    }

    void toolsMenuStartsProgramsFromThePath()
    {
        QTemporaryDir bin;
        const QByteArray oldPath = qgetenv("PATH");
        // PATH now holds just an empty temporary directory, so programs installed on the machine
        // can't be found and no real calculator or editor opens.
        qputenv("PATH", bin.path().toLocal8Bit());
        // Nothing on the path: nothing starts and nothing is reported.
        QVERIFY(!startFirstProgram(calculatorPrograms()));
        runCalculator();
        runPaint();
        runNotepad();

        struct Case {
            QString program;
            void (*run)();
        };
        // Pairs each menu action with one name it accepts: for the calculator the `.exe` name, for
        // the other two a desktop equivalent.
        const Case cases[] = {{"calc.exe", runCalculator}, {"kolourpaint", runPaint}, {"gedit", runNotepad}};
        for (const Case& c : cases) {
            const QString record = bin.filePath(c.program + ".started");
            writeStub(bin.filePath(c.program), record);
            QElapsedTimer t;
            t.start();
            c.run();
            // Times the call alone; the stub's own run is awaited separately below.
            QVERIFY2(t.elapsed() < 2000, "the start does not wait");
            QVERIFY2(waitForFile(record), qPrintable(c.program));
            QCOMPARE(readAll(record), QStringLiteral("0"));  // no arguments
        }
        // The exact name wins over the desktop equivalents.
        writeStub(bin.filePath("kcalc"), bin.filePath("kcalc.started"));
        // The loop above left this record behind. Without removing it the wait below would succeed
        // at once, whatever was started.
        QFile::remove(bin.filePath("calc.exe.started"));
        runCalculator();
        QVERIFY(waitForFile(bin.filePath("calc.exe.started")));
        QVERIFY(!QFile::exists(bin.filePath("kcalc.started")));
        qputenv("PATH", oldPath);
    }

    void manualStartsFromTheProgramsDirectory()
    {
        QCOMPARE(manualProgramPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/使用手册"));
        // The manual lives in the real program directory, not a temporary one, so a stub left by
        // an interrupted run must go before the missing-file case.
        QFile::remove(manualProgramPath());
        QVERIFY(!startManual());  // missing file: nothing happens
        QTemporaryDir dir;
        const QString record = dir.filePath("manual.started");
        writeStub(manualProgramPath(), record);
        MainWindow w;
        // Not through the search path: an empty PATH does not matter.
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", "");
        toolbarOf(w)->onToolbarButton(4);
        qputenv("PATH", oldPath);
        QVERIFY(waitForFile(record));
        QCOMPARE(readAll(record), QStringLiteral("0"));
        QFile::remove(manualProgramPath());
    }

    void quickSelectLayoutOn1024x768()
    {
        MainWindow main;
        QuickSelectWindow q(&main);
        QCOMPARE(q.geometry(), QRect(0, 0, 1024, 738));
        QCOMPARE(q.canvas()->geometry(), QRect(1, 1, 1001, 1576));
        QCOMPARE(q.scrollBar()->geometry(), QRect(1001, 1, 22, 705));
        QCOMPARE(q.scrollBar()->minimum(), 0);
        QCOMPARE(q.scrollBar()->maximum(), 870);
        QCOMPARE(q.tileLabel(1)->text(), QStringLiteral("两节等径直角圆柱弯头"));
        // The trailing space belongs to the label, and the comparison is exact.
        QCOMPARE(q.tileLabel(24)->text(), QStringLiteral("方口直角偏心连接管 "));
        QCOMPARE(q.tileLabel(78)->text(), QStringLiteral("两节横拱形弯管"));
        QCOMPARE(q.tileLabel(84)->text(), QStringLiteral("小圆柱管直叉V形顶大圆柱管"));
        QCOMPARE(q.tileLabel(40)->text(), QStringLiteral("斜截圆柱管"));
        // Tiles are numbered from 1 to 127; a number past the end gives null.
        QVERIFY(q.tilePicture(128) == nullptr);
    }

    void mainWindowHeldAtItsMinimum()
    {
        MainWindow main;
        main.resize(700, 500);
        QuickSelectWindow q(&main);
        // Sets the undersized start again after the quick-select window has been built, so that
        // the two calls below begin from a known size.
        main.resize(700, 500);
        q.arrangeThumbnails();
        // One call corrects one dimension: 700 x 500 becomes 800 x 500 first, and the next call
        // raises the height to 600.
        QCOMPARE(main.size(), QSize(800, 500));
        q.arrangeThumbnails();
        QCOMPARE(main.size(), QSize(800, 600));
    }

    void thumbnailGrid_data()
    {
        QTest::addColumn<int>("mainWidth");
        QTest::addColumn<int>("tileWidth");
        QTest::addColumn<int>("step");
        // The step is one less than the tile width, so neighbouring tiles share a one-pixel edge.
        // The widths match 100 * mainWidth / 1150 rounded down: 800 gives 69.57, so 69.
        QTest::newRow("800 wide") << 800 << 69 << 68;
        QTest::newRow("1150 wide: the design grid") << 1150 << 100 << 99;
        QTest::newRow("1024 wide") << 1024 << 89 << 88;
    }

    void thumbnailGrid()
    {
        QFETCH(int, mainWidth);
        QFETCH(int, tileWidth);
        QFETCH(int, step);
        MainWindow main;
        QuickSelectWindow q(&main);
        main.resize(mainWidth, 700);
        q.arrangeThumbnails();
        for (int n = 1; n <= 127; ++n) {
            // Eleven tiles to a row, counted from zero: tile 12 is row 1, column 0, and tile 127
            // is row 11, column 5.
            const int r = (n - 1) / 11, c = (n - 1) % 11;
            // At 800 wide, tile 13 is row 1, column 1: its picture starts at x = 9 + 68 = 77, y =
            // 9 + 130 = 139, and its caption at y = 238, overlapping the picture's last pixel row.
            QCOMPARE(q.tilePicture(n)->geometry(), QRect(9 + step * c, 9 + 130 * r, tileWidth, 100));
            QCOMPARE(q.tileLabel(n)->geometry(), QRect(9 + step * c, 9 + 130 * r + 99, tileWidth, 32));
        }
        if (mainWidth == 800)
            QCOMPARE(q.tilePicture(11)->x(), 689);
    }

    // At every grid width every caption shows all its lines inside its place,
    // and the whole label is the caption's tooltip.
    void tileCaptionsShowWhole_data() { thumbnailGrid_data(); }
    void tileCaptionsShowWhole()
    {
        QFETCH(int, mainWidth);
        MainWindow main;
        QuickSelectWindow q(&main);
        q.show();
        main.resize(mainWidth, 700);
        q.arrangeThumbnails();
        const auto& tiles = thumbnailTiles();
        for (int n = 1; n <= 127; ++n) {
            const QLabel* caption = q.tileLabel(n);
            // Tile numbers start at 1 and the table at 0.
            const QString label = qs(tiles[static_cast<std::size_t>(n - 1)]->thumbnailLabel);
            QCOMPARE(caption->text(), label);
            QCOMPARE(caption->toolTip(), label);
            const QRect room = caption->contentsRect();
            // The height of 10000 leaves the wrapped text unbounded downwards, so the result is
            // the height it really needs. A piece that can't be wrapped shows up as excess width.
            const QRect need = QFontMetrics(caption->font())
                                   .boundingRect(QRect(0, 0, room.width(), 10000),
                                                 int(caption->alignment()) | Qt::TextWordWrap, label);
            QVERIFY2(need.width() <= room.width() && need.height() <= room.height(),
                     qPrintable(QStringLiteral("tile %1 needs %2 x %3 in %4 x %5")
                                    .arg(n).arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height())));
            // A caption may not pass the fit check by shrinking its font below 9 pixels.
            QVERIFY(QFontInfo(caption->font()).pixelSize() >= 9);
        }
    }

    void wheelAndScroll()
    {
        MainWindow main;
        QuickSelectWindow q(&main);
        QScrollBar* bar = q.scrollBar();
        // At 870 the position becomes 860 and the canvas stays.
        for (int d : {1, -1}) {
            bar->setValue(870);
            const int top = q.canvas()->y();
            // Both directions give 860 here, even the one that elsewhere raises the position.
            q.onThumbnailWheel(d);
            QCOMPARE(bar->value(), 860);
            QCOMPARE(q.canvas()->y(), top);
        }
        bar->setValue(500);
        QCOMPARE(q.canvas()->y(), -492);  // the position-changed event
        // Displaces the canvas without touching the bar, so the next check proves that the wheel
        // handler itself places it.
        q.canvas()->move(1, 1);
        q.onThumbnailWheel(1);
        // The canvas is placed for the position before the step: -492 belongs to 500, although the
        // bar then reads 490.
        QCOMPARE(q.canvas()->y(), -492);
        QCOMPARE(bar->value(), 490);
        bar->setValue(500);
        q.canvas()->move(1, 1);
        // A real wheel turn of two notches towards the user.
        QWheelEvent e(QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &e);
        QCOMPARE(q.canvas()->y(), -492);
        // Each notch is 120 units, so -240 makes two steps of 10, from 500 to 520, while the
        // canvas again stays at the place for 500.
        QCOMPARE(bar->value(), 520);
    }

    void tilesOpenTheirPages_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        // The caption is the tab's text, which can differ from the tile's label: tile 1 is
        // labelled "两节等径直角圆柱弯头".
        QTest::newRow("tile 1") << 1 << 1 << 0 << "两节弯头";
        QTest::newRow("tile 78") << 78 << 6 << 5 << "两节横拱形弯管";
        QTest::newRow("tile 120") << 120 << 10 << 0 << "半球封头";
        QTest::newRow("tile 127") << 127 << 10 << 7 << "矩形变截面180度螺旋管";
        QTest::newRow("tile 40") << 40 << 0 << 0 << "斜截圆柱管";
    }

    void tilesOpenTheirPages()
    {
        QFETCH(int, tile);
        QFETCH(int, group);
        QFETCH(int, item);
        QFETCH(QString, caption);
        MainWindow main;
        QuickSelectWindow q(&main);
        bool opened = false;
        whenOpens<CalculationWindow>(&opened, [&](CalculationWindow* w) {
            QCOMPARE(static_cast<int>(w->group()), group);
            QCOMPARE(w->tabs()->currentIndex(), item);
            QCOMPARE(w->tabs()->tabBar()->tabText(item), caption);
        });
        // Blocks until the callback closes the calculation window, so the locals it captures by
        // reference are still alive.
        QTest::mouseDClick(q.tilePicture(tile), Qt::LeftButton);
        QVERIFY(opened);
        // Opening through a tile also moves the catalogue's selection, and it remains after the
        // window has closed.
        QCOMPARE(main.catalogue()->currentGroup(), group);
        QCOMPARE(main.catalogue()->currentItem(), item);
    }

    void everyShapeOpensFromTheCatalogueAndItsTile()
    {
        MainWindow main;
        QuickSelectWindow q(&main);
        const auto& tiles = thumbnailTiles();
        for (int n = 1; n <= SHAPE_COUNT; ++n) {
            const ShapeInfo* s = tiles[static_cast<std::size_t>(n - 1)];
            // Both routes must reach the same group, tab and shape id.
            for (bool viaTile : {false, true}) {
                bool opened = false;
                whenOpens<CalculationWindow>(&opened, [s](CalculationWindow* w) {
                    QCOMPARE(w->group(), s->group);
                    QCOMPARE(w->tabs()->currentIndex(), s->item);
                    const ShapePageWidget* page = w->page(s->item);
                    QCOMPARE(page->descriptor().id, s->id);
                    // A page with a calculator shows its figure.
                    if (page->descriptor().implemented())
                        QVERIFY(page->findChild<QWidget*>("figure"));
                });
                if (viaTile)
                    q.openShapeFromThumbnail(n);
                else
                    main.catalogue()->choose(static_cast<int>(s->group), s->item);
                QVERIFY2(opened, s->catalogueCaption);
            }
        }
    }

    void returnGoesBackToTheQuickSelectWindow()
    {
        MainWindow main;
        main.show();
        bool back = false;
        // Each timer is set before the call that blocks at its level: this one runs inside
        // `openQuickSelect`, the next inside the calculation window that `openShapeFromThumbnail`
        // opens.
        QTimer::singleShot(0, [&] {
            auto* q = qobject_cast<QuickSelectWindow*>(QApplication::activeModalWidget());
            QVERIFY(q);
            // `q` is captured by value because it is local to the enclosing callback, while `back`
            // lives in the test's own frame.
            QTimer::singleShot(0, [&, q] {
                auto* w = qobject_cast<CalculationWindow*>(QApplication::activeModalWidget());
                QVERIFY(w);
                w->extraButton("返回主界面")->click();
                // Looks at the active modal window from a later event, after the click has been
                // handled, then closes the quick-select window so that `openQuickSelect` returns.
                QTimer::singleShot(0, [&, q] {
                    back = QApplication::activeModalWidget() == q;
                    q->reject();
                });
            });
            q->openShapeFromThumbnail(9);
        });
        main.openQuickSelect();
        QVERIFY(back);
    }
};

int main(int argc, char** argv)
{
    static QByteArray platform = "offscreen:configfile=" TARNWICK_TEST_DIR "/screen1024.json";
    // Must precede the `QApplication`, which picks its platform plugin and reads the screen
    // configuration while being constructed.
    qputenv("QT_QPA_PLATFORM", platform);
    // Registers the calculators before any test builds a window that looks up their pages.
    tw::PageRegistry::setUp(tw::registerAllCalculators);
    QApplication app(argc, argv);
    ToolbarQuickSelectTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_toolbar_quick_select.moc"
