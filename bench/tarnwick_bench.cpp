// Speed and memory benchmark of the windows, each figure beside a bare Qt
// baseline measured in the same run with the same build flags.
//
//   tarnwick_bench [--runs N] [--quick] [--lists]
//
// Start-up, "cold" openings and peak RSS are measured in child processes of
// this program (it starts itself with --child NAME); warm openings, scrolling
// and result lists in this process. Every time is the median of N runs, in
// milliseconds; RSS is the peak resident set (VmHWM) in MiB. Run it under a
// real X server of 1024 x 768 (xvfb-run -s "-screen 0 1024x768x24"); under
// the offscreen platform it runs too, but the figures mean little.
#include <QAbstractItemView>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QStringListModel>
#include <QTimer>
#include <QToolBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "application.h"
#include "calculation_window.h"
#include "calculators/pages.h"
#include "catalogue.h"
#include "catalogue_menu.h"
#include "main_window.h"
#include "manual_pages.h"
#include "manual_program.h"
#include "manual_window.h"
#include "quick_select.h"
#include "registry.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::ui;

namespace {

// The monotonic clock is common to all processes of the machine and is not moved by clock
// adjustments, so a time a child reports can be compared with one its parent took before starting
// it.
double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// The high-water mark does not fall when memory is freed, so a reading covers everything the
// process did before. That is why memory figures come from child processes with one task each.
double peakRssMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind with position 0 is a prefix test. The number after the six characters is in kB:
        // "VmHWM: 51200 kB" gives 50 MiB. Without such a line the result is 0.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

// Takes a copy because it sorts. An even count gives the mean of the middle two, {4, 1, 3, 2}
// gives 2.5; an empty list gives 0, which ratio() shows as "-" when it is the baseline.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Notes every paint event delivered to a widget inside `target_`.
class PaintWatch : public QObject {
public:
    // A filter on the application object sees the events of all widgets, so children made after
    // the watch are covered too. The QApplication must exist before and outlive the watch.
    explicit PaintWatch(QWidget* target) : target_(target) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    // Runs before the widget handles the event, so `painted` turns true before the pixels are
    // there; callers have to let the event finish before they read the clock. Returning false lets
    // the event go on to the widget.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // target_ turns null if the watched widget is deleted, and later events then pass
        // unexamined.
        if (e->type() == QEvent::Paint && target_ && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w == target_ || target_->isAncestorOf(w))
                painted = true;
        }
        return false;
    }

private:
    QPointer<QWidget> target_;
};

// Handles events until `target` has been painted: a whole frame is painted
// and flushed within one event, so when the event that painted returns, the
// frame is on the screen.
void waitForPaint(QWidget* target, const std::function<void()>& action = {})
{
    // The watch stands before the action runs, so a paint that happens inside the action counts as
    // well.
    PaintWatch watch(target);
    if (action)
        action();
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { timedOut = true; });
    // WaitForMoreEvents can sleep without end when nothing is to be painted; the timer's event
    // wakes the loop after 10 s. An action that changes nothing visible therefore costs the full
    // 10 s.
    guard.start(10000);
    while (!watch.painted && !timedOut)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (timedOut)
        std::fprintf(stderr, "warning: no paint within 10 s\n");
}

// Time from `open` (which makes and shows a window) to its first painted frame.
template <class Open>
double timeToFirstPaint(Open open)
{
    // The clock starts before open, so building the window is part of the time. open returns the
    // window and its caller has to delete it.
    const double t0 = monotonicMs();
    QWidget* w = nullptr;
    PaintWatch* watch = nullptr;
    {
        w = open();
        // The watch needs the finished widget, so the paint it waits for is one delivered by the
        // loop below, after open has returned.
        watch = new PaintWatch(w);
    }
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { timedOut = true; });
    guard.start(10000);
    while (!watch->painted && !timedOut)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double t1 = monotonicMs();
    // t1 is taken before this, so removing the filter is not measured. A timeout gives no warning
    // here but shows as a time of about 10000 ms.
    delete watch;
    return t1 - t0;
}

