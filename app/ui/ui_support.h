// Small pieces the windows share: fonts, label texts, asset loading.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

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

// Resource path of an asset ("figures/g0_0.svg" -> ":/figures/g0_0.svg").
// A figure file drawn once, at `size` in device pixels (`dpr` per pixel), on
// `background` and into `target` keeping its proportions; kept in the pixmap
// cache, so a later call for the same drawing copies pixels only. The file is
// read and parsed only for that drawing. An empty or unreadable file gives
// the background alone.
QPixmap cachedFigure(const QString& file, QSize size, qreal dpr, const QColor& background, const QRectF& target);

QString assetPath(const std::string& relative);
bool assetExists(const std::string& relative);

}  // namespace tw::ui
