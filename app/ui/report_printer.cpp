#include "report_printer.h"

namespace tw::ui {

void printReport(QWidget*, const WindowSpec&, int, const std::string&, const std::vector<std::string>&)
{
}

}  // namespace tw::ui
