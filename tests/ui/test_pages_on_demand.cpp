// Work done when it is first needed: calculation pages made when shown,
// catalogue sections and manual pages filled when shown, thumbnails drawn
// once; and the result list as a view over the page's lines.
#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "calculation_window.h"
#include "calculators/pages.h"
#include "catalogue_menu.h"
#include "main_window.h"
#include "quick_select.h"
#include "registry.h"
#include "report_printer.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::ui;

namespace {

// Whether the widget shows anything but white and the tile's grey frame
// inside its frame.
bool showsAFigure(QWidget* w)
{
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

}  // namespace

class PagesOnDemandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    // Only the page shown is made (and the first page, whose button is the
    // dialog's default); a tab change makes the page it shows, with its
    // inputs, button, list and figure.
    void pagesAreMadeWhenShown()
    {
        NavigationState nav{4, 22};
        CalculationWindow w(ShapeGroup::CylinderConeBendBranch, nav);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto pages = w.tabs()->findChildren<ShapePageWidget*>();
        QCOMPARE(pages.size(), 23);
        auto built = [&] {
            QList<int> items;
            for (ShapePageWidget* p : pages)
                if (p->isBuilt())
                    items << p->descriptor().item;
            std::sort(items.begin(), items.end());
            return items;
        };
        QCOMPARE(built(), (QList<int>{0, 22}));

        w.tabs()->tabBar()->setCurrentIndex(7);
        QCOMPARE(built(), (QList<int>{0, 7, 22}));
        ShapePageWidget* seventh = nullptr;
        for (ShapePageWidget* p : pages)
            if (p->descriptor().item == 7)
                seventh = p;
        QVERIFY(seventh->isVisible());
        QCOMPARE(seventh->inputBoxes().size(), PageRegistry::instance().find(4, 7)->inputs.size());
        for (QLineEdit* box : seventh->inputBoxes())
            QVERIFY(box->isVisible());
        QVERIFY(seventh->calculateButtons().front()->isVisible());
        QVERIFY(seventh->resultList()->isVisible());
        QVERIFY(seventh->findChild<QWidget*>("figure")->isVisible());

        // The report reads the page now shown.
        ReportAction action = ReportAction::Print;
        QCOMPARE(w.buildCurrentReport(action), 7);
        QCOMPARE(w.reportPrinter()->dataSource().rows().size(), std::size_t(3));
    }

