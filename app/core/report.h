// The printed result report: a one-column data source of text rows with the
// settings the report applies to ranges of rows and cells, the routine that
// fills it from a page's result list, and the choice between print and
// preview per window and page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue.h"
#include "print_settings.h"

namespace tw {

// One row of the report (one cell: the report uses one column).
struct ReportRow {
    std::string text;
    int rowSetting = 0;    // row height
    int cellSetting1 = 0;  // alignment
    int cellSetting2 = 0;  // font size
    int cellFlag = 0;      // bold
    std::string fontName;  // empty: the report's body font
};

// What the numeric settings mean on paper (the same for every window):
//  * row setting        row height in units of 0.7 mm (10 -> 7 mm, 8 -> 5.6 mm)
//  * first cell setting alignment, as on the keypad's middle row:
//                       4 left, 5 centred, 6 right (vertically centred)
//  * second cell setting font size in units of 2 pt (9 -> 18 pt, 6 -> 12 pt)
//  * cell flag          1 = bold
//  * font name          the cell's face ("楷体_GB2312" -> the Kai face)
// The print-settings record:
//  * setting1  orientation: 1 landscape, 2 portrait
//  * setting2  copies
//  * setting3 / setting5  left / right margin, tenths of a millimetre
//  * setting4 / setting6  top / bottom margin, tenths of a millimetre
//  * setting7  gap in millimetres between the last row and the page-number footer
//  * setting12 1 = print "第 N 页" at the foot of each page
//  * setting18 1 = draw grid lines between rows (0: none)
//  * setting19 last page to print, -1 = to the end
class ReportDataSource {
public:
    // Opens and closes a build; settings and texts change only inside one.
    void beginBuild() { building_ = true; }
    void endBuild() { building_ = false; }
    bool building() const { return building_; }

    // Empties the source and sets its size (rows, columns).
    void reset(int rows, int columns);
    void appendRows(int count);
    // The grid call of the build; the report is always one column of rows,
    // so nothing on paper depends on it.
    void setGrid(int /*rows*/, int /*columns*/) {}

    // Ranges are 1-based: `count` rows from `row` (cells: rows x columns).
    void setRowSetting(int row, int count, int value);
    void setCellSetting1(int row, int column, int rowCount, int columnCount, int value);
    void setCellSetting2(int row, int column, int rowCount, int columnCount, int value);
    void setCellFlag(int row, int column, int rowCount, int columnCount, int value);
    void setFontName(int row, int column, int rowCount, int columnCount, const std::string& name);
    void setText(int row, int column, const std::string& text);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<ReportRow>& rows() const { return rows_; }

    // Hands out the source's current print settings as a new record, owned
    // by the caller from then on.
    PrintSettingsRecord printSettings() const;
    // Takes a record back: the source copies its settings.
    void setPrintSettings(const PrintSettings& record);
    const PrintSettings& settings() const { return settings_; }

private:
    template <class F>
    void forRows(int row, int count, F f);

    std::vector<ReportRow> rows_;
    bool building_ = false;
    PrintSettings settings_{2, 1, 200, 150, 200, 220, 6, 0, 0, 0, nullptr, 1, 0, 0, 0, 0, 0, 0, -1};
};

// Fills `source` from one result list under one title: title row, date row,
// an empty row, then one row per line; applies the page setup through the
// print-settings record `held` (the program's record), which it replaces by
// the record the source hands out.
void buildReport(ReportDataSource& source, PrintSettingsRecord& held, const std::vector<std::string>& list,
                 const std::string& title, const std::string& dateText);

// The date row's text, e.g. "2026年12月19日".
std::string reportDateText(int year, int month, int day);

enum class ReportAction { Preview, Print };
// Print or preview for page `page` of the window of `group`.
ReportAction reportAction(ShapeGroup group, int page);

}  // namespace tw
