// Icons drawn from an SVG file, with the sizes the program shows at start-up
// drawn once at build time (by the same SVG icon engine) and kept as bare
// pixels in the resources, so the first frame neither renders nor decodes them.
#pragma once

#include <QIcon>
#include <QString>

namespace tw::ui {

// The icon of `svg` (":/name.svg" or ":/dir/name.svg"). A normal-mode
// pixmap of a size drawn at build time comes from ":/icons/<name>-<size>.argb"
// (stored_pixels.h);
// every other pixmap, and painting, from the SVG file as a QIcon of the file
// gives it. No sizes are offered (as for an SVG file), so the window system
// asks for its usual ones.
QIcon prerenderedIcon(const QString& svg);

}  // namespace tw::ui