// Lets the window system settle after a window has gone.
void settle()
{
    // Several short rounds, because handling one batch of events can post another; each round is
    // limited to 5 ms.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// ---- baselines ---------------------------------------------------------------

// The main window's bare equivalent: a QMainWindow of the same size with a
// QToolBox of eleven sections at the left and labels with the same texts.
QWidget* bareMainWindow()
{
    auto* w = new QMainWindow;
    w->setGeometry(0, 0, 1024, 743);
    auto* central = new QWidget;
    auto* box = new QToolBox(central);
    box->setGeometry(0, 41, 260, 627);
    for (const GroupInfo& g : groups()) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(qs(g.caption)));
        box->addItem(page, qs(g.caption));
    }
    // The labels get fixed places as children of `central`, outside any layout, and go with it
    // when the window is deleted.
    auto label = [central](const QString& text, const QRect& place) {
        auto* l = new QLabel(text, central);
        l->setGeometry(place);
        l->setWordWrap(true);
    };
    label(QStringLiteral("钣金展开计算软件"), QRect(420, 207, 496, 144));
    label(QStringLiteral("本软件搜集了各种钣金展开书中常见的一百多种图形，以后还要不断增加，使用本软件不必依靠烦琐的公式去推导，"
                         "只要选择正确的图形，输入已知条件（等分数n应取双数，如：12,16,24,32.......），就能快速的得出结果，"
                         "是初学铆工、管工等下料工作者的帮手，对于这方面的老工作者，在进行多等分的大型构件计算时，如72等分，"
                         "更能保证计算的正确性，提高工作效率。"),
          QRect(674, 484, 350, 200));
    label(QStringLiteral("注意："), QRect(634, 484, 40, 16));
    label(QStringLiteral("欢迎使用钣金展开计算 （Tarnwick）软件"), QRect(0, 668, 1024, 50));
    // The window takes ownership of `central`, and through it of the tool box and the labels.
    w->setCentralWidget(central);
    return w;
}

// Returned without a parent and not yet shown: the caller shows it inside the timed part and
// deletes it, or lets the process end.
QWidget* emptyDialog(int width, int height)
{
    auto* d = new QDialog;
    d->setGeometry(50, 50, width, height);
    return d;
}

// ---- child processes -------------------------------------------------------------

// The page a long list comes from, with its inputs: every box "200", the
// division count `n`.
struct ListCase {
    int group, item;
    const char* n;
};
const ListCase kList11607{9, 8, "46392"};
const ListCase kList70006{4, 17, "1e9"};

// Gives one text per input, in the order of the descriptor's inputs. A label with "等分" or the
// letter n marks the division count: labels "d" and "n" with n = "12" give {"200", "12"}.
std::vector<std::string> caseTexts(const PageDescriptor& p, const char* n)
{
    std::vector<std::string> t(p.inputs.size(), "200");
    for (std::size_t i = 0; i < p.inputs.size(); ++i) {
        const std::string& label = p.inputs[i].label;
        if (label.find("等分") != std::string::npos || label.find('n') != std::string::npos)
            t[i] = n;
    }
    return t;
}

// One "key value" line per figure, the form spawn() splits at the space; a key must therefore
// contain no space.
void report(const char* key, double value) { std::printf("%s %.3f\n", key, value); }

// The first frame of the whole program, from the start of the process.
int childMain(int argc, char** argv)
{
    return runApplication(argc, argv, [](MainWindow& main) {
        // Not deleted anywhere: the poll below ends the process while the watch is still in place.
        auto* watch = new PaintWatch(&main);
        auto* poll = new QTimer(&main);
        // The report is made from a timer, not from the filter, because the filter fires before
        // the painting is done. When the timer's turn comes, the paint event has returned.
        QObject::connect(poll, &QTimer::timeout, [watch] {
            if (!watch->painted)
                return;
            // An absolute clock reading, not a duration; startRow subtracts the parent's "start"
            // from it.
            report("frame", monotonicMs());
            report("rss", peakRssMiB());
            // _Exit flushes no streams, so without this the figures would be lost when stdout is a
            // pipe. Leaving this way also keeps the tear-down of windows out of the run.
            std::fflush(stdout);
            std::_Exit(0);
        });
        // An interval of 0 fires on each pass of the event loop, so little time is lost between
        // the frame and the report.
        poll->start(0);
    });
}

int childBareMain(int argc, char** argv)
{
    std::fesetenv(FE_DFL_ENV);
    QApplication app(argc, argv);
    QWidget* w = bareMainWindow();
    w->show();
    waitForPaint(w);
    report("frame", monotonicMs());
    report("rss", peakRssMiB());
    std::fflush(stdout);
    std::_Exit(0);
}

// Reports no "rss", so the map spawn() returns for this child has just "start" and "frame".
int childManual(int argc, char** argv)
{
    manual::resetFloatingPoint();
    QApplication app(argc, argv);
    manual::installManualFonts();
    manual::ManualWindow window;
    window.show();
    waitForPaint(&window);
    report("frame", monotonicMs());
    std::fflush(stdout);
    std::_Exit(0);
}

