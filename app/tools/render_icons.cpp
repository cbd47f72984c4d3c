// Build step: draws SVG icons at given sizes, as the program's SVG icon
// engine draws them, into files of bare pixels the program wraps without
// decoding.
//
//   render_icons OUTDIR SIZES FILE.svg...   (SIZES like "16,32,64,128")
//
// Writes OUTDIR/<name>-<size>.argb for every file and size: size x size
// premultiplied ARGB pixels in the stored form of stored_pixels.h. Exits 1
// when a file cannot be drawn.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

#include "stored_pixels.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render_icons OUTDIR SIZES FILE.svg...\n");
        return 1;
    }
    const QString outDir = args[1];
    QDir().mkpath(outDir);
    QList<int> sizes;
    for (const QString& s : args[2].split(u',', Qt::SkipEmptyParts))
        sizes << s.toInt();
    for (int i = 3; i < args.size(); ++i) {
        const QIcon icon(args[i]);
        const QString name = QFileInfo(args[i]).completeBaseName();
        for (int s : sizes) {
            const QImage image = icon.pixmap(QSize(s, s), 1.0).toImage();
            const QByteArray pixels = image.size() == QSize(s, s)
                                          ? tw::ui::storedPixels(image, QImage::Format_ARGB32_Premultiplied)
                                          : QByteArray();
            QFile out(QStringLiteral("%1/%2-%3.argb").arg(outDir, name).arg(s));
            if (pixels.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(pixels) != pixels.size()) {
                std::fprintf(stderr, "render_icons: cannot draw %s at %d\n", qPrintable(args[i]), s);
                return 1;
            }
        }
    }
    return 0;
}
