#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "windows.h"

namespace tw::ui {

// Builds the report of one page's result list under its title and prints or
// previews it, as the window and page decide.
void printReport(QWidget* parent, const WindowSpec& window, int page, const std::string& title,
                 const std::vector<std::string>& lines);

}  // namespace tw::ui
