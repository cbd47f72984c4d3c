// Every figure and artwork file loads; every window renders. With
// TARNWICK_SHOTS=<dir> set, the windows are also saved there as PNG files.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSvgRenderer>
#include <QTest>

#include "calculation_window.h"
#include "calculators/pages.h"
#include "catalogue_menu.h"
#include "main_window.h"
#include "quick_select.h"
#include "registry.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::ui;

namespace {

// The window is grabbed even when no directory is set, so the drawing code runs in every test run.
// A failed QVERIFY returns from this function only; the test is marked as failed, but the caller
// goes on to its next window.
void save(QWidget& w, const QString& name)
{
    const QByteArray dir = qgetenv("TARNWICK_SHOTS");
    const QPixmap shot = w.grab();
    QVERIFY(!shot.isNull());
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        shot.save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    }
}

}  // namespace

class RenderingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void everyFigureIsValidSvg()
    {
        // A page may have no figure, which its descriptor shows by an empty name; any name that is
        // given must exist and parse.
        for (const PageDescriptor& p : PageRegistry::instance().pages()) {
            if (p.figure.empty())
                continue;
            QVERIFY2(assetExists(p.figure), p.figure.c_str());
            QSvgRenderer r(assetPath(p.figure));
            QVERIFY2(r.isValid(), p.figure.c_str());
        }
        for (const char* art : {"welcome.svg", "tarnwick.svg", "buttons/calculate_normal.svg", "buttons/calculate_active.svg",
                                "buttons/calculate_disabled.svg", "toolbar/quick_select.svg", "toolbar/tools.svg",
                                "toolbar/manual.svg", "toolbar/service.svg"}) {
            QSvgRenderer r(assetPath(art));
            QVERIFY2(r.isValid(), art);
        }
    }

    void windowsRender()
    {
        MainWindow main;
        main.show();
        save(main, "main");
        main.catalogue()->setCurrentIndex(1);  // the elbow-and-tee section, with its hints
        save(main, "main_elbows");
        for (int g = 0; g < GROUP_COUNT; ++g) {
            for (int k = 0; k < groupInfo(g)->itemCount; ++k) {
                const PageDescriptor* descriptor = PageRegistry::instance().find(g, k);
                // Page 0 is shown even when it has no calculation, so every group with pages gives
                // at least one picture; other pages without one are passed over.
                if (!descriptor->implemented() && k != 0)
                    continue;
                NavigationState nav{g, k};
                // A new window is made for each page and opened on it through the navigation
                // state, so the picture shows page k without a tab change.
                CalculationWindow cw(static_cast<ShapeGroup>(g), nav);
                cw.show();
                if (descriptor->implemented()) {
                    ShapePageWidget* page = cw.page(k);
                    // The last box gets 12 and those before it 200, so five boxes read 200, 200,
                    // 200, 200, 12, and a single box reads 12.
                    for (std::size_t i = 0; i < page->inputBoxes().size(); ++i)
                        page->inputBoxes()[i]->setText(i + 1 == page->inputBoxes().size() ? "12" : "200");
                    // Calculating before the picture is taken puts the outcome of these inputs
                    // into the saved window.
                    page->calculate(0);
                }
                save(cw, QString("g%1_%2").arg(g).arg(k));
            }
        }
        QuickSelectWindow quick(&main);
        quick.show();
        save(quick, "quick_select");
    }
};

int main(int argc, char** argv)
{
    static QByteArray platform = "offscreen:configfile=" TARNWICK_TEST_DIR "/screen1024.json";
    // The platform is chosen when QApplication is constructed, so the variable must be set before
    // that.
    qputenv("QT_QPA_PLATFORM", platform);
    tw::PageRegistry::setUp(tw::registerAllCalculators);
    QApplication app(argc, argv);
    RenderingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_rendering.moc"
