// Gusset tees, group 4 pages 12-14. Expected lines were worked out apart
// from the program, from the formulas with every named value rounded to 4
// bytes where it is stored; angle lines are degrees from the stored radians.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::CylinderConeBendBranch};

// n = 12 lists four points per quarter loop, the last at 90 a 0; n = 10 lists
// u = 0, 36, 72 and no 0; n = 0 one point at a NaN angle, a 0, and none of the
// trunc(n/4) loops; a zero leg divides by zero inside an arctangent (90° and
// 0°); a0 = 0 gives 0/0 in every b line; a negative n only the named lines.
const std::vector<GoldenCase> kGolden = {
    {"perp_n12", 12, {"219", "600", "350", "1000", "400", "12"},
     {"所求的E=688.0088",
      "所求的m=57.334064",
      "所求的a=200",
      "所求的b=250",
      "所求的L2=320.15622",
      "所求的θ1=38.65980985438802",
      "所求的θ2=51.34019265266252",
      "所求的r=38.410526",
      "所求的r1=52.62842",
      "所求的f(0)=38.410526",
      "所求的f(1)=33.264492",
      "所求的f(2)=19.205263",
      "所求的f(3)=0",
      "所求的l(0)=52.62842",
      "所求的l(1)=45.57755",
      "所求的l(2)=26.31421",
      "所求的l(3)=0"}},
    {"perp_n10", 12, {"219", "600", "350", "1000", "400", "10"},
     {"所求的E=688.0088",
      "所求的m=68.80088",
      "所求的a=200",
      "所求的b=250",
      "所求的L2=320.15622",
      "所求的θ1=38.65980985438802",
      "所求的θ2=51.34019265266252",
      "所求的r=38.410526",
      "所求的r1=52.62842",
      "所求的f(0)=38.410526",
      "所求的f(1)=31.074768",
      "所求的f(2)=11.869505",
      "所求的l(0)=52.62842",
      "所求的l(1)=42.577286",
      "所求的l(2)=16.263077"}},
    {"perp_zero_leg_b", 12, {"219", "600", "600", "1000", "400", "8"},
     {"所求的E=688.0088",
      "所求的m=86.0011",
      "所求的a=200",
      "所求的b=0",
      "所求的L2=200",
      "所求的θ1=90.00000250705055",
      "所求的θ2=0",
      "所求的r=109.50001",
      "所求的r1=0",
      "所求的f(0)=109.50001",
      "所求的f(1)=77.4282",
      "所求的f(2)=0",
      "所求的l(0)=0",
      "所求的l(1)=0",
      "所求的l(2)=0"}},
    {"perp_n0", 12, {"219", "600", "350", "1000", "400", "0"},
     {"所求的E=688.0088",
      "所求的m=inf",
      "所求的a=200",
      "所求的b=250",
      "所求的L2=320.15622",
      "所求的θ1=38.65980985438802",
      "所求的θ2=51.34019265266252",
      "所求的r=38.410526",
      "所求的r1=52.62842",
      "所求的f(0)=0",
      "所求的l(0)=0"}},
    {"tee_n12", 13, {"219", "900", "600", "", "700", "300", "12"},
     {"所求的E=688.0088",
      "所求的m=57.334064",
      "所求的a=300",
      "所求的b=400",
      "所求的H3=500",
      "所求的θ1=53.130101781323475",
      "所求的θ2=36.86989731063249",
      "所求的r=54.75",
      "所求的r1=36.5",
      "所求的f(0)=109.5",
      "所求的f(1)=94.82978",
      "所求的f(2)=54.75",
      "所求的f(3)=0",
      "所求的g(0)=54.75",
      "所求的g(1)=47.41489",
      "所求的g(2)=27.375",
      "所求的g(3)=0",
      "所求的l(0)=36.5",
      "所求的l(1)=31.609928",
      "所求的l(2)=18.25",
      "所求的l(3)=0"}},
    {"tee_n10", 13, {"219", "900", "600", "", "700", "300", "10"},
     {"所求的E=688.0088",
      "所求的m=68.80088",
      "所求的a=300",
      "所求的b=400",
      "所求的H3=500",
      "所求的θ1=53.130101781323475",
      "所求的θ2=36.86989731063249",
      "所求的r=54.75",
      "所求的r1=36.5",
      "所求的f(0)=109.5",
      "所求的f(1)=88.587364",
      "所求的f(2)=33.83736",
      "所求的g(0)=54.75",
      "所求的g(1)=44.293682",
      "所求的g(2)=16.91868",
      "所求的l(0)=36.5",
      "所求的l(1)=29.52912",
      "所求的l(2)=11.27912"}},
    {"tee_zero_leg_a", 13, {"219", "900", "900", "", "700", "300", "8"},
     {"所求的E=688.0088",
      "所求的m=86.0011",
      "所求的a=0",
      "所求的b=400",
      "所求的H3=400",
      "所求的θ1=90.00000250705055",
      "所求的θ2=0",
      "所求的r=109.50001",
      "所求的r1=0",
      "所求的f(0)=109.5",
      "所求的f(1)=77.42819",
      "所求的f(2)=0",
      "所求的g(0)=109.50001",
      "所求的g(1)=77.4282",
      "所求的g(2)=0",
      "所求的l(0)=0",
      "所求的l(1)=0",
      "所求的l(2)=0"}},
    {"spindle_n12", 14, {"219", "800", "1200", "300", "250", "12"},
     {"所求的E=688.0088",
      "所求的m=57.334064",
      "所求的r=350",
      "所求的f(0)=350",
      "所求的f(1)=303.1089",
      "所求的f(2)=175",
      "所求的f(3)=0",
      "所求的a0=458.61804",
      "所求的a(1)=397.17487",
      "所求的a(2)=229.30902",
      "所求的a(3)=0",
      "所求的b(0)=75.14359",
      "所求的b(1)=146.2148",
      "所求的b(2)=192.6421"}},
    {"spindle_n10", 14, {"219", "800", "1200", "300", "250", "10"},
     {"所求的E=688.0088",
      "所求的m=68.80088",
      "所求的r=350",
      "所求的f(0)=350",
      "所求的f(1)=283.15594",
      "所求的f(2)=108.155945",
      "所求的a0=458.61804",
      "所求的a(1)=371.0298",
      "所求的a(2)=141.72076",
      "所求的b(0)=97.59892",
      "所求的b(1)=196.15828"}},
    // The b lines take the stored c1, c2, s1 and s2.
    {"spindle_stored_sines", 14, {"325", "650", "1000.3", "300", "200.3", "20"},
     {"所求的E=1021.01764",
      "所求的m=51.05088",
      "所求的r=299.84998",
      "所求的f(0)=299.84998",
      "所求的f(1)=285.1743",
      "所求的f(2)=242.58372",
      "所求的f(3)=176.24739",
      "所求的f(4)=92.65874",
      "所求的f(5)=0",
      "所求的a0=232.42476",
      "所求的a(1)=221.04909",
      "所求的a(2)=188.03558",
      "所求的a(3)=136.61584",
      "所求的a(4)=71.823204",
      "所求的a(5)=0",
      "所求的b(0)=52.99419",
      "所求的b(1)=66.84071",
      "所求的b(2)=84.57234",
      "所求的b(3)=99.18305",
      "所求的b(4)=107.22209"}},
    {"spindle_n0", 14, {"219", "800", "1200", "300", "250", "0"},
     {"所求的E=688.0088",
      "所求的m=inf",
      "所求的r=350",
      "所求的f(0)=0",
      "所求的a0=458.61804"}},
    {"spindle_a0_zero", 14, {"200", "300", "600", "200", "200", "12"},
     {"所求的E=628.31854",
      "所求的m=52.35988",
      "所求的r=100",
      "所求的f(0)=100",
      "所求的f(1)=86.60254",
      "所求的f(2)=50",
      "所求的f(3)=0",
      "所求的a0=0",
      "所求的a(1)=0",
      "所求的a(2)=0",
      "所求的a(3)=0",
      "所求的b(0)=nan",
      "所求的b(1)=nan",
      "所求的b(2)=nan"}},
    {"spindle_neg", 14, {"219", "800", "1200", "300", "250", "-4"},
     {"所求的E=688.0088",
      "所求的m=-172.0022",
      "所求的r=350",
      "所求的a0=458.61804"}},
};

}  // namespace