// The manual's bare equivalents: an empty window of its size, or (`same`)
// one that shows the same first page with plain widgets.
int childBareManual(int argc, char** argv, bool same)
{
    std::fesetenv(FE_DFL_ENV);
    QApplication app(argc, argv);
    manual::installManualFonts();
    QWidget w;
    w.setGeometry(50, 50, 445, 475);
    // Without `same` the window stays empty; both forms have the same size and go through the same
    // steps afterwards.
    if (same) {
        const auto& topics = manual::manualTopics();
        QFont heading(QStringLiteral("宋体"));
        heading.setPixelSize(20);
        heading.setBold(true);
        auto* label = new QLabel(QStringLiteral("钣金展开系统使用手册"), &w);
        label->setFont(heading);
        label->setGeometry(1, 0, 439, 32);
        auto* tree = new QTreeWidget(&w);
        tree->setGeometry(0, 33, 168, 415);
        tree->setHeaderHidden(true);
        // The branch that later topics hang from. A topic of level 1 opens a new one and any other
        // level goes under the last opened, so the list must begin with a topic of level 1.
        QTreeWidgetItem* top = nullptr;
        for (const auto& t : topics) {
            if (t.level == 1)
                top = new QTreeWidgetItem(tree, QStringList{QString::fromUtf8(t.node)});
            else
                new QTreeWidgetItem(top, QStringList{QString::fromUtf8(t.node)});
        }
        // Opened in full, so the rows in view are laid out and painted within the measured frame.
        tree->expandAll();
        QFont titleFont(QStringLiteral("宋体"));
        titleFont.setPixelSize(19);
        titleFont.setBold(true);
        auto* title = new QTextEdit(&w);
        title->setFont(titleFont);
        title->setPlainText(QString::fromUtf8(topics[0].title));
        title->setGeometry(168, 33, 271, 48);
        QFont textFont(QStringLiteral("宋体"));
        textFont.setPixelSize(14);
        auto* text = new QTextEdit(&w);
        text->setFont(textFont);
        text->setPlainText(QString::fromUtf8(topics[0].text));
        text->setGeometry(168, 80, 271, 368);
    }
    w.show();
    waitForPaint(&w);
    report("frame", monotonicMs());
    std::fflush(stdout);
    std::_Exit(0);
}

// One cold opening, after the main window (or its bare equivalent) is on
// the screen, and the peak RSS then.
int childCold(int argc, char** argv, const std::string& what)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    // The "bare-" prefix decides which main window stands behind the opening, so that program and
    // baseline both start from a process that has already painted one window.
    const bool bare = what.rfind("bare-", 0) == 0;
    MainWindow* main = nullptr;
    QWidget* opener = nullptr;
    if (bare) {
        opener = bareMainWindow();
    } else {
        main = new MainWindow;
        opener = main;
    }
    opener->show();
    waitForPaint(opener);
    // Finishes the opener's remaining events before the clock starts; they would otherwise be
    // counted as part of the opening.
    settle();
    NavigationState nav{4, 0};
    QWidget* w = nullptr;
    // "quick" is used with a real main window, which the name guarantees as it lacks the "bare-"
    // prefix. A name that matches none of the tests gets the empty dialog of 951 x 684;
    // "bare-calc4" is served that way.
    const double ms = timeToFirstPaint([&]() -> QWidget* {
        if (what == "quick")
            w = new QuickSelectWindow(main);
        else if (what == "calc4")
            w = new CalculationWindow(ShapeGroup::CylinderConeBendBranch, nav);
        else if (what == "bare-quick")
            w = emptyDialog(1024, 738);
        else
            w = emptyDialog(951, 684);
        w->show();
        return w;
    });
    // Reported before the scrolling below, which concerns memory and not the opening time.
    report("ms", ms);
    if (what == "quick") {
        // Every tile once in view.
        auto* q = static_cast<QuickSelectWindow*>(w);
        // The positions are 100, 200, ... 800 and then 870, as 900 is cut to 870. Each step has to
        // move the bar: a repeated value would paint nothing and wait for the 10 s guard.
        for (int p = 100; p < 970; p += 100)
            waitForPaint(q, [q, p] { q->scrollBar()->setValue(std::min(p, 870)); });
    }
    // For "quick" the peak includes the scrolling; for the other names it is the peak of the
    // opening alone.
    report("rss", peakRssMiB());
    std::fflush(stdout);
    std::_Exit(0);
}

// Peak RSS with only the main window, or its bare equivalent, on the screen.
int childRss(int argc, char** argv, bool bare)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    QWidget* w = bare ? bareMainWindow() : new MainWindow;
    w->show();
    waitForPaint(w);
    settle();
    report("rss", peakRssMiB());
    std::fflush(stdout);
    std::_Exit(0);
}

