// Golden lines of the rounded-corner connectors and arched bends (group 6,
// pages 0-4). Expected values were worked out separately from the formulas,
// with 4-byte storage emulated at every stored result; the geometric cases
// follow from the shape alone (3-4-5 triangles, a cone over a circle).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::FlatCurvedCombination};

const std::vector<GoldenCase> kCases = {
    // --- page 0: square connector with one conical corner ----------------
    {"corner frustum 30 → 60 over 40: generator 50, apex 100 from the bottom arc, 50 from the top arc", 0,
     {"100", "40", "30", "60", "0"},
     {"所求的a=130", "所求的b=160", "所求的c=40", "所求的R=100", "所求的R1=50", "所求的E=94.24778"}},
    {"the same with t = 2: radii at mid-thickness, R = 61·50/30, R1 = 31·50/30 = R − 50", 0,
     {"100", "40", "30", "60", "2"},
     {"所求的a=130", "所求的b=160", "所求的c=40", "所求的R=101.666664", "所求的R1=51.666664",
      "所求的E=95.81857"}},
    {"ordinary member", 0,
     {"400", "300", "100", "250", "4"},
     {"所求的a=500", "所求的b=650", "所求的c=300", "所求的R=563.48914", "所求的R1=228.07893",
      "所求的E=395.84067"}},
    {"equal corner radii: no apex, R and R1 infinite", 0,
     {"400", "300", "100", "100", "4"},
     {"所求的a=500", "所求的b=500", "所求的c=300", "所求的R=inf", "所求的R1=inf", "所求的E=160.22122"}},
    {"equal corner radii and H = 0: 0/0", 0,
     {"400", "0", "100", "100", "4"},
     {"所求的a=500", "所求的b=500", "所求的c=0", "所求的R=nan", "所求的R1=nan", "所求的E=160.22122"}},

    // --- page 1: connector rounded at both mouths ------------------------
    {"r = 0, R1 = 3, H = 4: every bottom line 5; the top mouth L/2 = 1.5 halves line 0", 1,
     {"3", "4", "0", "3"},
     {"所求的m=1.5707964", "所求的a0=5", "所求的b0=2.5", "所求的a1=5", "所求的b1=2.9154758", "所求的a2=5",
      "所求的b2=2.9154758"}},
    {"ordinary member", 1,
     {"400", "300", "50", "250"},
     {"所求的m=130.89969", "所求的a0=390.51248", "所求的b0=312.40997", "所求的a1=393.7004",
      "所求的b1=346.55447", "所求的a2=402.8902", "所求的b2=354.38733"}},
    {"H = 0 and R1 = 0: a0 = 0 and b0/a0 is 0/0", 1,
     {"400", "0", "50", "0"},
     {"所求的m=0", "所求的a0=0", "所求的b0=nan", "所求的a1=50", "所求的b1=nan", "所求的a2=25.881905",
      "所求的b2=nan"}},
    {"R1 = 0 alone: b0 infinite", 1,
     {"400", "300", "50", "0"},
     {"所求的m=0", "所求的a0=300", "所求的b0=inf", "所求的a1=304.13812", "所求的b1=inf", "所求的a2=301.11438",
      "所求的b2=inf"}},

    // --- page 2: two-piece arched bend ----------------------------------
    {"N = 6: four ordinates, k = 3 at 90° shows 0", 2,
     {"500", "100", "200", "60", "4", "6"},
     {"所求的E=320.44244", "所求的m=53.407074", "所求的L1=384.52994", "所求的L2=382.22055",
      "所求的f(0）＝57.735027", "所求的f(1）＝50", "所求的f(2）＝28.867514", "所求的f(3）＝0"}},
    {"N = 5: s = 36, three ordinates, none at 90°", 2,
     {"500", "100", "200", "60", "4", "5"},
     {"所求的E=320.44244", "所求的m=64.088486", "所求的L1=384.52994", "所求的L2=382.22055",
      "所求的f(0）＝57.735027", "所求的f(1）＝46.70862", "所求的f(2）＝17.841105"}},
    {"N = 1: one ordinate R·T", 2,
     {"500", "100", "200", "60", "4", "1"},
     {"所求的E=320.44244", "所求的m=320.44244", "所求的L1=384.52994", "所求的L2=382.22055",
      "所求的f(0）＝57.735027"}},
    {"N = 2: R·T and the 90° zero", 2,
     {"500", "100", "200", "60", "4", "2"},
     {"所求的E=320.44244", "所求的m=160.22122", "所求的L1=384.52994", "所求的L2=382.22055",
      "所求的f(0）＝57.735027", "所求的f(1）＝0"}},
    {"N = 14: the stored step misses 90° at k = 7, which shows the small cosine value", 2,
     {"500", "100", "200", "60", "4", "14"},
     {"所求的E=320.44244", "所求的m=22.888746", "所求的L1=384.52994", "所求的L2=382.22055",
      "所求的f(0）＝57.735027", "所求的f(1）＝56.28749", "所求的f(2）＝52.017464", "所求的f(3）＝45.13906",
      "所求的f(4）＝35.9972", "所求的f(5）＝25.050291", "所求的f(6）＝12.847255",
      "所求的f(7）＝2.8855486e-06"}},
    {"N = 0: m infinite, one pass at the NaN angle showing 0", 2,
     {"500", "100", "200", "60", "4", "0"},
     {"所求的E=320.44244", "所求的m=inf", "所求的L1=384.52994", "所求的L2=382.22055", "所求的f(0）＝0"}},
    {"N = -2: no ordinates", 2,
     {"500", "100", "200", "60", "4", "-2"},
     {"所求的E=320.44244", "所求的m=-160.22122", "所求的L1=384.52994", "所求的L2=382.22055"}},
    {"a = 0: straight pipe, L1 = L2 = L and every ordinate 0", 2,
     {"500", "100", "200", "0", "4", "6"},
     {"所求的E=320.44244", "所求的m=53.407074", "所求的L1=500", "所求的L2=500", "所求的f(0）＝0",
      "所求的f(1）＝0", "所求的f(2）＝0", "所求的f(3）＝0"}},

    // --- page 3: three-piece right-angle arched bend (joints at π/8) -----
    {"N = 6: L = R·tan 22.5°", 3,
     {"600", "150", "100", "6", "6"},
     {"所求的E=480.66367", "所求的m=80.11061", "所求的L=248.52814", "所求的L1=207.10678",
      "所求的L2=204.6215", "所求的f(0）＝62.132034", "所求的f(1）＝53.80792", "所求的f(2）＝31.066017",
      "所求的f(3）＝0"}},

    // --- page 4: four-piece right-angle arched bend (joints at π/12) -----
    {"N = 12: L = R·tan 15°, seven ordinates, k = 6 at 90°", 4,
     {"600", "150", "100", "6", "12"},
     {"所求的E=480.66367", "所求的m=40.055305", "所求的L=160.76952", "所求的L1=133.9746",
      "所求的L2=132.3669", "所求的f(0）＝40.19238", "所求的f(1）＝38.822857", "所求的f(2）＝34.80762",
      "所求的f(3）＝28.420303", "所求的f(4）＝20.09619", "所求的f(5）＝10.402554", "所求的f(6）＝0"}},
};

}  // namespace

