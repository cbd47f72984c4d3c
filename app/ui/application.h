#pragma once

#include <functional>

#include "catalogue.h"

namespace tw::ui {

class MainWindow;

// The program: resets the floating-point environment, registers every
// calculator's pages, makes the print settings record (released at exit whichever way the program ends), shows
// the main window and runs the message loop. `started`, when given, runs once
// the main window is shown (used by the tests).
int runApplication(int& argc, char** argv, const std::function<void(MainWindow&)>& started = {});

// Opens the calculation window of `group` as a modal dialog with no owner and
// returns when it is closed; a group outside 0..10 opens none.
void openCalculationWindow(int group, const NavigationState& navigation);

// Ends the whole program at once with exit code 0.
void endProgram();

}  // namespace tw::ui