// Peak RSS after every calculation window and the quick-select window have
// been open once.
int childAllWindows(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    auto* main = new MainWindow;
    main->show();
    waitForPaint(main);
    for (int g = 0; g < GROUP_COUNT; ++g) {
        NavigationState nav{g, 0};
        auto* w = new CalculationWindow(static_cast<ShapeGroup>(g), nav);
        // show() runs as the action, so the watch is in place before the window can paint.
        waitForPaint(w, [w] { w->show(); });
        // Deleted before the next one is made, so the peak reflects one calculation window at a
        // time plus what the process keeps between them, not the sum of all windows.
        delete w;
        settle();
    }
    auto* q = new QuickSelectWindow(main);
    waitForPaint(q, [q] { q->show(); });
    for (int p = 100; p < 970; p += 100)
        waitForPaint(q, [q, p] { q->scrollBar()->setValue(std::min(p, 870)); });
    delete q;
    settle();
    report("rss", peakRssMiB());
    std::fflush(stdout);
    std::_Exit(0);
}

int runChild(int argc, char** argv, const std::string& what)
{
    if (what == "main")
        return childMain(argc, argv);
    if (what == "bare-main")
        return childBareMain(argc, argv);
    if (what == "manual")
        return childManual(argc, argv);
    if (what == "bare-manual")
        return childBareManual(argc, argv, false);
    if (what == "plain-manual")
        return childBareManual(argc, argv, true);
    if (what == "rss")
        return childRss(argc, argv, false);
    if (what == "bare-rss")
        return childRss(argc, argv, true);
    if (what == "all")
        return childAllWindows(argc, argv);
    // Names not listed above are cold openings: "quick", "calc4" and their "bare-" forms.
    return childCold(argc, argv, what);
}

// Starts this program as `--child what`; returns its reported values, with
// "start" the monotonic time just before the start.
std::map<std::string, double> spawn(const QString& self, const std::string& what)
{
    QProcess p;
    // Read before the process is started, so creating and loading the process is part of the
    // start-up time.
    const double start = monotonicMs();
    p.start(self, {"--child", QString::fromStdString(what)});
    std::map<std::string, double> values;
    // Blocks without running this process's event loop, so windows open here handle no events
    // meanwhile. It is also false when the child could not be started; the map then comes back
    // empty, without even "start".
    if (!p.waitForFinished(60000)) {
        p.kill();
        // Waits for the killed child to end, so that the QProcess is not destroyed while it still
        // runs.
        p.waitForFinished();
        std::fprintf(stderr, "warning: child %s did not finish\n", what.c_str());
        return values;
    }
    // Only a warning: what the child printed before it failed is still read.
    if (p.exitCode() != 0)
        std::fprintf(stderr, "warning: child %s: %s\n", what.c_str(), p.readAllStandardError().constData());
    values["start"] = start;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> kv = line.trimmed().split(' ');
        // Lines that are not exactly two fields are passed over, so other output of the child does
        // no harm. "frame 812345.678" becomes values["frame"] = 812345.678.
        if (kv.size() == 2)
            values[kv[0].toStdString()] = kv[1].toDouble();
    }
    return values;
}

// ---- the table -------------------------------------------------------------------

struct Row {
    // The cells hold finished text, units included; nothing is calculated from them later.
    std::string what, program, baseline, ratio, goal;
};
std::vector<Row> rows;

// `f` must hold exactly one conversion for a double. Results longer than 63 characters are cut.
std::string fmt(const char* f, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}
// Small times get a second decimal: 4.256 gives "4.26 ms", 43.21 gives "43.2 ms".
std::string ms(double v) { return fmt(v < 10 ? "%.2f ms" : "%.1f ms", v); }
std::string mib(double v) { return fmt("%.1f MiB", v); }
// A baseline of 0 means that nothing was measured, as median() gives 0 for an empty list; "-" then
// stands in place of a division by zero.
std::string ratio(double a, double b) { return b > 0 ? fmt("%.2f x", a / b) : "-"; }

void printRow(const Row& r)
{
    std::printf("| %s | %s | %s | %s | %s |\n", r.what.c_str(), r.program.c_str(), r.baseline.c_str(),
                r.ratio.c_str(), r.goal.c_str());
    // A full run takes long; the flush brings a finished row out at once even when the output goes
    // to a file or pipe.
    std::fflush(stdout);
}

void add(Row r)
{
    rows.push_back(r);
    printRow(r);
}

