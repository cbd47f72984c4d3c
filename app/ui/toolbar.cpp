/*
 * Builds the toolbar and its tools menu, and carries out what their entries start. A click arrives
 * at onToolbarButton as a position in the action list, which opens a window of this program or
 * launches the manual. The tools menu hangs on the arrow of its own entry, and its items start the
 * first desktop program found in a list of candidates. Positions count separators as well, so the
 * order of the addAction and addSeparator calls and the numbers in the handlers must change
 * together.
 */
#include "toolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

#include "main_window.h"
#include "prerendered_icon.h"
#include "ui_support.h"

namespace tw::ui {

namespace {

// Gives null for a position outside the list, so callers must test the result.
QAction* entryAt(QToolBar* bar, int index)
{
    const auto list = bar->actions();
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

}  // namespace

MainToolbar::MainToolbar(MainWindow* window) : QToolBar(window), window_(window)
{
    setObjectName("工具条1");
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(24, 24));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    QAction* quick = addAction(prerenderedIcon(":/toolbar/quick_select.svg"), QStringLiteral("图形快选"));
    quick->setToolTip(QStringLiteral("打开双击构件进行计算"));
    addSeparator();
    QAction* tools = addAction(prerenderedIcon(":/toolbar/tools.svg"), QStringLiteral("辅助功能"));
    addSeparator();
    addAction(prerenderedIcon(":/toolbar/manual.svg"), QStringLiteral("使用手册"));
    addSeparator();
    addAction(prerenderedIcon(":/toolbar/service.svg"), QStringLiteral("为您服务"));

    // The positions are 0 quick select, 2 tools, 4 manual and 6 service, with separators at 1, 3
    // and 5. Each lambda copies its own i; a reference would dangle once the loop ends.
    const auto list = actions();
    for (int i = 0; i < list.size(); ++i) {
        if (list[i]->isSeparator())
            continue;
        connect(list[i], &QAction::triggered, this, [this, i] { onToolbarButton(i); });
    }
    // "辅助功能" shows a drop-down arrow; the arrow pops the tools menu up,
    // a click on the entry itself does nothing.
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(tools))) {
        button->setPopupMode(QToolButton::MenuButtonPopup);
        // The menu pointer is read once here, so the window must have its tools menu before this
        // toolbar is built; one made later would not appear under the arrow.
        button->setMenu(window_->toolsMenu());
    }
}

void MainToolbar::onToolbarButton(int index)
{
    switch (index) {
    case 0:
        window_->openQuickSelect();
        break;
    case 4:
        startManual();
        break;
    case 6: {
        // Lives on the stack because exec() returns only after the window is closed.
        ServiceWindow service;
        service.exec();
        break;
    }
    default:
        break;  // separators and "辅助功能": nothing
    }
}

void MainToolbar::onToolbarDropDown(int index)
{
    if (index != 2)
        return;
    QMenu* menu = window_->toolsMenu();
    QAction* tools = entryAt(this, 2);
    // Without a button for the entry, the menu opens at the mouse pointer instead.
    QWidget* button = tools ? widgetForAction(tools) : nullptr;
    // No position is given: the menu opens at the place the platform uses for
    // a drop-down, under the button.
    menu->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
}

QToolBar* buildToolbar(MainWindow* window) { return new MainToolbar(window); }

// The window is the menu's parent and so deletes it; it is also the context of the connections,
// which end with it.
QMenu* buildToolsMenu(MainWindow* window)
{
    auto* menu = new QMenu(QStringLiteral("辅助功能"), window);
    menu->setObjectName("辅助功能");
    QObject::connect(menu->addAction(QStringLiteral("计算器")), &QAction::triggered, window, [] { runCalculator(); });
    QObject::connect(menu->addAction(QStringLiteral("画板")), &QAction::triggered, window, [] { runPaint(); });
    QObject::connect(menu->addAction(QStringLiteral("记事本")), &QAction::triggered, window, [] { runNotepad(); });
    return menu;
}

// Tries the names in order and stops at the first that starts. A name that is not on the search
// path, or is found but fails to start, passes the turn to the next; false means none started. The
// detached program keeps running after this one exits.
bool startFirstProgram(const QStringList& names)
{
    for (const QString& name : names) {
        const QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            continue;
        if (QProcess::startDetached(path, {}))
            return true;
    }
    return false;
}

// The order is the preference: the Windows program comes first, then those of Linux desktops, so
// with both gnome-calculator and xcalc installed the former opens.
QStringList calculatorPrograms()
{
    return {"calc.exe", "gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};
}

QStringList paintPrograms() { return {"mspaint.exe", "kolourpaint", "pinta", "mtpaint", "drawing", "gimp"}; }

QStringList editorPrograms()
{
    return {"notepad.exe", "gnome-text-editor", "gedit", "kate", "kwrite", "mousepad",
            "pluma",       "xed",               "featherpad", "leafpad"};
}

// These three ignore the result, so a click shows nothing when no listed program starts.
void runCalculator() { startFirstProgram(calculatorPrograms()); }
void runPaint() { startFirstProgram(paintPrograms()); }
void runNotepad() { startFirstProgram(editorPrograms()); }

QString manualProgramPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/使用手册");
}

// Returns false without launching when the path is missing, is a directory or lacks execute
// permission. The manual runs with the program's directory as its working directory, so relative
// paths in it resolve there, wherever this program was started from.
bool startManual()
{
    const QString path = manualProgramPath();
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    return QProcess::startDetached(path, {}, QCoreApplication::applicationDirPath());
}

ServiceWindow::ServiceWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName("ServiceWindow");
    setWindowTitle(QStringLiteral("为您服务"));
    setGeometry(50, 50, 396, 270);
    setFixedSize(396, 270);
    keepOnScreen(this);
    auto* note = new QLabel(this);
    note->setAttribute(Qt::WA_TranslucentBackground);
    note->setGeometry(0, 5, 392, 230);
    // Each paragraph is one long line, so wrapping is needed to keep it within the 392 pixel
    // width; only the blank lines between paragraphs are in the text itself.
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setFont(namedFont("宋体", 14));
    note->setText(QStringLiteral(
        "    如果您在工作中遇到了本软件不能展开的复杂构件，我们可以为您有偿进行展开计算，"
        "并通过网上为您提供帮助。\n\n"
        "    收费标准：每个构件的展开计算收费50元；本软件的注册会员享受优惠，每个构件收费30元。\n\n"
        "    联系方式：本服务由本软件的经销商提供，请与您购买本软件的经销商联系，"
        "由经销商转交您的构件图纸和已知条件。"));
}

}  // namespace tw::ui
