/*
 * Builds small reports and checks both results of buildReport: the rows it puts in a
 * ReportDataSource and the fresh print-settings record it leaves in the holder passed to it. The
 * holder is either the fixture's own or the program's, which must be set up before a build and
 * freed after the last. The counts of created and released records run on from test to test, so
 * checks compare them with a reading taken at the start. The remaining tests cover the order of
 * the page-setup values, the choice between print and preview, and the date text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print_settings.h"
#include "report.h"

using namespace tw;

namespace {

std::vector<std::string> texts(const ReportDataSource& s)
{
    std::vector<std::string> t;
    for (const ReportRow& r : s.rows())
        t.push_back(r.text);
    return t;
}

// A report's own holder of the print-settings record, as the program holds
// its one record.
struct HeldRecord : ::testing::Test {
    // GoogleTest constructs the fixture anew for each test, so no test sees a record left by
    // another test's report.
    PrintSettingsRecord held = makePrintSettings();
};

}  // namespace

TEST_F(HeldRecord, FiveLinesGiveEightRows)
{
    ReportDataSource s;
    const std::vector<std::string> list = {"a1", "a2", "a3", "a4", "a5"};
    buildReport(s, held, list, "斜截圆柱管", "2026年12月19日");
    EXPECT_EQ(texts(s), (std::vector<std::string>{"斜截圆柱管", "2026年12月19日", "", "a1", "a2", "a3", "a4", "a5"}));
    const auto& rows = s.rows();
    // Title: centred, Kai, bold, large; date: right; empty row lower.
    EXPECT_EQ(rows[0].rowSetting, 10);
    EXPECT_EQ(rows[0].cellSetting1, 5);
    EXPECT_EQ(rows[0].cellSetting2, 9);
    EXPECT_EQ(rows[0].cellFlag, 1);
    EXPECT_EQ(rows[0].fontName, "楷体_GB2312");
    EXPECT_EQ(rows[1].rowSetting, 10);
    EXPECT_EQ(rows[1].cellSetting1, 6);  // 4, then 6
    EXPECT_EQ(rows[1].cellSetting2, 6);
    EXPECT_EQ(rows[1].cellFlag, 0);
    EXPECT_EQ(rows[2].rowSetting, 8);
    // List line k lands at index k + 3, after the title, the date and the empty row: "a1" is
    // rows[3] and "a5" is rows[7].
    for (std::size_t i = 3; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].rowSetting, 10);
        EXPECT_EQ(rows[i].cellSetting1, 4);
        EXPECT_EQ(rows[i].cellSetting2, 6);
        EXPECT_EQ(rows[i].fontName, "");
    }
    EXPECT_FALSE(s.building());
}

TEST_F(HeldRecord, EmptyListAndRebuild)
{
    ReportDataSource s;
    buildReport(s, held, {}, "两节弯头", "d1");
    // An empty list still gives the three heading rows.
    EXPECT_EQ(texts(s), (std::vector<std::string>{"两节弯头", "d1", ""}));
    // Building again starts from nothing; the new date is used.
    buildReport(s, held, {"x"}, "两节弯头", "d2");
    buildReport(s, held, {"x"}, "两节弯头", "d3");
    EXPECT_EQ(texts(s), (std::vector<std::string>{"两节弯头", "d3", "", "x"}));
}

TEST_F(HeldRecord, EachReportReplacesTheRecord)
{
    const long releasedBefore = printSettingsReleased();
    const PrintSettings* first = held.get();
    ReportDataSource a, b;
    buildReport(a, held, {"1"}, "t", "d");
    const PrintSettings* second = held.get();
    // The first record is already released here, so its pointer is only compared, never followed.
    // The addresses are sure to differ only while both records exist together, so the new one has
    // to be made before the old one goes.
    EXPECT_NE(second, first);
    EXPECT_EQ(printSettingsReleased(), releasedBefore + 1);
    // The page setup the report writes.
    EXPECT_EQ(second->setting2, 1);
    EXPECT_EQ(second->setting1, 2);
    // setting3 and setting5 are both 200 here, so a swap of the two would not show;
    // PageSetupStoresInItsOrder tells them apart with distinct values.
    EXPECT_EQ(second->setting3, 200);
    EXPECT_EQ(second->setting5, 200);
    EXPECT_EQ(second->setting4, 150);
    EXPECT_EQ(second->setting6, 220);
    EXPECT_EQ(second->setting19, -1);
    EXPECT_EQ(second->setting18, 0);
    EXPECT_EQ(second->setting7, 6);
    EXPECT_EQ(second->setting12, 1);
    EXPECT_NE(second->setting11, nullptr);
    // The data source got the settings back.
    EXPECT_EQ(a.settings().setting7, 6);
    // A report from a second window: the holder keeps its record, the first is released.
    buildReport(b, held, {"2"}, "t", "d");
    EXPECT_NE(held.get(), second);
    // Two builds release two records: the fixture's and the one made for a. The one made for b is
    // still held.
    EXPECT_EQ(printSettingsReleased(), releasedBefore + 2);
}

TEST(PrintSettingsRecord, ProgramRecordReleasedOnceAndBalanced)
{
    const long created = printSettingsCreated();
    const long released = printSettingsReleased();
    initPrintSettings();
    ASSERT_NE(currentPrintSettings(), nullptr);
    ReportDataSource s;
    for (int i = 0; i < 3; ++i)
        buildReport(s, programPrintSettings(), {"l"}, "t", "d");
    EXPECT_EQ(printSettingsReleased() - released, 3);  // start-up's record and two reports'
    freePrintSettings();
    freePrintSettings();  // a second release does nothing
    EXPECT_EQ(currentPrintSettings(), nullptr);
    // Start-up makes one record and the three builds one each, 1 + 3 = 4. Each build releases its
    // predecessor, which gives 3, and the final free brings the releases level at 4.
    EXPECT_EQ(printSettingsCreated() - created, 4);
    EXPECT_EQ(printSettingsReleased() - released, 4);
}

TEST(PrintSettingsRecord, PageSetupStoresInItsOrder)
{
    PrintSettings p;
    // Seven distinct values show where each argument goes. The order is not numeric: the first two
    // fill setting2 then setting1, the fourth and fifth setting5 then setting4, and the last
    // setting19.
    setReportPageSetup(p, 11, 12, 13, 14, 15, 16, 17);
    EXPECT_EQ(p.setting2, 11);
    EXPECT_EQ(p.setting1, 12);
    EXPECT_EQ(p.setting3, 13);
    EXPECT_EQ(p.setting5, 14);
    EXPECT_EQ(p.setting4, 15);
    EXPECT_EQ(p.setting6, 16);
    EXPECT_EQ(p.setting19, 17);
}

TEST(Report, PrintOrPreviewPerWindowAndPage)
{
    struct Case {
        ShapeGroup group;
        int page;
        ReportAction action;
    };
    // SingleSectionPipe is the group whose answer changes with the page: page 0 previews, while
    // pages 1 and 6 print.
    const Case cases[] = {
        {ShapeGroup::SingleSectionPipe, 0, ReportAction::Preview},
        {ShapeGroup::SingleSectionPipe, 1, ReportAction::Print},
        {ShapeGroup::SingleSectionPipe, 6, ReportAction::Print},
        {ShapeGroup::ElbowTee, 0, ReportAction::Preview},
        {ShapeGroup::ElbowTee, 8, ReportAction::Preview},
        {ShapeGroup::PlateBendBranch, 0, ReportAction::Preview},
        {ShapeGroup::PlateBendBranch, 14, ReportAction::Preview},
        {ShapeGroup::PlateMember, 0, ReportAction::Print},
        {ShapeGroup::PlateMember, 14, ReportAction::Print},
        {ShapeGroup::CylinderConeBendBranch, 0, ReportAction::Print},
        {ShapeGroup::SerpentinePipe, 2, ReportAction::Print},
        {ShapeGroup::FlatCurvedCombination, 5, ReportAction::Print},
        {ShapeGroup::FlatCurvedIntersection, 0, ReportAction::Print},
        {ShapeGroup::RoundToRectangle, 0, ReportAction::Print},
        {ShapeGroup::RoundToRound, 9, ReportAction::Print},
        {ShapeGroup::NonDevelopableSurface, 0, ReportAction::Print},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reportAction(c.group, c.page), c.action) << static_cast<int>(c.group) << "/" << c.page;
    EXPECT_EQ(reportDateText(2026, 12, 19), "2026年12月19日");
    // Month and day are written without a leading zero.
    EXPECT_EQ(reportDateText(2027, 1, 5), "2027年1月5日");
}