// Click on a page's calculate button, to the painted list.
double clickToPaintedList(ShapePageWidget* page)
{
    QAbstractButton* button = page->calculateButtons()[0];
    // The cast is unchecked: the page's result list must be an item view.
    auto* view = static_cast<QAbstractItemView*>(page->resultList());
    QWidget* viewport = view->viewport();
    const double t0 = monotonicMs();
    // Watches the viewport rather than the page, so the button's own repaint does not end the
    // measurement. click() runs the connected handlers before it returns, so the calculation is
    // included in the time.
    waitForPaint(viewport, [button] { button->click(); });
    return monotonicMs() - t0;
}

// Measures one page's list in three ways: the calculation alone, the click in the real window, and
// the same lines in two plain Qt views. The page must be registered, since the descriptor is used
// without a test.
void listRow(const ListCase& c, int runs)
{
    const PageDescriptor* d = PageRegistry::instance().find(c.group, c.item);
    const std::vector<std::string> texts = caseTexts(*d, c.n);
    NavigationState nav{c.group, c.item};
    CalculationWindow w(static_cast<ShapeGroup>(c.group), nav);
    waitForPaint(&w, [&w] { w.show(); });
    ShapePageWidget* page = w.page(c.item);
    // Boxes and texts are matched by position, so the page must have at least as many input boxes
    // as the descriptor has inputs.
    for (std::size_t i = 0; i < texts.size(); ++i)
        page->inputBoxes()[i]->setText(QString::fromStdString(texts[i]));

    std::vector<double> calc, click, widget, model;
    std::size_t count = 0;
    QStringList ready;
    for (int r = 0; r < runs; ++r) {
        double t0 = monotonicMs();
        // Called directly, without any window, to show what part of the click time is calculation.
        // The click below calculates again.
        const std::vector<std::string> lines = d->buttons[0].calculate(Inputs(texts));
        calc.push_back(monotonicMs() - t0);
        count = lines.size();
        // Converted once, outside both timed stretches, so the baselines get lines that are ready
        // to show.
        if (ready.isEmpty())
            for (const std::string& l : lines)
                ready << QString::fromStdString(l);
        click.push_back(clickToPaintedList(page));
    }
    // Baselines: the ready lines into a bare QListWidget and into a QListView
    // over a string model, each the size and place of the page's list.
    const QRect place = static_cast<QWidget*>(page->resultList())->geometry();
    {
        QDialog host;
        // Same window size and same list rectangle as on the page, so an equal area is painted in
        // all three measurements.
        host.setGeometry(w.geometry());
        auto* list = new QListWidget(&host);
        list->setGeometry(place);
        // Lets the view measure one row and apply its height to the rest; otherwise it would
        // measure tens of thousands of rows.
        list->setUniformItemSizes(true);
        waitForPaint(&host, [&host] { host.show(); });
        for (int r = 0; r < runs; ++r) {
            const double t0 = monotonicMs();
            // Clearing the former lines belongs to the timed part here, as a click on the page
            // also replaces an old list.
            waitForPaint(list->viewport(), [&] {
                list->clear();
                list->addItems(ready);
            });
            widget.push_back(monotonicMs() - t0);
        }
        auto* view = new QListView(&host);
        auto* stringModel = new QStringListModel(&host);
        view->setModel(stringModel);
        view->setGeometry(place);
        view->setUniformItemSizes(true);
        // Both views occupy the same rectangle; the first is hidden before the second is measured.
        list->hide();
        waitForPaint(view, [view] { view->show(); });
        for (int r = 0; r < runs; ++r) {
            // Emptied before the clock starts, so this baseline times the filling alone, unlike
            // the QListWidget one.
            stringModel->setStringList({});
            const double t0 = monotonicMs();
            waitForPaint(view->viewport(), [&] { stringModel->setStringList(ready); });
            model.push_back(monotonicMs() - t0);
        }
    }
    // Makes sure the click showed the same list that was calculated directly; otherwise the
    // compared times would belong to different work.
    if (page->resultLines().size() != count)
        std::fprintf(stderr, "warning: the list shows %zu lines, the calculation gave %zu\n",
                     page->resultLines().size(), count);
    const std::string label = "click -> painted list, " + std::to_string(count) + " lines (calculation " +
                              ms(median(calc)) + ")";
    // The ratio is against the QListWidget alone. The goal is text chosen by the line count, 30 ms
    // above 20000 lines and 6 ms up to there, and is printed without being tested.
    add({label, ms(median(click)), "QListWidget " + ms(median(widget)) + "; string model " + ms(median(model)),
         ratio(median(click), median(widget)), count > 20000 ? "<= 30 ms" : "<= 6 ms"});
}

