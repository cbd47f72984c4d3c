// Equal-diameter tees, group 4 pages 7-11. Expected lines were worked out
// apart from the program, from the formulas with every named value rounded
// to 4 bytes where it is stored.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::CylinderConeBendBranch};

const std::vector<GoldenCase> kGolden = {
    // Breeches tee, n = 12: r1·cos u below 90, a 0 at 90, -r·cos u above.
    {"breeches_n12", 7, {"300", "", "", "", "6", "12"},
     {"所求的E=923.62823",
      "所求的m=76.96902",
      "所求的r=83.138435",
      "所求的r1=86.60254",
      "所求的f(0)=86.60254",
      "所求的f(1)=75",
      "所求的f(2)=43.30127",
      "所求的f(3)=0",
      "所求的f(4)=41.569218",
      "所求的f(5)=72",
      "所求的f(6)=83.138435"}},
    // n = 9: u = 0, 40, 80, 120, 160, no point at 90.
    {"breeches_n9", 7, {"300", "", "", "", "6", "9"},
     {"所求的E=923.62823",
      "所求的m=102.62536",
      "所求的r=83.138435",
      "所求的r1=86.60254",
      "所求的f(0)=86.60254",
      "所求的f(1)=66.34139",
      "所求的f(2)=15.038373",
      "所求的f(3)=41.569218",
      "所求的f(4)=78.12457"}},
    // m divides the stored E (here the double E would give another m).
    {"breeches_stored_E", 7, {"325", "", "", "", "6", "12"},
     {"所求的E=1002.168",
      "所求的m=83.514",
      "所求的r=90.355316",
      "所求的r1=93.81942",
      "所求的f(0)=93.81942",
      "所求的f(1)=81.25",
      "所求的f(2)=46.90971",
      "所求的f(3)=0",
      "所求的f(4)=45.177658",
      "所求的f(5)=78.25",
      "所求的f(6)=90.355316"}},
    // n = 0: m is infinite and the one point, at a NaN angle, is 0.
    {"breeches_n0", 7, {"300", "", "", "", "6", "0"},
     {"所求的E=923.62823",
      "所求的m=inf",
      "所求的r=83.138435",
      "所求的r1=86.60254",
      "所求的f(0)=0"}},
    {"oblique_insert_n8", 8, {"219", "", "600", "8"},
     {"所求的E=688.0088",
      "所求的m=86.0011",
      "所求的H1=160.76952",
      "所求的H=321.53903",
      "所求的f(0)=84.02231",
      "所求的f(1)=59.412743",
      "所求的f(2)=0"}},
    {"oblique_insert_n10", 8, {"219", "", "600", "10"},
     {"所求的E=688.0088",
      "所求的m=68.80088",
      "所求的H1=160.76952",
      "所求的H=321.53903",
      "所求的f(0)=84.02231",
      "所求的f(1)=67.97547",
      "所求的f(2)=25.964321"}},
    {"oblique_insert_n0", 8, {"219", "", "600", "0"},
     {"所求的E=688.0088",
      "所求的m=inf",
      "所求的H1=160.76952",
      "所求的H=321.53903",
      "所求的f(0)=0"}},
    // The l block follows the whole f block, both indexed from 0.
    {"two_way_n8", 9, {"159", "500", "8"},
     {"所求的E=499.51324",
      "所求的m=62.439156",
      "所求的H1=133.9746",
      "所求的H=267.9492",
      "所求的f(0)=137.69804",
      "所求的f(1)=97.36722",
      "所求的f(2)=0",
      "所求的l(0)=21.30196",
      "所求的l(1)=15.062761",
      "所求的l(2)=0"}},
    // A negative n lists the named lines only.
    {"two_way_negative_n", 9, {"159", "500", "-8"},
     {"所求的E=499.51324",
      "所求的m=-62.439156",
      "所求的H1=133.9746",
      "所求的H=267.9492"}},
    {"y_gusset_n8", 10, {"325", "", "973.25", "640", "8"},
     {"所求的E=1021.01764",
      "所求的m=127.627205",
      "所求的r=67.30971",
      "所求的a=333.25",
      "所求的L=471.28668",
      "所求的f(0)=67.30971",
      "所求的f(1)=47.59515",
      "所求的f(2)=0"}},
    {"y_gusset_n10", 10, {"325", "", "973.25", "640", "10"},
     {"所求的E=1021.01764",
      "所求的m=102.10176",
      "所求的r=67.30971",
      "所求的a=333.25",
      "所求的L=471.28668",
      "所求的f(0)=67.30971",
      "所求的f(1)=54.454697",
      "所求的f(2)=20.799843"}},
    {"gusset_n8", 11, {"273", "780", "520", "8"},
     {"所求的E=857.6548",
      "所求的m=107.20685",
      "所求的a=260",
      "所求的L=450.33322",
      "所求的f(0)=36.575066",
      "所求的f(1)=25.862476",
      "所求的f(2)=0"}},
    {"gusset_n10", 11, {"273", "800", "520", "10"},
     {"所求的E=857.6548",
      "所求的m=85.76548",
      "所求的a=280",
      "所求的L=484.9742",
      "所求的f(0)=36.575066",
      "所求的f(1)=29.58985",
      "所求的f(2)=11.302317"}},
};

}  // namespace

