#include "manual_program.h"

#include <QApplication>
#include <QFont>
#include <QStringList>
#include <cfenv>

#include "manual_window.h"

namespace manual {

void resetFloatingPoint()
{
    std::fesetenv(FE_DFL_ENV);
}

void installManualFonts()
{
    // Song for 宋体 and, lacking a FangSong face, for 华文仿宋 too; Kai for
    // 楷体_GB2312; the Hei face covers anything the others lack.
    const QStringList song = {"AR PL SungtiL GB", "WenQuanYi Micro Hei"};
    const QStringList kai = {"AR PL KaitiM GB", "AR PL SungtiL GB", "WenQuanYi Micro Hei"};
    QFont::insertSubstitutions("宋体", song);
    QFont::insertSubstitutions("华文仿宋", song);
    QFont::insertSubstitutions("楷体_GB2312", kai);
}

int runManual(int& argc, char** argv)
{
    resetFloatingPoint();
    QApplication app(argc, argv);
    installManualFonts();
    {
        ManualWindow window;
        window.show();
        app.exec();
    }
    return 0;
}

}  // namespace manual
