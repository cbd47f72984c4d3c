// Start-up of the manual program 使用手册.
#pragma once

namespace manual {

// Round to nearest with every floating-point exception masked.
void resetFloatingPoint();

// Maps the font names the window asks for onto the installed Chinese faces.
void installManualFonts();

// Loads Qt's own Chinese texts (the text boxes' context menus and any
// standard dialog); false when they are not installed.
bool installManualTranslations();

// The program entry: no command line is read; returns the exit code 0.
int runManual(int& argc, char** argv);

}  // namespace manual
