/*
 * Supplies what windows need around their own code: fonts, Qt's Chinese texts, figure pixmaps, a
 * place on the screen and label strings. A figure request passes through three stages in
 * cachedFigure: the pixmap cache, the stored picture in the resources, and at last a fresh drawing
 * of the SVG file. One parameter string serves both as part of the cache key and as the directory
 * of the stored picture, so a change to its form affects both. The one state the functions here
 * keep themselves is the watch function, called for figures that did not come from the pixmap
 * cache.
 */
#include "ui_support.h"

#include "stored_pixels.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QMargins>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>
#include <QtMath>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

namespace tw::ui {

// Qt looks at a substitution only when the requested family is not installed, so a machine that
// has the real face still uses it. The lists are tried from the left.
void installFontSubstitutions()
{
    // Song for 宋体 and (lacking a simplified FangSong face) for 华文仿宋,
    // Kai for 楷体_GB2312; the Hei face fills any gap.
    const QStringList song = {"AR PL SungtiL GB", "WenQuanYi Micro Hei"};
    const QStringList kai = {"AR PL KaitiM GB", "AR PL SungtiL GB", "WenQuanYi Micro Hei"};
    QFont::insertSubstitutions("华文仿宋", song);
    QFont::insertSubstitutions("宋体", song);
    QFont::insertSubstitutions("楷体_GB2312", kai);
}

// Needs a running application object, which becomes the translators' parent and so keeps the
// installed one alive. The first catalogue that loads and installs ends the search.
bool installQtTranslations()
{
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qt_zh_CN gathers the module catalogues; qtbase_zh_CN holds the widgets' own.
    for (const char* name : {"qt_zh_CN", "qtbase_zh_CN"}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QString::fromLatin1(name), dir) && QCoreApplication::installTranslator(translator))
            return true;
        // A translator that failed to load or install would otherwise stay with the application
        // until it ends.
        delete translator;
    }
    return false;
}

