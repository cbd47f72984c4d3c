/*
 * Builds the printed report as rows of text with numeric settings, and holds the print settings
 * that go with them. buildReport drives a whole build: it clears the source, appends rows, sets
 * formats and texts, then passes the print settings out as a record, edits that record and hands
 * it back. The range setters share one helper that skips rows that do not exist, so a row has to
 * be appended before anything is set on it. Two free functions supply the date text and the choice
 * between preview and print.
 */
#include "report.h"

#include <cstring>

namespace tw {

void ReportDataSource::reset(int rows, int columns)
{
    // Replaces the old rows with default ones, so no text or format of an earlier build survives.
    // A negative count gives an empty source.
    rows_.assign(static_cast<std::size_t>(rows > 0 ? rows : 0), ReportRow{});
    (void)columns;  // one column, whatever the call asks
}

void ReportDataSource::appendRows(int count)
{
    // A zero or negative count adds nothing.
    for (int i = 0; i < count; ++i)
        rows_.emplace_back();
}

template <class F>
void ReportDataSource::forRows(int row, int count, F f)
{
    // Rows outside 1..rowCount() are skipped silently: with two rows, row 0 and count 3 touch rows
    // 1 and 2.
    for (int r = row; r < row + count; ++r)
        if (r >= 1 && r <= rowCount())
            f(rows_[static_cast<std::size_t>(r - 1)]);
}

void ReportDataSource::setRowSetting(int row, int count, int value)
{
    forRows(row, count, [value](ReportRow& r) { r.rowSetting = value; });
}

void ReportDataSource::setCellSetting1(int row, int column, int rowCount, int columnCount, int value)
{
    // Cells exist in column 1 alone, so a range starting at another column changes nothing, and a
    // width above 1 adds nothing.
    if (column == 1 && columnCount >= 1)
        forRows(row, rowCount, [value](ReportRow& r) { r.cellSetting1 = value; });
}

void ReportDataSource::setCellSetting2(int row, int column, int rowCount, int columnCount, int value)
{
    if (column == 1 && columnCount >= 1)
        forRows(row, rowCount, [value](ReportRow& r) { r.cellSetting2 = value; });
}

void ReportDataSource::setCellFlag(int row, int column, int rowCount, int columnCount, int value)
{
    if (column == 1 && columnCount >= 1)
        forRows(row, rowCount, [value](ReportRow& r) { r.cellFlag = value; });
}

void ReportDataSource::setFontName(int row, int column, int rowCount, int columnCount, const std::string& name)
{
    if (column == 1 && columnCount >= 1)
        forRows(row, rowCount, [&name](ReportRow& r) { r.fontName = name; });
}

void ReportDataSource::setText(int row, int column, const std::string& text)
{
    if (column == 1)
        forRows(row, 1, [&text](ReportRow& r) { r.text = text; });
}

PrintSettingsRecord ReportDataSource::printSettings() const
{
    PrintSettingsRecord record = makePrintSettings(settings_);
    // The record carries its own copy of the document name.
    static const char name[] = "打印报表";
    // sizeof counts the terminating zero, so the copied name stays a complete C string.
    record->setting11 = new unsigned char[sizeof name];
    std::memcpy(record->setting11, name, sizeof name);
    return record;
}

void ReportDataSource::setPrintSettings(const PrintSettings& record)
{
    settings_ = record;
    // Keeping the pointer would leave it dangling once the record is released.
    settings_.setting11 = nullptr;  // the block stays with the record
}

void buildReport(ReportDataSource& source, PrintSettingsRecord& held, const std::vector<std::string>& list,
                 const std::string& title, const std::string& dateText)
{
    source.beginBuild();
    source.reset(0, 0);
    source.appendRows(3);
    source.setGrid(1, 1);
    source.setRowSetting(1, 1, 10);
    source.setRowSetting(2, 1, 10);
    source.setRowSetting(3, 1, 8);
    source.setCellSetting1(1, 1, 1, 1, 5);
    source.setCellSetting1(2, 1, 1, 1, 4);
    // The later call wins: row 2 ends with 6.
    source.setCellSetting1(2, 1, 1, 1, 6);
    source.setFontName(1, 1, 1, 1, "楷体_GB2312");
    source.setCellSetting2(1, 1, 1, 1, 9);
    source.setCellSetting2(2, 1, 1, 1, 6);
    source.setCellFlag(1, 1, 1, 1, 1);
    source.setText(1, 1, title);
    source.setText(2, 1, dateText);
    // Row 3 stays empty.
    const int c = static_cast<int>(list.size());
    for (int i = 1; i <= c; ++i) {
        source.appendRows(1);
        source.setText(i + 3, 1, list[static_cast<std::size_t>(i - 1)]);
    }
    // With 5 lines there are 8 rows, so the count is 5 and rows 4 to 8 are set. An empty list
    // gives count 0 and changes nothing.
    source.setRowSetting(4, source.rowCount() - 3, 10);
    source.setCellSetting2(4, 1, source.rowCount() - 3, 1, 6);
    source.setCellSetting1(4, 1, source.rowCount() - 3, 1, 4);

    // The held record is released (block first) and the new one held instead.
    held = source.printSettings();
    // Edits through this reference reach the source only when setPrintSettings copies them back.
    PrintSettings& record = *held;
    setReportPageSetup(record, 1, 2, 200, 200, 150, 220, -1);
    record.setting18 = 0;
    record.setting7 = 6;
    record.setting12 = 1;
    source.setPrintSettings(record);
    source.endBuild();
}

std::string reportDateText(int year, int month, int day)
{
    // Numbers are not padded: 2026, 3, 5 gives "2026年3月5日".
    return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

ReportAction reportAction(ShapeGroup group, int page)
{
    // Only the first group looks at the page: page 0 previews, other pages print.
    switch (group) {
    case ShapeGroup::SingleSectionPipe:
        return page == 0 ? ReportAction::Preview : ReportAction::Print;
    case ShapeGroup::ElbowTee:
    case ShapeGroup::PlateBendBranch:
        return ReportAction::Preview;
    default:
        return ReportAction::Print;
    }
}

}  // namespace tw
