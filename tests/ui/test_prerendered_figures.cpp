// The figure drawings made when building: on the 1024 x 768 screen every
// tile and page figure the windows ask for is taken from them and has the
// pixels of the drawing made from the figure file; any other drawing is made
// from the file.
#include <cstdio>
#include <map>

#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

#include "calculation_window.h"
#include "calculators/pages.h"
#include "catalogue.h"
#include "main_window.h"
#include "quick_select.h"
#include "registry.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::ui;

namespace {

QImage pixels(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

QString describe(const FigureDrawing& d)
{
    return QStringLiteral("%1 at %2x%3").arg(d.file).arg(d.size.width()).arg(d.size.height());
}

// Every drawing cachedFigure makes or takes while the guard lives, by name,
// with whether it was taken from the drawings made in advance.
struct DrawingLog {
    std::map<QString, std::pair<FigureDrawing, bool>> drawings;
    DrawingLog()
    {
        QPixmapCache::clear();
        watchFigureDrawings([this](const FigureDrawing& d, bool prerendered) {
            drawings[QStringLiteral("%1|%2").arg(d.file, prerenderedName(d))] = {d, prerendered};
        });
    }
    ~DrawingLog() { watchFigureDrawings({}); }
};

}  // namespace

class PrerenderedFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void windowsTakeTheDrawingsMadeInAdvance()
    {
        DrawingLog log;
        int pagesWithFigure = 0;
        {
            MainWindow main;
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            QuickSelectWindow quick(&main);
            quick.show();
            QVERIFY(QTest::qWaitForWindowExposed(&quick));
            for (int p = 100; p <= quick.scrollBar()->maximum() + 99; p += 100) {
                quick.scrollBar()->setValue(p);
                QTest::qWait(1);
            }
            for (int g = 0; g < GROUP_COUNT; ++g) {
                CalculationWindow w(static_cast<ShapeGroup>(g), NavigationState{g, 0});
                w.show();
                QVERIFY(QTest::qWaitForWindowExposed(&w));
                for (int k = 0; k < w.tabs()->count(); ++k) {
                    w.tabs()->setCurrentIndex(k);
                    QTest::qWait(1);
                    pagesWithFigure += assetExists(w.page(k)->descriptor().figure);
                }
            }
        }
        // The welcome picture, every tile and every page figure asked for,
        // each taken from the drawings made in advance.
        QCOMPARE(int(log.drawings.size()), 1 + int(thumbnailTiles().size()) + pagesWithFigure);
        QVERIFY(log.drawings.count(QStringLiteral(":/welcome.svg|764x627@1-ffe8eef4-0,0,764,627s/welcome.pixels")));
        QStringList names;
        for (const auto& [key, entry] : log.drawings) {
            const auto& [drawing, prerendered] = entry;
            QVERIFY2(prerendered, qPrintable(describe(drawing) + " was drawn at run time"));
            names << prerenderedName(drawing);
        }
        // Their pixels are those of the drawing from the file, compared in a
        // process that has just shown its main window, as the drawings were
        // made (the painter's anti-aliasing of text outlines moves by a few
        // levels after some other drawings).
        QProcess fresh;
        fresh.start(QCoreApplication::applicationFilePath(), {"--compare"});
        QVERIFY(fresh.waitForStarted());
        fresh.write(names.join('\n').toUtf8());
        fresh.closeWriteChannel();
        QVERIFY(fresh.waitForFinished(120000));
        QCOMPARE(QString::fromUtf8(fresh.readAllStandardOutput()), QString());
        QCOMPARE(fresh.exitCode(), 0);
    }

    // A tile of a width no usual screen gives, a tile for a screen of two
    // device pixels per pixel and a figure on a see-through background are
    // drawn from the file, as the cache is asked for them.
    void otherDrawingsAreMadeFromTheFile()
    {
        const QString file = assetPath("figures/g4_0.svg");
        const struct {
            QSize size;
            qreal dpr;
            QColor background;
        } cases[] = {{{77, 100}, 1, Qt::white}, {{89, 100}, 2, Qt::white}, {{89, 100}, 1, QColor(255, 255, 255, 128)}};
        // The tile of the 1024 pixel wide screen is one of the drawings.
        QVERIFY(!prerenderedFigure({file, {89, 100}, 1, Qt::white, QRectF(2, 2, 85, 96)}).isNull());
        for (const auto& c : cases) {
            const FigureDrawing drawing{file, c.size, c.dpr, c.background, QRectF(QPointF(2, 2), c.size - QSizeF(4, 4))};
            QVERIFY(prerenderedFigure(drawing).isNull());
            DrawingLog log;
            const QPixmap shown = cachedFigure(drawing.file, drawing.size, drawing.dpr, drawing.background, drawing.target);
            QCOMPARE(int(log.drawings.size()), 1);
            QVERIFY(!log.drawings.begin()->second.second);
            QCOMPARE(shown.devicePixelRatio(), c.dpr);
            QVERIFY(pixels(shown.toImage()) == pixels(drawFigure(drawing).toImage()));
        }
    }
};

// The drawings named on the standard input against their drawings from the
// file, after the main window is shown; prints each that differs.
int compareInFreshProcess()
{
    installFontSubstitutions();
    MainWindow main;
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 1;
    int differ = 0;
    for (const QString& name : QString::fromUtf8(in.readAll()).split('\n', Qt::SkipEmptyParts)) {
        FigureDrawing drawing;
        const bool known = drawingOfPrerenderedName(name, &drawing);
        const QImage stored = known ? prerenderedFigure(drawing) : QImage();
        if (stored.isNull() || pixels(stored) != pixels(drawFigure(drawing).toImage()) ||
            stored.devicePixelRatio() != drawing.dpr) {
            std::printf("%s differs from its drawing\n", qPrintable(name));
            ++differ;
        }
    }
    return differ ? 1 : 0;
}

int main(int argc, char** argv)
{
    static QByteArray platform = "offscreen:configfile=" TARNWICK_TEST_DIR "/screen1024.json";
    qputenv("QT_QPA_PLATFORM", platform);
    tw::PageRegistry::setUp(tw::registerAllCalculators);
    QApplication app(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--compare")
        return compareInFreshProcess();
    PrerenderedFiguresTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_prerendered_figures.moc"
