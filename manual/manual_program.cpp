/*
 * Brings the program up in a fixed order: floating-point state, application object, fonts,
 * translations, then window and event loop. The translators take the application as parent, so it
 * must exist first. Missing translations do not stop the start.
 */
#include "manual_program.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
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

bool installManualTranslations()
{
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The first file that loads and installs ends the search, its translator owned by the
    // application; a failed one is deleted.
    for (const char* name : {"qt_zh_CN", "qtbase_zh_CN"}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QString::fromLatin1(name), dir) && QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}

int runManual(int& argc, char** argv)
{
    resetFloatingPoint();
    QApplication app(argc, argv);
    installManualFonts();
    installManualTranslations();
    {
        // The block destroys the window before app, since no widget may outlive the QApplication.
        ManualWindow window;
        window.show();
        app.exec();
    }
    return 0;
}

}  // namespace manual