// Saves what the windows show, as the screen has them, to compare two
// builds: the main window with each catalogue section, the quick-select
// window at several scroll positions, every page with a calculated list, the
// manual's pages.
int saveShots(const QString& dir)
{
    QDir().mkpath(dir);
    auto shot = [&](QWidget* w, const QString& name) {
        settle();
        QScreen* screen = w->screen();
        // Grabs through the screen, not by rendering the widget, so the window has to be visible
        // and painted; hence the settle() before it.
        screen->grabWindow(w->winId()).save(dir + "/" + name + ".png");
    };
    auto* main = new MainWindow;
    waitForPaint(main, [main] { main->show(); });
    for (int g = 0; g < GROUP_COUNT; ++g) {
        // Section 0 is current from the start. Selecting it again would paint nothing and run into
        // the 10 s guard, so the first round skips the change.
        if (g > 0)
            waitForPaint(main->catalogue(), [main, g] { main->catalogue()->setCurrentIndex(g); });
        shot(main, QStringLiteral("main_%1").arg(g));
    }
    // Back to the first section, so that the main window is in its opening state behind the later
    // windows.
    waitForPaint(main->catalogue(), [main] { main->catalogue()->setCurrentIndex(0); });
    {
        auto* q = new QuickSelectWindow(main);
        waitForPaint(q, [q] { q->show(); });
        shot(q, "quick_0");
        // Down to the end and back up, so parts are also seen as they come into view from above.
        // The last position is saved as "quick_0_back", apart from "quick_0" taken at the opening.
        for (int p : {300, 600, 870, 570, 270, 0}) {
            waitForPaint(q, [q, p] { q->scrollBar()->setValue(p); });
            shot(q, QStringLiteral("quick_%1_%2").arg(p).arg(p == 0 ? "back" : ""));
        }
        delete q;
    }
    for (int g = 0; g < GROUP_COUNT; ++g) {
        for (int k = 0; k < groupInfo(g)->itemCount; ++k) {
            const PageDescriptor* d = PageRegistry::instance().find(g, k);
            NavigationState nav{g, k};
            auto* w = new CalculationWindow(static_cast<ShapeGroup>(g), nav);
            waitForPaint(w, [w] { w->show(); });
            // A page without a calculation has no list to fill and is saved as it opens.
            if (d->implemented()) {
                ShapePageWidget* page = w->page(k);
                const std::vector<std::string> texts = caseTexts(*d, "12");
                for (std::size_t i = 0; i < texts.size(); ++i)
                    page->inputBoxes()[i]->setText(QString::fromStdString(texts[i]));
                auto* view = static_cast<QAbstractItemView*>(page->resultList());
                waitForPaint(view->viewport(), [page] { page->calculateButtons()[0]->click(); });
                // Selects the third line, so the picture also shows how a selected row looks. The
                // repaint is left to the settle() in shot.
                view->setCurrentIndex(view->model()->index(2, 0));
            }
            shot(w, QStringLiteral("g%1_%2").arg(g).arg(k));
            // Page k + 1 is saved twice: here as "_tab", reached from its neighbour, and in the
            // next round without the suffix, opened directly. The last page has no neighbour to
            // the right.
            if (k + 1 < groupInfo(g)->itemCount) {
                // The next page, reached through its tab.
                waitForPaint(w, [w, k] { w->tabs()->tabBar()->setCurrentIndex(k + 1); });
                shot(w, QStringLiteral("g%1_%2_tab").arg(g).arg(k + 1));
            }
            delete w;
        }
    }
    {
        manual::ManualWindow m;
        waitForPaint(&m, [&m] { m.show(); });
        // Ends with topic 0 again, which overwrites "manual_0" with the page as it looks after a
        // return from another topic.
        for (int k : {0, 1, 2, 3, 4, 5, 0}) {
            // No wait for a paint, since topic 0 may already be the current one in the first round
            // and nothing would then be painted.
            m.tree()->setCurrentItem(m.node(k));
            shot(&m, QStringLiteral("manual_%1").arg(k));
        }
    }
    // Must go before main() destroys the QApplication.
    delete main;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes before the branches below, because child processes and the shots open calculation
    // windows too.
    PageRegistry::setUp(registerAllCalculators);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--shots") == 0) {
            const QString dir = QString::fromLocal8Bit(argv[i + 1]);
            // A count of 1 keeps this program's own options from Qt. QApplication holds a
            // reference to the count, so the variable is declared before it and outlives it.
            int appArgc = 1;
            QApplication app(appArgc, argv);
            installFontSubstitutions();
            manual::installManualFonts();
            return saveShots(dir);
        }
    }
    for (int i = 1; i + 1 < argc; ++i) {
        // Looked for before the other options: a child does its one task and does not reach the
        // table.
        if (std::strcmp(argv[i], "--child") == 0) {
            const std::string what = argv[i + 1];
            int childArgc = 1;
            return runChild(childArgc, argv, what);
        }
    }
    int runs = 15;
    bool quick = false;
    bool listsOnly = false;
    for (int i = 1; i < argc; ++i) {
        // Text that is no number reads as 0 and becomes 1 run. "--runs" as the last argument,
        // without a value, is ignored.
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else if (std::strcmp(argv[i], "--lists") == 0)
            listsOnly = true;
    }
    // Applied after the loop, so --quick wins over --runs in whichever order they are given.
    if (quick)
        runs = 2;

    QApplication app(argc, argv);
    installFontSubstitutions();
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("platform %s, %d runs per figure (medians)\n\n", qPrintable(QGuiApplication::platformName()), runs);
    std::printf("| what | program | baseline | ratio | goal |\n|---|---|---|---|---|\n");
    if (listsOnly) {
        // Only the result lists, in this process (to profile them).
        listRow(kList11607, runs);
        listRow(kList70006, runs);
        return 0;
    }

    // Start-up, in child processes, program and baseline taking turns.
    auto startRow = [&](const char* what, const char* program, const char* baseline, const char* goal) {
        std::vector<double> a, b;
        // Program and baseline alternate, so a slow spell of the machine falls on both and not on
        // one of them.
        for (int r = 0; r < runs; ++r) {
            auto pa = spawn(self, program);
            auto pb = spawn(self, baseline);
            // A child that reported no frame is left out of the median instead of being counted
            // with a false time.
            if (pa.count("frame"))
                a.push_back(pa["frame"] - pa["start"]);
            if (pb.count("frame"))
                b.push_back(pb["frame"] - pb["start"]);
        }
        add({what, ms(median(a)), ms(median(b)), ratio(median(a), median(b)), goal});
    };
    startRow("start to the main window's first painted frame", "main", "bare-main", "<= 1.2 x");

    // Cold openings, one per child process.
    auto coldRow = [&](const char* program, const char* baseline, std::vector<double>& rss) {
        std::vector<double> a, b;
        for (int r = 0; r < runs; ++r) {
            auto pa = spawn(self, program);
            auto pb = spawn(self, baseline);
            a.push_back(pa["ms"]);
            b.push_back(pb["ms"]);
            // Memory is collected for the program's child alone; the baseline's value is not used.
            rss.push_back(pa["rss"]);
        }
        return std::pair{median(a), median(b)};
    };

    // Made after the first start-up row, so those children started before this process had a
    // window of its own on the screen.
    MainWindow main;
    waitForPaint(&main, [&main] { main.show(); });
    settle();

    // Quick-select window.
    std::vector<double> quickRss;
    const auto quickCold = coldRow("quick", "bare-quick", quickRss);
    std::vector<double> warm, warmBase, scrollFirst, scrollAgain;
    // Each round makes a new window, but what the process has cached stays, which is what makes
    // these openings warm. The empty dialog is opened in the same round, under the same
    // conditions.
    for (int r = 0; r < runs; ++r) {
        QuickSelectWindow* q = nullptr;
        warm.push_back(timeToFirstPaint([&]() -> QWidget* {
            q = new QuickSelectWindow(&main);
            q->show();
            return q;
        }));
        // 300 px steps down the canvas and back: first with the tiles coming
        // into view for the first time in this window, then again.
        for (int pass = 0; pass < 2; ++pass) {
            // Six steps: three down, the last of them 270 px, and three back to 0, where the
            // second pass starts again. With 15 runs each of the two lists gets 90 times.
            for (int p : {300, 600, 870, 570, 270, 0}) {
                const double t0 = monotonicMs();
                waitForPaint(q, [q, p] { q->scrollBar()->setValue(p); });
                (pass == 0 ? scrollFirst : scrollAgain).push_back(monotonicMs() - t0);
            }
        }
        // Gone, with its events handled, before the dialog is timed; otherwise its removal would
        // fall into the baseline.
        delete q;
        settle();
        QWidget* d = nullptr;
        warmBase.push_back(timeToFirstPaint([&]() -> QWidget* {
            d = emptyDialog(1024, 738);
            d->show();
            return d;
        }));
        delete d;
        settle();
    }
    add({"quick-select window, open to first paint, cold", ms(quickCold.first), ms(quickCold.second),
         ratio(quickCold.first, quickCold.second), "<= 40 ms"});
    add({"quick-select window, open to first paint, warm", ms(median(warm)), ms(median(warmBase)),
         ratio(median(warm), median(warmBase)), "<= 40 ms"});
    add({"quick-select, one 300 px scroll (tiles first in view)", ms(median(scrollFirst)), "-", "-", "<= 8 ms"});
    add({"quick-select, one 300 px scroll (again)", ms(median(scrollAgain)), "-", "-", "<= 8 ms"});

    std::vector<double> bareRss, mainRss, unused;
    // At most 5 samples, as each takes two process starts. bareRss is used again in the last row
    // of the table.
    for (int r = 0; r < std::min(runs, 5); ++r) {
        bareRss.push_back(spawn(self, "bare-rss")["rss"]);
        mainRss.push_back(spawn(self, "rss")["rss"]);
    }
    add({"peak RSS with the quick-select window open (every tile seen)", mib(median(quickRss)),
         "bare window " + mib(median(bareRss)) + "; main window alone " + mib(median(mainRss)), "-", "<= 45 MiB"});

    // The 23-page window and the others.
    std::vector<double> unusedRss;
    const auto calcCold = coldRow("calc4", "bare-calc4", unusedRss);
    // Warm: the same window opened again, one run after the other (the first
    // opening of each window in this process is not counted).
    std::map<int, std::vector<double>> calcWarm;
    std::vector<double> dialogWarm;
    for (int g = 0; g < GROUP_COUNT; ++g) {
        NavigationState nav{g, 0};
        // One round more than `runs`; round 0 is dropped below, so the median still rests on
        // `runs` values.
        for (int r = 0; r <= runs; ++r) {
            CalculationWindow* w = nullptr;
            const double t = timeToFirstPaint([&]() -> QWidget* {
                w = new CalculationWindow(static_cast<ShapeGroup>(g), nav);
                w->show();
                return w;
            });
            if (r > 0)
                calcWarm[g].push_back(t);
            delete w;
            settle();
        }
    }
    // The dialog too gets an extra round that is dropped, so both sides of the ratio are counted
    // alike.
    for (int r = 0; r <= runs; ++r) {
        QWidget* d = nullptr;
        const double t = timeToFirstPaint([&]() -> QWidget* {
            d = emptyDialog(951, 684);
            d->show();
            return d;
        });
        if (r > 0)
            dialogWarm.push_back(t);
        delete d;
        settle();
    }
    add({"the 23-page window (group 4), open to first paint, cold", ms(calcCold.first), ms(calcCold.second),
         ratio(calcCold.first, calcCold.second), "<= 15 ms"});
    add({"the 23-page window (group 4), open to first paint, warm", ms(median(calcWarm[4])), ms(median(dialogWarm)),
         ratio(median(calcWarm[4]), median(dialogWarm)), "-"});
    // Start values that any real median replaces, so lo and hi end as the fastest and slowest
    // group.
    double lo = 1e9, hi = 0;
    std::string each;
    // Group 4 has its own rows above and is left out here.
    for (int g = 0; g < GROUP_COUNT; ++g) {
        if (g == 4)
            continue;
        const double m = median(calcWarm[g]);
        lo = std::min(lo, m);
        hi = std::max(hi, m);
        each += (each.empty() ? "" : " ") + std::to_string(g) + ":" + fmt("%.1f", m);
    }
    // The ratio uses hi, so it describes the slowest of these windows. The medians of the single
    // groups stand in the label, as "0:5.1 1:4.8".
    add({"other calculation windows, warm (group:ms " + each + ")", fmt("%.1f", lo) + "-" + ms(hi),
         ms(median(dialogWarm)), ratio(hi, median(dialogWarm)), "<= 10 ms"});

    // Result lists.
    listRow(kList11607, runs);
    // Fewer rounds for the second list: half of `runs` but at least 3, so 15 gives 7; with --quick
    // it is 1.
    listRow(kList70006, quick ? 1 : std::max(3, runs / 2));

    startRow("manual, start to first frame", "manual", "bare-manual", "<= 1.15 x");
    startRow("manual, start to first frame, beside the same first page in plain widgets", "manual", "plain-manual", "-");

    std::vector<double> allRss;
    // Such a child opens many windows in turn, so the number of samples is limited to 5 here as
    // well.
    for (int r = 0; r < std::min(runs, 5); ++r)
        allRss.push_back(spawn(self, "all")["rss"]);
    add({"peak RSS after opening every window and the quick-select once", mib(median(allRss)),
         "bare window " + mib(median(bareRss)), "-", "<= 45 MiB"});

    std::printf("\n");
    return 0;
}