TEST(EqualDiameterTees, GoldenLines)
{
    expectGolden(run, kGolden);
}

// The step s = 360/n is held as a 4-byte real, so s·k can miss 90 by a few
// millionths: with n = 28 the point k = 7 lies just below 90 and gets a small
// ordinate, with n = 52 the point k = 13 lies just above it, so pages 8-11
// list nothing for it and the breeches tee lists -r·cos u there.
TEST(EqualDiameterTees, RightAngleMissedByTheStoredStep)
{
    struct Row {
        int item;
        std::vector<std::string> boxes;
        std::size_t count;
        std::size_t index;
        std::string line;
    };
    const std::vector<Row> rows = {
        {7, {"300", "", "", "", "6", "28"}, 19, 11, "所求的f(7)=4.3283226e-06"},
        {7, {"300", "", "", "", "6", "28"}, 19, 12, "所求的f(8)=18.500038"},
        {7, {"300", "", "", "", "6", "52"}, 30, 17, "所求的f(13)=3.455815e-06"},
        {8, {"219", "", "600", "28"}, 12, 11, "所求的f(7)=4.199365e-06"},
        {8, {"219", "", "600", "52"}, 17, 16, "所求的f(12)=10.127767"},
        {9, {"159", "500", "28"}, 20, 11, "所求的f(7)=6.882033e-06"},
        {9, {"159", "500", "28"}, 20, 19, "所求的l(7)=1.0646543e-06"},
        {9, {"159", "500", "52"}, 30, 16, "所求的f(12)=16.59766"},
        {9, {"159", "500", "52"}, 30, 29, "所求的l(12)=2.5676668"},
        {10, {"325", "", "900", "640", "28"}, 13, 12, "所求的f(7)=3.364083e-06"},
        {10, {"325", "", "900", "640", "52"}, 18, 17, "所求的f(12)=8.113286"},
        {11, {"273", "800", "520", "28"}, 12, 11, "所求的f(7)=1.8279912e-06"},
        {11, {"273", "800", "520", "52"}, 17, 16, "所求的f(12)=4.4086356"},
    };
    for (const Row& row : rows) {
        const Lines lines = run(row.item, row.boxes);
        ASSERT_EQ(lines.size(), row.count) << row.item << " n=" << row.boxes.back();
        EXPECT_EQ(lines[row.index], row.line) << row.item << " n=" << row.boxes.back();
    }
}

// r and r1 of the breeches tee follow from the 30° mitre alone: with no wall
// thickness both are the radius times tan 30°, 100/√3 for D = 200, and the
// ordinate at the point 0 is that factor itself.
TEST(EqualDiameterTees, BreechesFactorsFromTheMitre)
{
    const Lines lines = run(7, {"200", "", "", "", "0", "4"});
    ASSERT_EQ(lines.size(), 7u);
    const float expected = static_cast<float>(100 / std::sqrt(3.0));
    EXPECT_EQ(storedValueOf(lines[2]), expected);  // r
    EXPECT_EQ(storedValueOf(lines[3]), expected);  // r1
    EXPECT_EQ(storedValueOf(lines[4]), expected);  // f(0)
    EXPECT_EQ(lines[5], "所求的f(1)=0");
    EXPECT_EQ(storedValueOf(lines[6]), expected);  // f(2) = -r·cos 180°

    // A wall of t takes t off the radius of r only.
    const Lines walled = run(7, {"200", "", "", "", "10", "4"});
    EXPECT_EQ(storedValueOf(walled[2]), static_cast<float>(90 / std::sqrt(3.0)));
    EXPECT_EQ(storedValueOf(walled[3]), expected);
}

TEST(EqualDiameterTees, UnusedBoxesChangeNothing)
{
    struct Row {
        int item;
        std::vector<std::string> plain, filled;
    };
    const std::vector<Row> rows = {
        {7, {"300", "", "", "", "6", "12"}, {"300", "abc", "1e39", "-7", "6", "12"}},
        {8, {"219", "", "600", "8"}, {"219", "nan", "600", "8"}},
        {10, {"325", "", "900", "640", "8"}, {"325", "1e30", "900", "640", "8"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(run(row.item, row.plain), run(row.item, row.filled)) << row.item;
}