TEST(GussetTees, GoldenLines)
{
    expectGolden(run, kGolden);
}

// Equal legs make both joint angles 45° (to the 4-byte storage of atan 1)
// and r = r1; the two angles of a right triangle add up to 90°.
TEST(GussetTees, JointAnglesOfTheGussetTriangle)
{
    const Lines perp = run(12, {"219", "500", "300", "", "400", "12"});  // a = b = 200
    const Lines tee = run(13, {"219", "900", "500", "", "700", "300", "12"});  // a = b = 400
    for (const Lines* lines : {&perp, &tee}) {
        ASSERT_GE(lines->size(), 9u);
        EXPECT_EQ((*lines)[5].substr((*lines)[5].find('=')), (*lines)[6].substr((*lines)[6].find('=')));
        EXPECT_NEAR(valueOf((*lines)[5]), 45, 2e-6);
        EXPECT_EQ(valueOf((*lines)[7]), valueOf((*lines)[8]));  // r = r1
        EXPECT_NEAR(valueOf((*lines)[7]), 219 * std::tan(std::atan(1.0) / 2) / 2, 1e-4);
    }
    EXPECT_EQ(perp[4], "所求的L2=282.8427");
    EXPECT_EQ(tee[4], "所求的H3=565.6854");

    const std::vector<std::vector<std::string>> legs = {
        {"219", "600", "350", "", "400", "8"},   // a = 200, b = 250
        {"219", "1200", "10", "", "30", "8"},    // a = 15, b = 1190
        {"219", "75.5", "0", "", "2000", "8"},   // a = 1000, b = 75.5
    };
    for (const auto& boxes : legs) {
        const Lines lines = run(12, boxes);
        EXPECT_NEAR(valueOf(lines[5]) + valueOf(lines[6]), 90, 1e-5) << boxes[1];
    }
    const Lines t = run(13, {"219", "900", "600", "", "700", "300", "8"});
    EXPECT_NEAR(valueOf(t[5]) + valueOf(t[6]), 90, 1e-5);
}

