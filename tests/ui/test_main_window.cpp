// Main window layout on a 1024 x 768 screen, catalogue navigation, and the
// calculation windows' frame.
#include <QApplication>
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
#include "registry.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::ui;

namespace {

// Runs `check` on the calculation window once it is open, then closes it.
void whenCalculationWindowOpens(const std::function<void(CalculationWindow*)>& check)
{
    QTimer::singleShot(0, [check] {
        auto* w = qobject_cast<CalculationWindow*>(QApplication::activeModalWidget());
        QVERIFY(w);
        check(w);
        w->reject();
    });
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
        QCOMPARE(w.geometry(), QRect(0, 0, 1024, 743));
        QCOMPARE(w.welcomeLabel()->geometry(), QRect(0, 668, 1024, 50));
        QCOMPARE(w.toolbar()->geometry(), QRect(0, 0, 1025, 41));
        QCOMPARE(w.catalogue()->geometry(), QRect(0, 41, 260, 627));
        QCOMPARE(w.picture()->geometry(), QRect(260, 57, 764, 627));
        QCOMPARE(w.titleLabel()->geometry(), QRect(160, 150, 496, 144));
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
        QCOMPARE(total, 127);
        QCOMPARE(menu->groupList(2)->item(2)->text(), QStringLiteral("正六棱椎 "));
        QCOMPARE(menu->groupList(1)->item(8)->toolTip(), QStringLiteral("渐缩弯头"));
        // Group descriptions are shown with their groups.
        const auto labels = menu->widget(1)->findChildren<QLabel*>();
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
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(item)).center());
        QVERIFY(opened);
        QCOMPARE(w.catalogue()->currentGroup(), group);
        QCOMPARE(w.catalogue()->currentItem(), item);
    }

    void reopeningShowsTheChosenPageAsDesigned()
    {
        MainWindow w;
        whenCalculationWindowOpens([](CalculationWindow* cw) {
            ShapePageWidget* p = cw->page(0);
            p->inputBoxes()[0]->setText("200");
            p->calculate(0);
            QVERIFY(p->resultList()->count() > 0);
            cw->tabs()->setCurrentIndex(3);
        });
        w.catalogue()->choose(0, 0);
        whenCalculationWindowOpens([](CalculationWindow* cw) {
            QCOMPARE(cw->tabs()->currentIndex(), 0);
            QCOMPARE(cw->page(0)->inputBoxes()[0]->text(), QString());
            QCOMPARE(cw->page(0)->resultList()->count(), 0);
        });
        w.catalogue()->choose(0, 0);
        QCOMPARE(w.catalogue()->currentGroup(), 0);
        QCOMPARE(w.catalogue()->currentItem(), 0);
    }

    void groupOutOfRangeOpensNothing()
    {
        MainWindow w;
        w.catalogue()->choose(11, 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void everyWindowHasItsFrame()
    {
        for (int g = 0; g < 11; ++g) {
            NavigationState nav{g, 0};
            CalculationWindow cw(static_cast<ShapeGroup>(g), nav);
            const WindowLayout& descriptor = windowLayout(static_cast<ShapeGroup>(g));
            QCOMPARE(cw.windowTitle(), qs(descriptor.title));
            QCOMPARE(cw.printButton()->text(), qs(descriptor.printCaption));
            QCOMPARE(cw.printButton()->geometry(), QRect(descriptor.printButton.x, descriptor.printButton.y, descriptor.printButton.w, descriptor.printButton.h));
            QCOMPARE(cw.tabs()->geometry(), QRect(descriptor.tabs.x, descriptor.tabs.y, descriptor.tabs.w, descriptor.tabs.h));
            for (int k = 0; k < cw.tabs()->count(); ++k)
                QCOMPARE(cw.tabs()->tabBar()->tabText(k), qs(PageRegistry::instance().find(g, k)->caption));
        }
        // A window opened with another group's state stays on its first page.
        NavigationState other{3, 4};
        CalculationWindow cw(ShapeGroup::SingleSectionPipe, other);
        QCOMPARE(cw.tabs()->currentIndex(), 0);
        QVERIFY(CalculationWindow(ShapeGroup::ElbowTee, other).extraButton("返回主界面"));
        QVERIFY(CalculationWindow(ShapeGroup::ElbowTee, other).extraButton("关闭本软件"));
        QVERIFY(CalculationWindow(ShapeGroup::NonDevelopableSurface, other).extraButton("返 回"));
    }

    void returnButtonsCloseTheWindow()
    {
        for (auto [group, caption] : {std::pair{1, "返回主界面"}, std::pair{10, "返 回"}}) {
            NavigationState nav{group, 0};
            CalculationWindow cw(static_cast<ShapeGroup>(group), nav);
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
        QCOMPARE(p->inputBoxes()[3]->geometry(), QRect(88, 128, 64, 24));
        QCOMPARE(p->inputBoxes()[4]->geometry(), QRect(232, 32, 64, 24));
        QCOMPARE(p->calculateButtons().size(), std::size_t(1));
        QCOMPARE(p->calculateButtons()[0]->geometry(), QRect(160, 133, 64, 24));
        QCOMPARE(p->calculateButtons()[0]->text(), QStringLiteral("计算"));
        QCOMPARE(p->resultList()->geometry(), QRect(16, 168, 288, 424));
        QVERIFY(p->findChild<QWidget*>("figure"));
        const QStringList texts = {"200", "", "45", "10", "12"};
        for (int i = 0; i < texts.size(); ++i)
            p->inputBoxes()[static_cast<std::size_t>(i)]->setText(texts[i]);
        p->calculateButtons()[0]->click();
        QCOMPARE(p->resultList()->count(), 10);
        QCOMPARE(p->resultList()->item(0)->text(), QStringLiteral("所求的L=596.9026"));
        QCOMPARE(p->resultList()->item(6)->text(), QStringLiteral("所求的f(3)=0"));
        // A second press clears the list first.
        p->calculateButtons()[0]->click();
        QCOMPARE(p->resultList()->count(), 10);
        // A huge n lists the three named lines and the loop cap of 10,000 points.
        p->inputBoxes()[4]->setText("1e9");
        p->calculateButtons()[0]->click();
        QCOMPARE(p->resultList()->count(), 3 + 10000);
    }

    void labelsShowAsStored()
    {
        QCOMPARE(displayLabel("长度\r\nL"), QStringLiteral("长度\nL"));
        QCOMPARE(displayLabel("直径D\r\n"), QStringLiteral("直径D"));
        QCOMPARE(displayLabel("短轴2b "), QStringLiteral("短轴2b "));
    }
};

int main(int argc, char** argv)
{
    // Every layout figure assumes a 1024 x 768 screen.
    static QByteArray platform = "offscreen:configfile=" TARNWICK_TEST_DIR "/screen1024.json";
    qputenv("QT_QPA_PLATFORM", platform);
    tw::PageRegistry::setUp(tw::registerAllCalculators);
    QApplication app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_window.moc"
