/*
 * Serves an icon's pixmaps from stored pixels where the resources hold them, and from the SVG file
 * otherwise. A request goes through pixmap(), which tries the stored square of that width first;
 * paint() joins the same path after converting its rectangle to device pixels. The QIcon behind
 * the fallback is built on first need and then kept, so an icon whose requests are all met from
 * storage never opens its SVG.
 */
#include "prerendered_icon.h"

#include "stored_pixels.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>

namespace tw::ui {

namespace {

class PrerenderedIconEngine : public QIconEngine {
public:
    // The stem keeps only the base name: ":/toolbar/tools.svg" gives ":/icons/tools", so SVG files
    // of the same name in different directories would share stored pixels.
    explicit PrerenderedIconEngine(const QString& svg)
        : svg_(svg), stem_(QStringLiteral(":/icons/") + QFileInfo(svg).completeBaseName())
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal && state == QIcon::Off) {
            QPixmap drawn;
            if (prerendered(size, &drawn))
                return drawn;
        }
        // The ratio 1.0 keeps `size` in device pixels; without it QIcon would scale by the
        // application's own ratio.
        return svgIcon().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // A drawn size is the SVG engine's own size for that request.
        QPixmap drawn;
        if (prerendered(size, &drawn))
            return drawn.size();
        return svgIcon().actualSize(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // At a ratio of 2, a 24 by 24 rectangle asks for 48 by 48 pixels and stays sharp.
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }
    QString key() const override { return QStringLiteral("prerendered"); }
    QIconEngine* clone() const override { return new PrerenderedIconEngine(svg_); }

private:
    // The pixels drawn at build time for a square size, as the SVG engine
    // gives them (premultiplied ARGB, stored uncompressed).
    bool prerendered(const QSize& size, QPixmap* out) const
    {
        const int s = size.width();
        if (s != size.height() || s <= 0 || s > 1024)
            return false;
        const QResource pixels(QStringLiteral("%1-%2.argb").arg(stem_).arg(s));
        if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression)
            return false;
        // A 24 pixel square must hold exactly 24 * 24 * 4 = 2304 bytes; any other length gives a
        // null image and the SVG is used.
        QImage image = storedPicture(pixels.uncompressedData(), size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return false;
        *out = QPixmap::fromImage(std::move(image));
        return true;
    }

    // The SVG file's icon, made only when a size was not drawn beforehand.
    QIcon& svgIcon()
    {
        if (svgIcon_.isNull())
            svgIcon_ = QIcon(svg_);
        return svgIcon_;
    }

    QString svg_;
    QString stem_;
    QIcon svgIcon_;
};

}  // namespace

QIcon prerenderedIcon(const QString& svg) { return QIcon(new PrerenderedIconEngine(svg)); }

}  // namespace tw::ui
