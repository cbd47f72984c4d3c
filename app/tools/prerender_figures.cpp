// Draws, when the program is built, the figure pictures the windows ask for
// on the usual screen sizes, so the program can take them as they are
// instead of drawing them from the figure files at run time.
//
//   prerender_figures OUTDIR SCREEN_CONFIG WIDTHxHEIGHT...
//
// For each screen size a child process of this program runs the real windows
// on the offscreen platform with a screen of that size (SCREEN_CONFIG is an
// offscreen platform configuration whose first screen takes the size): the
// main window, the quick-select window scrolled through every tile, and every
// page of every calculation window, and notes each drawing they ask for.
// Another process then draws them by the program's own drawing code
// (drawFigure) and saves their pixels under OUTDIR, named by
// prerenderedName; OUTDIR/prerendered.qrc lists them all.
// Where the figures' face is not installed nothing is drawn, and the program
// draws its figures at run time.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScrollBar>
#include <QSet>

#include <cstdio>

#include "calculation_window.h"
#include "calculators/pages.h"
#include "catalogue.h"
#include "main_window.h"
#include "quick_select.h"
#include "registry.h"
#include "stored_pixels.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::ui;

namespace {

// The face the figures' texts are drawn in.
const char* const kFigureFace = "AR PL SungtiL GB";

void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// The offscreen platform with a screen of the configuration, before the
// application is made.
void useScreen(const QString& config)
{
    const QByteArray platform = "offscreen:configfile=" + QFile::encodeName(config);
    qputenv("QT_QPA_PLATFORM", platform);
}

// What the program does at its start; false where the figures' face is
// missing.
bool startProgram()
{
    PageRegistry::setUp(registerAllCalculators);
    installFontSubstitutions();
    if (QFontDatabase::families().contains(QString::fromLatin1(kFigureFace)))
        return true;
    std::fprintf(stderr, "prerender_figures: the face \"%s\" is not installed; no figures drawn in advance\n",
                 kFigureFace);
    return false;
}

// One screen size: runs the windows and lists the drawings they ask for in
// DIR/asked.txt, then has a fresh process draw them.
int askForScreen(int argc, char** argv, const QString& outDir, const QString& config)
{
    useScreen(config);
    QApplication app(argc, argv);
    if (!startProgram())
        return 0;
    QSet<QString> asked;
    int tiles = 0, figures = 0;
    watchFigureDrawings([&](const FigureDrawing& d, bool) {
        const QString name = prerenderedName(d);
        if (!name.isEmpty())
            asked.insert(name);
    });

    auto* main = new MainWindow;
    main->show();
    settle();
    {
        const qsizetype before = asked.size();
        auto* quick = new QuickSelectWindow(main);
        quick->show();
        settle();
        for (int p = 0; p <= quick->scrollBar()->maximum() + 99; p += 100) {
            quick->scrollBar()->setValue(p);
            settle();
        }
        delete quick;
        tiles = int(asked.size() - before);
    }
    for (int g = 0; g < GROUP_COUNT; ++g) {
        const qsizetype before = asked.size();
        auto* w = new CalculationWindow(static_cast<ShapeGroup>(g), NavigationState{g, 0});
        w->show();
        settle();
        for (int k = 1; k < w->tabs()->count(); ++k) {
            w->tabs()->setCurrentIndex(k);
            settle();
        }
        delete w;
        figures += int(asked.size() - before);
    }
    delete main;
    watchFigureDrawings({});

    QStringList names(asked.begin(), asked.end());
    names.sort();
    QDir().mkpath(outDir);
    QFile list(outDir + QStringLiteral("/asked.txt"));
    if (!list.open(QIODevice::WriteOnly) || list.write(names.join(QLatin1Char('\n')).toUtf8()) < 0)
        return 1;
    list.close();
    std::printf("%s: %d tiles, %d page figures\n", qPrintable(QFileInfo(config).completeBaseName()), tiles, figures);
    std::fflush(stdout);
    QProcess draw;
    draw.setProcessChannelMode(QProcess::ForwardedChannels);
    draw.start(QCoreApplication::applicationFilePath(), {"--draw", outDir, config});
    return draw.waitForFinished(-1) && draw.exitStatus() == QProcess::NormalExit ? draw.exitCode() : 1;
}

// Draws the drawings DIR/asked.txt lists and saves them under DIR. Text
// outlines drawn by the painter come out by a few levels of anti-aliasing
// differently after some other drawings in the same process, so they are
// drawn here as in a program that has just shown its main window: as the
// windows opened from it draw their figures first.
int drawForScreen(int argc, char** argv, const QString& outDir, const QString& config)
{
    useScreen(config);
    QApplication app(argc, argv);
    if (!startProgram())
        return 1;
    QFile list(outDir + QStringLiteral("/asked.txt"));
    if (!list.open(QIODevice::ReadOnly))
        return 1;
    const QStringList names = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    list.remove();
    MainWindow main;
    main.show();
    settle();
    for (const QString& name : names) {
        FigureDrawing drawing;
        const QString path = outDir + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!drawingOfPrerenderedName(name, &drawing) || !file.open(QIODevice::WriteOnly) ||
            file.write(storedPixels(drawFigure(drawing).toImage(), QImage::Format_RGB32)) < 0) {
            std::fprintf(stderr, "prerender_figures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

// Writes the offscreen configuration of a screen of `size`: the template
// with its first screen's size changed.
bool writeScreenConfig(const QString& templatePath, QSize size, const QString& path)
{
    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QJsonObject config = QJsonDocument::fromJson(in.readAll()).object();
    QJsonArray screens = config.value("screens").toArray();
    if (screens.isEmpty())
        return false;
    QJsonObject screen = screens.at(0).toObject();
    screen["width"] = size.width();
    screen["height"] = size.height();
    screens[0] = screen;
    config["screens"] = screens;
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(config).toJson()) > 0;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` to `path` unless the file holds them already.
bool writeIfChanged(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo::exists(path) && readAll(path) == bytes)
        return true;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && (QByteArray(argv[1]) == "--screen" || QByteArray(argv[1]) == "--draw")) {
        int appArgc = 1;
        const QString dir = QFile::decodeName(argv[2]), config = QFile::decodeName(argv[3]);
        return QByteArray(argv[1]) == "--screen" ? askForScreen(appArgc, argv, dir, config)
                                                 : drawForScreen(appArgc, argv, dir, config);
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: prerender_figures OUTDIR SCREEN_CONFIG WIDTHxHEIGHT...\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    QDir out(QFile::decodeName(argv[1]));
    const QString configTemplate = QFile::decodeName(argv[2]);
    if (!out.mkpath("."))
        return 1;
    // One child process a screen, a few at a time, each with a directory of
    // its own.
    std::vector<QProcess*> running;
    QStringList screenDirs;
    bool failed = false;
    auto finish = [&](QProcess* p) {
        p->waitForFinished(-1);
        std::fputs(p->readAllStandardOutput().constData(), stdout);
        std::fputs(p->readAllStandardError().constData(), stderr);
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
            failed = true;
        delete p;
    };
    for (int i = 3; i < argc; ++i) {
        const QStringList wh = QString::fromLatin1(argv[i]).split(QLatin1Char('x'));
        const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
        const QString name = QStringLiteral("screen%1x%2").arg(size.width()).arg(size.height());
        const QString config = out.filePath(name + ".json");
        if (wh.size() != 2 || size.isEmpty() || !writeScreenConfig(configTemplate, size, config)) {
            std::fprintf(stderr, "prerender_figures: no screen configuration for %s\n", argv[i]);
            return 1;
        }
        if (running.size() == 3) {
            finish(running.front());
            running.erase(running.begin());
        }
        screenDirs << out.filePath(QLatin1Char('.') + name);
        QDir(screenDirs.back()).removeRecursively();
        auto* p = new QProcess;
        p->start(QCoreApplication::applicationFilePath(), {"--screen", screenDirs.back(), config});
        running.push_back(p);
    }
    for (QProcess* p : running)
        finish(p);
    if (failed)
        return 1;

    // Every drawing once (screens of the same width ask for the same
    // tiles). A file is written only where it changed, and files no screen
    // asked for are removed, so a build that draws the same pictures again
    // compiles nothing again.
    QSet<QString> names;
    for (const QString& dir : screenDirs) {
        QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString name = QDir(dir).relativeFilePath(from);
            if (names.contains(name))
                continue;
            names.insert(name);
            if (!writeIfChanged(out.filePath(name), readAll(from)))
                return 1;
        }
        QDir(dir).removeRecursively();
    }
    QStringList files;
    QDirIterator old(out.path(), {"*.pixels"}, QDir::Files, QDirIterator::Subdirectories);
    while (old.hasNext()) {
        const QString path = old.next();
        if (!names.contains(out.relativeFilePath(path)))
            QFile::remove(path);
    }
    files = QStringList(names.begin(), names.end());
    files.sort();
    // The list names a digest of every picture, so it changes whenever one
    // does, and the resources are compiled again in the same build.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const QString& f : files)
        digest.addData(readAll(out.filePath(f)));
    QByteArray text = "<!-- " + digest.result().toHex() + " -->\n<RCC>\n  <qresource prefix=\"/prerendered\">\n";
    for (const QString& f : files)
        text += "    <file>" + f.toUtf8() + "</file>\n";
    text += "  </qresource>\n</RCC>\n";
    return writeIfChanged(out.filePath("prerendered.qrc"), text) ? 0 : 1;
}