TEST(RoundedCornerArched, GoldenLines)
{
    expectGolden(run, kCases);
}

// The bound z = 90/s + 1 is stored, so a step whose 4-byte value falls just
// short of the exact quotient gives one more pass than 90° needs; that pass
// lies a hair beyond 90° and lists a tiny negative ordinate.
TEST(RoundedCornerArched, PassJustBeyondNinetyDegrees)
{
    const auto three = run(3, {"600", "150", "100", "6", "26"});
    ASSERT_EQ(three.size(), 5u + 14u);
    EXPECT_EQ(three[5 + 12], "所求的f(12）＝7.489187");
    EXPECT_EQ(three.back(), "所求的f(13）＝-2.582642e-06");

    const auto four = run(4, {"600", "150", "100", "6", "52"});
    ASSERT_EQ(four.size(), 5u + 27u);
    EXPECT_EQ(four[5 + 25], "所求的f(25）＝2.4267538");
    EXPECT_EQ(four.back(), "所求的f(26）＝-1.6706764e-06");

    // N = 14 on the four-piece bend: k = 7 falls short of 90° instead.
    const auto short14 = run(4, {"600", "150", "100", "6", "14"});
    ASSERT_EQ(short14.size(), 5u + 8u);
    EXPECT_EQ(short14[5 + 6], "所求的f(6）＝8.943647");
    EXPECT_EQ(short14.back(), "所求的f(7）＝2.0087816e-06");
}

TEST(RoundedCornerArched, NegativeOrOddDivisionCounts)
{
    // N = -1: s = -180, z = 0.5, no pass.
    EXPECT_EQ(run(3, {"600", "150", "100", "6", "-1"}).size(), 5u);
    EXPECT_EQ(run(4, {"600", "150", "100", "6", "-8"}).size(), 5u);
    // Empty boxes: E = 0, m = 0/0, one ordinate at the NaN angle.
    EXPECT_EQ(run(4, {}), (std::vector<std::string>{"所求的E=0", "所求的m=nan", "所求的L=0", "所求的L1=0",
                                                     "所求的L2=0", "所求的f(0）＝0"}));
}
