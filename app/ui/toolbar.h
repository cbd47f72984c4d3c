// The main window's toolbar 工具条1, its tools menu 辅助功能, the program
// starts they make, and the service window.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QToolBar>

class QMenu;

namespace tw::ui {

class MainWindow;

// Entries from the left, separators counted: 0 "图形快选", 1 separator,
// 2 "辅助功能" (with a drop-down arrow), 3 separator, 4 "使用手册",
// 5 separator, 6 "为您服务".
class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit MainToolbar(MainWindow* window);

    // Click event of entry `index`.
    void onToolbarButton(int index);
    // Drop-down event of entry `index`.
    void onToolbarDropDown(int index);

private:
    MainWindow* window_;
};

QToolBar* buildToolbar(MainWindow* window);
QMenu* buildToolsMenu(MainWindow* window);

// The menu items' handlers.
void runCalculator();
void runPaint();
void runNotepad();

// Starts the first of `names` found on the search path, without a shell,
// without arguments and without waiting. Returns whether one was started.
bool startFirstProgram(const QStringList& names);
// The program names tried for each tools-menu item, in order.
QStringList calculatorPrograms();
QStringList paintPrograms();
QStringList editorPrograms();

// The manual program beside the main program; started directly, never
// through a shell or the search path. A missing file does nothing.
QString manualProgramPath();
bool startManual();

class ServiceWindow : public QDialog {
    Q_OBJECT
public:
    explicit ServiceWindow(QWidget* parent = nullptr);
};

// Opens the quick-select window as a modal dialog and returns when it closes.
void openQuickSelectWindow(MainWindow* main);

}  // namespace tw::ui