// With s held as a 4-byte real, n = 52 puts k = 13 just above 90: the
// trunc(n/4 + 1) loops list k = 0 .. 12 only, and the a loop of the spindle
// gusset a(1) .. a(12); its b loop still lists all 13 intervals.
TEST(GussetTees, RightAngleMissedByTheStoredStep)
{
    const Lines perp = run(12, {"219", "600", "350", "1000", "400", "52"});
    ASSERT_EQ(perp.size(), 9u + 13 + 13);
    EXPECT_EQ(perp[9 + 12], "所求的f(12)=4.6298757");
    EXPECT_EQ(perp.back(), "所求的l(12)=6.343653");

    const Lines tee = run(13, {"219", "900", "600", "", "700", "300", "52"});
    ASSERT_EQ(tee.size(), 9u + 3 * 13);
    EXPECT_EQ(tee.back(), "所求的l(12)=4.3995876");

    const Lines spindle = run(14, {"219", "800", "1200", "300", "250", "52"});
    ASSERT_EQ(spindle.size(), 3u + 13 + 1 + 12 + 13);
    EXPECT_EQ(spindle[15], "所求的f(12)=42.187824");
    EXPECT_EQ(spindle[16], "所求的a0=458.61804");
    EXPECT_EQ(spindle[17], "所求的a(1)=455.2742");
    EXPECT_EQ(spindle[28], "所求的a(12)=55.280277");
    EXPECT_EQ(spindle[29], "所求的b(0)=13.492703");
    EXPECT_EQ(spindle[41], "所求的b(12)=46.312904");
}

// The spindle gusset runs from the vertical pipe's wall to the horizontal
// pipe's top: with L = 1000 and L1 = 200 its foot lies 300 from the vertical
// axis (r), 200 out from the wall of D = 200, and 200 down from the joint
// (H - H1 - D/2 = 400 - 100 - 100), so a0 = 200·√2. The b lines are chords
// of the spindle's edge, an ellipse of half-axes (a0 + √2·D)/2 and D/2.
TEST(GussetTees, SpindleGussetFromTheLayout)
{
    const Lines lines = run(14, {"200", "400", "1000", "100", "200", "8"});
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[2], "所求的r=300");
    EXPECT_EQ(lines[3], "所求的f(0)=300");
    EXPECT_EQ(static_cast<float>(valueOf(lines[6])), static_cast<float>(200 * std::sqrt(2.0)));  // a0
    EXPECT_EQ(lines[7], "所求的a(1)=200");  // a0·cos 45°
    EXPECT_EQ(lines[8], "所求的a(2)=0");
    const double A = (200 * std::sqrt(2.0) + std::sqrt(2.0) * 200) / 2, B = 100;
    const double c = std::cos(std::atan(1.0)), s = std::sin(std::atan(1.0));
    EXPECT_NEAR(valueOf(lines[9]), std::hypot(A * (1 - c), B * s), 1e-3);  // b(0), 0° to 45°
    EXPECT_NEAR(valueOf(lines[10]), std::hypot(A * c, B * (1 - s)), 1e-3);  // b(1), 45° to 90°
}

TEST(GussetTees, UnusedBoxesChangeNothing)
{
    EXPECT_EQ(run(12, {"219", "600", "350", "", "400", "12"}),
              run(12, {"219", "600", "350", "1e39", "400", "12"}));
    EXPECT_EQ(run(13, {"219", "900", "600", "", "700", "300", "12"}),
              run(13, {"219", "900", "600", "abc", "700", "300", "12"}));
}
