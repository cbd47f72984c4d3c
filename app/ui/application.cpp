#include "application.h"

#include <QApplication>
#include <QIcon>
#include <cfenv>
#include <cstdlib>

#include "calculation_window.h"
#include "calculators/pages.h"
#include "main_window.h"
#include "prerendered_icon.h"
#include "print_settings.h"
#include "registry.h"
#include "ui_support.h"

namespace tw::ui {

int runApplication(int& argc, char** argv, const std::function<void(MainWindow&)>& started)
{
    // Round to nearest, every floating-point exception masked: a zero
    // divisor gives an infinity and an invalid operation a NaN.
    std::fesetenv(FE_DFL_ENV);
    PageRegistry::setUp(registerAllCalculators);
    initPrintSettings();
    static bool releaseArranged = false;
    if (!releaseArranged) {
        std::atexit(freePrintSettings);
        releaseArranged = true;
    }

    QApplication app(argc, argv);
    installFontSubstitutions();
    installQtTranslations();
    QApplication::setWindowIcon(prerenderedIcon(QStringLiteral(":/tarnwick.svg")));
    {
        MainWindow window;
        window.show();
        if (started)
            started(window);
        app.exec();
    }
    return 0;
}

void openCalculationWindow(int group, const NavigationState& navigation)
{
    if (group < 0 || group >= GROUP_COUNT)
        return;
    CalculationWindow window(static_cast<ShapeGroup>(group), navigation);
    window.exec();
}

void endProgram()
{
    // Leaves every running event loop (the dialogs' and the main one); the
    // program then returns 0 from its entry and the print settings record is
    // released by the exit handler.
    QCoreApplication::exit(0);
}

}  // namespace tw::ui