    // The window's own buttons follow the shown page's controls in the focus
    // chain, whenever the page was made.
    void windowButtonsFollowThePageInTheFocusChain()
    {
        NavigationState nav{1, 3};
        CalculationWindow w(ShapeGroup::ElbowTee, nav);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int k : {3, 5}) {
            w.tabs()->setCurrentIndex(k);
            ShapePageWidget* p = w.page(k);
            QWidget* afterList = p->resultList();
            while (afterList == p->resultList() || p->resultList()->isAncestorOf(afterList))
                afterList = afterList->nextInFocusChain();
            QCOMPARE(afterList, static_cast<QWidget*>(w.printButton()));
            QCOMPARE(w.printButton()->nextInFocusChain(), static_cast<QWidget*>(w.extraButton("返回主界面")));
            // Every box of the page comes before the list.
            for (QLineEdit* box : p->inputBoxes()) {
                QWidget* next = box;
                while (next != p->resultList() && next != w.printButton())
                    next = next->nextInFocusChain();
                QCOMPARE(next, static_cast<QWidget*>(p->resultList()));
            }
        }
    }

    // The list shows the page's lines one row each, in order, and gives them
    // back as the calculation wrote them.
    void resultListHoldsThePageLines()
    {
        ResultList list;
        QCOMPARE(list.count(), 0);
        QVERIFY(list.uniformItemSizes());
        std::vector<std::string> lines;
        for (int i = 0; i < 70006; ++i)
            lines.push_back("所求的f(" + std::to_string(i) + ")=" + std::to_string(i * 0.5));
        const std::vector<std::string> copy = lines;
        list.setLines(std::move(lines));
        QCOMPARE(list.count(), 70006);
        QCOMPARE(list.model()->rowCount(), 70006);
        QCOMPARE(list.line(0), QStringLiteral("所求的f(0)=0.000000"));
        QCOMPARE(list.model()->index(70005, 0).data().toString(), qs(copy.back()));
        QCOMPARE(list.line(70006), QString());
        QCOMPARE(list.line(-1), QString());
        QVERIFY(list.lines() == copy);
        list.clear();
        QCOMPARE(list.count(), 0);
        QVERIFY(list.lines().empty());
    }

    // The dialog's default button is the first page's calculate button, as
    // when every page is made up front, whichever page the window opens on;
    // the picture-button window has none.
    void defaultButtonAsWhenEveryPageIsMade()
    {
        for (auto [group, item] : {std::pair{4, 22}, std::pair{4, 0}, std::pair{2, 9}, std::pair{1, 4}}) {
            NavigationState nav{group, item};
            CalculationWindow w(static_cast<ShapeGroup>(group), nav);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QList<QPushButton*> defaults;
            for (QPushButton* b : w.findChildren<QPushButton*>())
                if (b->isDefault())
                    defaults << b;
            if (windowLayout(static_cast<ShapeGroup>(group)).pictureCalculate) {
                QVERIFY(defaults.isEmpty());
                continue;
            }
            QCOMPARE(defaults.size(), 1);
            QCOMPARE(static_cast<QAbstractButton*>(defaults.front()), w.page(0)->calculateButtons().front());
        }
    }

    // The list behaves as a plain list widget holding the same lines: same
    // row height and places, same selection and scrolling across a second
    // press of the button.
    void resultListBehavesAsAListWidget()
    {
        NavigationState nav{0, 0};
        CalculationWindow w(ShapeGroup::SingleSectionPipe, nav);
        ShapePageWidget* p = w.page(0);
        ResultList* list = p->resultList();
        auto* plain = new QListWidget(p);
        plain->setGeometry(list->geometry());
        plain->setUniformItemSizes(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList texts = {"200", "", "45", "10", "400"};
        for (int i = 0; i < texts.size(); ++i)
            p->inputBoxes()[static_cast<std::size_t>(i)]->setText(texts[i]);
        auto press = [&] {
            p->calculate(0);
            plain->clear();
            for (const std::string& l : p->resultLines())
                plain->addItem(qs(l));
        };
        press();
        QVERIFY(list->count() > 100);
        QCOMPARE(list->count(), plain->count());
        for (int row : {0, 1, 60}) {
            QCOMPARE(list->visualRect(list->model()->index(row, 0)), plain->visualItemRect(plain->item(row)));
            QCOMPARE(list->line(row), plain->item(row)->text());
        }
        list->setCurrentIndex(list->model()->index(60, 0));
        list->scrollTo(list->currentIndex());
        plain->setCurrentRow(60);
        plain->scrollToItem(plain->item(60));
        QTest::qWait(20);
        QVERIFY(list->verticalScrollBar()->value() > 0);
        QCOMPARE(list->verticalScrollBar()->value(), plain->verticalScrollBar()->value());
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
        press();
        QTest::qWait(20);
        QCOMPARE(list->currentIndex().row(), plain->currentRow());
        QCOMPARE(list->verticalScrollBar()->value(), plain->verticalScrollBar()->value());
        QCOMPARE(list->verticalScrollBar()->maximum(), plain->verticalScrollBar()->maximum());
        QCOMPARE(list->selectionModel()->selectedRows().size(), plain->selectedItems().size());
    }

    // A section of the catalogue is filled when it is shown (or asked for),
    // with every entry of its group.
    void catalogueSectionsFilledWhenShown()
    {
        MainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ShapeCatalogueMenu* menu = main.catalogue();
        for (int g : {4, 10, 0}) {
            menu->setCurrentIndex(g);
            QListWidget* list = menu->widget(g)->findChild<QListWidget*>();
            QVERIFY(list);
            QVERIFY(list->isVisible());
            QCOMPARE(list->count(), groupInfo(g)->itemCount);
            QCOMPARE(menu->groupList(g), list);
        }
    }

    // Every tile shows its figure, also after the main window's width has
    // changed the tiles' width.
    void everyTileShowsItsFigure()
    {
        MainWindow main;
        QuickSelectWindow q(&main);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        for (int width : {1024, 800}) {
            main.resize(width, 700);
            q.arrangeThumbnails();
            for (int n = 1; n <= SHAPE_COUNT; ++n) {
                const ShapeInfo* s = thumbnailTiles()[static_cast<std::size_t>(n - 1)];
                if (PageRegistry::instance().find(static_cast<int>(s->group), s->item)->figure.empty())
                    continue;
                QCOMPARE(q.tilePicture(n)->width(), width * 2 / 23);
                QVERIFY2(showsAFigure(q.tilePicture(n)), s->thumbnailLabel);
            }
        }
    }
};

int main(int argc, char** argv)
{
    static QByteArray platform = "offscreen:configfile=" TARNWICK_TEST_DIR "/screen1024.json";
    qputenv("QT_QPA_PLATFORM", platform);
    tw::PageRegistry::setUp(tw::registerAllCalculators);
    QApplication app(argc, argv);
    PagesOnDemandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pages_on_demand.moc"
