#include "ui_support.h"

#include <QFile>
#include <QStringList>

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
