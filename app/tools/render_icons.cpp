// Build step: draws SVG icons at given sizes, as the program's SVG icon
// engine draws them, into files of bare pixels the program wraps without
// decoding.
//
//   render_icons OUTDIR SIZES FILE.svg...   (SIZES like "16,32,64,128")
//
// Writes OUTDIR/<name>-<size>.argb for every file and size: size x size
// premultiplied ARGB pixels, row by row, each as a 32-bit little-endian
// number. Exits 1 when a file cannot be drawn.
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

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
            const QImage image =
                icon.pixmap(QSize(s, s), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QByteArray pixels;
            if (image.size() == QSize(s, s)) {
                for (int y = 0; y < s; ++y) {
                    const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
                    for (int x = 0; x < s; ++x) {
                        const quint32 le = qToLittleEndian(row[x]);
                        pixels.append(reinterpret_cast<const char*>(&le), sizeof le);
                    }
                }
            }
            QFile out(QStringLiteral("%1/%2-%3.argb").arg(outDir, name).arg(s));
            if (pixels.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(pixels) != pixels.size()) {
                std::fprintf(stderr, "render_icons: cannot draw %s at %d\n", qPrintable(args[i]), s);
                return 1;
            }
        }
    }
    return 0;
}
