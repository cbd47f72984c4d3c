// Pictures drawn when the program is built and stored in its resources: the
// pixels as 32-bit words in the machine's byte order, row after row, nothing
// else (the resource compiler may compress them). The build steps that draw
// them (app/tools) and the program that takes them share this form.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <utility>

namespace tw::ui {

// The stored form of `image` in `format` (RGB32 for an opaque picture,
// ARGB32_Premultiplied for a see-through one).
inline QByteArray storedPixels(const QImage& image, QImage::Format format)
{
    const QImage pixels = image.convertToFormat(format);
    const qsizetype row = qsizetype(pixels.width()) * 4;
    QByteArray bytes;
    bytes.reserve(row * pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);
    return bytes;
}

// The picture of `size` pixels in `format` that `bytes` store, holding the
// bytes as they are; a null image where they are not that size's.
inline QImage storedPicture(QByteArray bytes, QSize size, QImage::Format format)
{
    const qsizetype row = qsizetype(size.width()) * 4;
    if (size.isEmpty() || bytes.size() != row * size.height())
        return {};
    auto* held = new QByteArray(std::move(bytes));
    return QImage(reinterpret_cast<uchar*>(held->data()), size.width(), size.height(), row, format,
                  [](void* p) { delete static_cast<QByteArray*>(p); }, held);
}

}  // namespace tw::ui
