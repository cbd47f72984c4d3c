// Small pieces the windows share: fonts, label texts, asset loading.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace tw::ui {

// Maps the font names the texts use ("华文仿宋", "宋体", "楷体_GB2312") to
// the Chinese faces installed with the program.
void installFontSubstitutions();

// Loads Qt's own Chinese texts (standard buttons, print and preview
// dialogs) into the running application; false when they are not installed.
bool installQtTranslations();

// Where a window whose frame is `frame` stands within a screen's free area
// `available`: its own place where it fits; otherwise moved along each axis
// just enough to fit, or to the area's top left edge where it is larger.
QPoint placeWithin(const QRect& frame, const QRect& available);
// Moves a top-level window by placeWithin on the screen it stands on, its
// frame included (before it is shown, the frame of the windows shown).
void keepOnScreen(QWidget* window);

// A font by the program's name with a character height in pixels.
QFont namedFont(const QString& family, int pixelHeight, bool bold = false);

QString qs(const std::string& s);
QString qs(const char* s);

// A stored label as it shows: a trailing line break does not show, an inner
// one breaks the label.
QString displayLabel(const std::string& stored);

// A figure drawing as the windows ask for it: the figure file drawn at
// `size` in device-independent pixels (`dpr` device pixels per pixel), on
// `background`, into `target`, keeping the figure's proportions (or, with
// `stretch`, filling the target in both directions).
struct FigureDrawing {
    QString file;
    QSize size;
    qreal dpr = 1;
    QColor background;
    QRectF target;
    bool stretch = false;
    // Whether a drawing made in advance is kept in the pixmap cache once
    // taken (a drawing made at run time always is): false for a picture that
    // is seldom drawn again, where unpacking it again is cheaper than the
    // room it would hold.
    bool keepPrerendered = true;
};

// A figure drawing. One made when the program was built (a figure of the
// program's own, at a size the windows ask for on a usual screen) is taken
// as it is; any other is drawn now (drawFigure), the file read and parsed
// only for that drawing. Either is kept in the pixmap cache, so a later call
// for the same drawing copies pixels only. An empty or unreadable file gives
// the background alone.
QPixmap cachedFigure(const QString& file, QSize size, qreal dpr, const QColor& background, const QRectF& target);
QPixmap cachedFigure(const FigureDrawing& drawing);

// The drawing made now from the figure file, nothing kept.
QPixmap drawFigure(const FigureDrawing& drawing);
// Where a drawing made in advance is stored, relative to the drawings' root
// (":/prerendered/"); empty for a file that is not one of the program's own.
QString prerenderedName(const FigureDrawing& drawing);
// The drawing a name of prerenderedName stands for; false for any other name.
bool drawingOfPrerenderedName(const QString& name, FigureDrawing* drawing);
// The drawing made in advance; a null image when there is none.
QImage prerenderedFigure(const FigureDrawing& drawing);
// Called with every drawing cachedFigure makes or takes (not those it finds
// in the pixmap cache), and whether it took it from the drawings made in
// advance. An empty function stops the calls.
void watchFigureDrawings(std::function<void(const FigureDrawing&, bool prerendered)> watch);

// Resource path of an asset ("figures/g0_0.svg" -> ":/figures/g0_0.svg").
QString assetPath(const std::string& relative);
bool assetExists(const std::string& relative);

}  // namespace tw::ui
