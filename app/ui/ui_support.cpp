#include "ui_support.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QMargins>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtMath>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

namespace tw::ui {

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

bool installQtTranslations()
{
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qt_zh_CN gathers the module catalogues; qtbase_zh_CN holds the widgets' own.
    for (const char* name : {"qt_zh_CN", "qtbase_zh_CN"}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QString::fromLatin1(name), dir) && QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}

QPixmap cachedFigure(const QString& file, QSize size, qreal dpr, const QColor& background, const QRectF& target)
{
    const QString key = QStringLiteral("figure:%1:%2x%3@%4:%5:%6,%7,%8,%9")
                            .arg(file)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(dpr)
                            .arg(background.rgba())
                            .arg(target.x())
                            .arg(target.y())
                            .arg(target.width())
                            .arg(target.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(background);
    if (!file.isEmpty()) {
        QPainter p(&pixmap);
        QSvgRenderer renderer(file);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        if (renderer.isValid())
            renderer.render(&p, target);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPoint placeWithin(const QRect& frame, const QRect& available)
{
    auto axis = [](int start, int length, int areaStart, int areaLength) {
        if (length >= areaLength)
            return areaStart;
        return std::clamp(start, areaStart, areaStart + areaLength - length);
    };
    return {axis(frame.x(), frame.width(), available.x(), available.width()),
            axis(frame.y(), frame.height(), available.y(), available.height())};
}

namespace {

QMargins frameMargins(const QWidget* window)
{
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
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (!margins.isNull())
            break;
        if (shown != window && shown->isVisible())
            margins = frameMargins(shown);
    }
    const QRect frame = window->geometry().marginsAdded(margins);
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint place = placeWithin(frame, screen->availableGeometry());
    if (place != frame.topLeft())
        window->move(place);
}

QFont namedFont(const QString& family, int pixelHeight, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString qs(const char* s) { return QString::fromUtf8(s); }

QString displayLabel(const std::string& stored)
{
    QString t = qs(stored);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    while (t.endsWith('\n'))
        t.chop(1);
    return t;
}

QString assetPath(const std::string& relative) { return QStringLiteral(":/") + qs(relative); }

bool assetExists(const std::string& relative) { return !relative.empty() && QFile::exists(assetPath(relative)); }

}  // namespace tw::ui