namespace {

// The holder is made on first use, so a call from another static initialiser finds it ready.
std::function<void(const FigureDrawing&, bool)>& figureWatch()
{
    static std::function<void(const FigureDrawing&, bool)> watch;
    return watch;
}

// The shortest text that reads back as the same double: 2.0 gives "2", 1.25 gives "1.25".
// drawingOfPrerenderedName relies on this to rebuild a name exactly.
QString number(qreal v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

// Everything of a drawing but its file, as one name part:
// "89x100@1-ffffffff-2,2,85,96", "768x583@1-ffe8eef4-0,0,768,583s" for a
// stretched drawing.
QString drawingParameters(const FigureDrawing& d)
{
    return QStringLiteral("%1x%2@%3-%4-%5,%6,%7,%8")
               .arg(d.size.width())
               .arg(d.size.height())
               .arg(number(d.dpr))
               .arg(d.background.rgba(), 8, 16, QLatin1Char('0'))
               .arg(number(d.target.x()), number(d.target.y()), number(d.target.width()), number(d.target.height())) +
           (d.stretch ? QStringLiteral("s") : QString());
}

}  // namespace

QPixmap drawFigure(const FigureDrawing& d)
{
    // Fractions round up so the drawing's edge is not cut: 89 x 100 at 1.25 gives 112 x 125 device
    // pixels. prerenderedFigure has to round the same way.
    QPixmap pixmap(QSize(qCeil(d.size.width() * d.dpr), qCeil(d.size.height() * d.dpr)));
    // Set before painting, so that the painter takes d.target in device-independent pixels.
    pixmap.setDevicePixelRatio(d.dpr);
    // A new pixmap's contents are undefined; this fill is also the whole result for an empty or
    // invalid file.
    pixmap.fill(d.background);
    if (!d.file.isEmpty()) {
        QPainter p(&pixmap);
        QSvgRenderer renderer(d.file);
        renderer.setAspectRatioMode(d.stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
        if (renderer.isValid())
            renderer.render(&p, d.target);
    }
    return pixmap;
}

QString prerenderedName(const FigureDrawing& d)
{
    // The drawings of one size, background and place lie together, in one
    // directory. They are stored opaque, so only opaque backgrounds qualify.
    if (!d.file.startsWith(QLatin1String(":/")) || !d.file.endsWith(QLatin1String(".svg")) ||
        d.background.alpha() != 255)
        return {};
    // Drops the two characters of ":/" and the four of ".svg": ":/figures/g0_0.svg" has 18
    // characters, and 12 from position 2 give "figures/g0_0".
    const QString figure = d.file.mid(2, d.file.size() - 6);
    return drawingParameters(d) + QLatin1Char('/') + figure + QStringLiteral(".pixels");
}

bool drawingOfPrerenderedName(const QString& name, FigureDrawing* drawing)
{
    // The height may not contain "s", which leaves a final "s" to the stretch group.
    static const QRegularExpression form(QStringLiteral(
        "^(\\d+)x(\\d+)@([^-]+)-([0-9a-f]{8})-([^,]+),([^,]+),([^,]+),([^/s]+)(s?)/(.+)\\.pixels$"));
    const QRegularExpressionMatch m = form.match(name);
    if (!m.hasMatch())
        return false;
    FigureDrawing d;
    d.file = QStringLiteral(":/") + m.captured(10) + QStringLiteral(".svg");
    d.size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    d.dpr = m.captured(3).toDouble();
    d.background = QColor::fromRgba(m.captured(4).toUInt(nullptr, 16));
    d.target = QRectF(m.captured(5).toDouble(), m.captured(6).toDouble(), m.captured(7).toDouble(),
                      m.captured(8).toDouble());
    d.stretch = !m.captured(9).isEmpty();
    // Forming the name again refuses spellings that parse but are not canonical: "089x100@..."
    // reads as 89 and comes back as "89x100@...". *drawing is written only after this test.
    if (prerenderedName(d) != name)
        return false;
    *drawing = d;
    return true;
}

QImage prerenderedFigure(const FigureDrawing& d)
{
    const QString name = prerenderedName(d);
    if (name.isEmpty())
        return {};
    const QResource stored(QStringLiteral(":/prerendered/") + name);
    if (!stored.isValid())
        return {};
    // RGB32 carries no alpha, which fits because prerenderedName refuses backgrounds that are not
    // opaque.
    QImage image = storedPicture(stored.uncompressedData(),
                                 QSize(qCeil(d.size.width() * d.dpr), qCeil(d.size.height() * d.dpr)),
                                 QImage::Format_RGB32);
    image.setDevicePixelRatio(d.dpr);
    return image;
}

void watchFigureDrawings(std::function<void(const FigureDrawing&, bool prerendered)> watch)
{
    // There is one watch at a time; a new one replaces the former.
    figureWatch() = std::move(watch);
}

QPixmap cachedFigure(const QString& file, QSize size, qreal dpr, const QColor& background, const QRectF& target)
{
    // The fields left out keep their defaults: proportions kept, and a stored picture cached once
    // taken.
    return cachedFigure(FigureDrawing{file, size, dpr, background, target});
}

QPixmap cachedFigure(const FigureDrawing& drawing)
{
    // Kept in the pixmap cache either way, so a window opened again copies
    // its figure instead of unpacking or drawing it again.
    const QString key = QStringLiteral("figure:") + drawing.file + QLatin1Char('|') + drawingParameters(drawing);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // A null image means no stored picture, and drawFigure takes over. keepPrerendered is not part
    // of the key, so requests that differ only in it share one cache entry.
    QImage made = prerenderedFigure(drawing);
    const bool prerendered = !made.isNull();
    pixmap = prerendered ? QPixmap::fromImage(std::move(made)) : drawFigure(drawing);
    if (figureWatch())
        figureWatch()(drawing, prerendered);
    if (!prerendered || drawing.keepPrerendered)
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPoint placeWithin(const QRect& frame, const QRect& available)
{
    auto axis = [](int start, int length, int areaStart, int areaLength) {
        // Tested first because std::clamp needs its lower bound not above its upper one.
        if (length >= areaLength)
            return areaStart;
        // A frame 300 wide at 900 in an area from 0 to 1024 is clamped to 0..724 and lands at 724.
        return std::clamp(start, areaStart, areaStart + areaLength - length);
    };
    return {axis(frame.x(), frame.width(), available.x(), available.width()),
            axis(frame.y(), frame.height(), available.y(), available.height())};
}

namespace {

QMargins frameMargins(const QWidget* window)
{
    // The differences of the two rectangles are the border widths; all are 0 while the window has
    // no frame.
    const QRect inner = window->geometry(), outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

void keepOnScreen(QWidget* window)
{
    // A window not shown yet has no frame of its own: it will get the frame
    // the window manager gives the windows already shown.
    QMargins margins = frameMargins(window);
    // Stops at the first window that yields a real frame; with none, the margins stay 0 and the
    // bare geometry is placed.
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (!margins.isNull())
            break;
        if (shown != window && shown->isVisible())
            margins = frameMargins(shown);
    }
    const QRect frame = window->geometry().marginsAdded(margins);
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    // screenAt gives null when the frame's centre lies on no screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint place = placeWithin(frame, screen->availableGeometry());
    // For a top-level window move() sets the frame's corner, not the contents', so the frame
    // position can be passed on unchanged.
    if (place != frame.topLeft())
        window->move(place);
}

QFont namedFont(const QString& family, int pixelHeight, bool bold)
{
    QFont f(family);
    // A pixel size, unlike a point size, does not vary with the screen's resolution setting.
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

// The length is passed along, so a zero byte inside the string does not end it.
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString qs(const char* s) { return QString::fromUtf8(s); }

QString displayLabel(const std::string& stored)
{
    QString t = qs(stored);
    // Pairs go first; replacing single '\r' first would turn one "\r\n" into two breaks.
    // "A\r\nB\r\n" ends as "A\nB".
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    while (t.endsWith('\n'))
        t.chop(1);
    return t;
}

QString assetPath(const std::string& relative) { return QStringLiteral(":/") + qs(relative); }

// An empty name would otherwise ask about the resource root itself.
bool assetExists(const std::string& relative) { return !relative.empty() && QFile::exists(assetPath(relative)); }

}  // namespace tw::ui
