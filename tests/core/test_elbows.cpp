// Elbow pages of the elbow-and-tee window (group 1, pages 0-3). Expected
// lines were worked out separately from the formulas, with 4-byte storage
// emulated for every stored value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::ElbowTee};

// D = 200, t = 4, n = 12 on the right-angle two-piece elbow: W = 192,
// f = 96·cos a below 90, 100·|cos a| above it.
const Lines kTwoPiece200 = {
    "展开图总长度L=615.75214",
    "所求长度为f(0)＝96",
    "所求长度为f(1)＝83.138435",
    "所求长度为f(2)＝48",
    "所求长度为f(3)＝0",
    "所求长度为f(4)＝50",
    "所求长度为f(5)＝86.60254",
    "所求长度为f(6)＝100",
};

// D = 200, t = 4, N = 4, n = 12, R = 600: joints cut at 15°, H = 600·tan 15°,
// H1 the double 2H, ordinates 96·tan 15°·cos a and negative beyond 90.
const Lines kMultiPiece200 = {
    "展开图总长度L=615.75214",
    "首尾节长度H＝160.76952",
    "中间节长度H1＝321.5390319824219",
    "所求长度为f(0)＝25.723122",
    "所求长度为f(1)＝22.276876",
    "所求长度为f(2)＝12.861561",
    "所求长度为f(3)＝0",
    "所求长度为f(4)＝-13.39746",
    "所求长度为f(5)＝-23.20508",
    "所求长度为f(6)＝-26.79492",
};

const std::vector<GoldenCase> kGolden = {
    {"two-piece right angle, ordinary", 0, {"200", "4", "12"}, kTwoPiece200},
    {"two-piece right angle, n truncated", 0, {"200", "4", "12.7"}, kTwoPiece200},
    // D and t are used from the text at double precision: (100.3 - 0.7)·π
    // gives 312.90262 where the stored 4-byte values would give 312.90265.
    {"two-piece right angle, D and t not stored", 0, {"100.3", "0.7", "4"},
     {"展开图总长度L=312.90262", "所求长度为f(0)＝49.45", "所求长度为f(1)＝0", "所求长度为f(2)＝50.15"}},
    {"two-piece right angle, odd n misses 90 and 180", 0, {"200", "4", "9"},
     {"展开图总长度L=615.75214", "所求长度为f(0)＝96", "所求长度为f(1)＝73.54027",
      "所求长度为f(2)＝16.670225", "所求长度为f(3)＝50", "所求长度为f(4)＝93.96926"}},
    // D < 2t: W = -4, the ordinates below 90 take its sign; 0·W is -0 at 90.
    {"two-piece right angle, wall thicker than the radius", 0, {"4", "4", "12"},
     {"展开图总长度L=0", "所求长度为f(0)＝-2", "所求长度为f(1)＝-1.7320508", "所求长度为f(2)＝-1",
      "所求长度为f(3)＝-0", "所求长度为f(4)＝1", "所求长度为f(5)＝1.7320508", "所求长度为f(6)＝2"}},
    {"two-piece right angle, n = 0", 0, {"200", "4", "0"}, {"展开图总长度L=615.75214"}},
    {"two-piece right angle, negative n", 0, {"200", "4", "-12"}, {"展开图总长度L=615.75214"}},

    // α = 90: tan 45° to within rounding, the same lines as the right angle.
    {"two-piece any angle, α = 90", 1, {"200", "4", "90", "12"}, kTwoPiece200},
    // α = 120 divides by tan 60°; n = 12.7 runs 12 passes at (360/12.7)·k,
    // no point on 90, the last line at about 170.1°.
    {"two-piece any angle, α = 120, n = 12.7", 1, {"200", "4", "120", "12.7"},
     {"展开图总长度L=615.75214", "所求长度为f(0)＝55.425625", "所求长度为f(1)＝48.779686",
      "所求长度为f(2)＝30.435663", "所求长度为f(3)＝4.7927227", "所求长度为f(4)＝22.916235",
      "所求长度为f(5)＝45.32924", "所求长度为f(6)＝56.871624"}},
    // α = 0: tan 0 = 0 is the divisor; 0/0 at 90.
    {"two-piece any angle, α = 0", 1, {"200", "4", "0", "12"},
     {"展开图总长度L=615.75214", "所求长度为f(0)＝inf", "所求长度为f(1)＝inf", "所求长度为f(2)＝inf",
      "所求长度为f(3)＝nan", "所求长度为f(4)＝inf", "所求长度为f(5)＝inf", "所求长度为f(6)＝inf"}},
    {"two-piece any angle, n = 0", 1, {"200", "4", "90", "0"}, {"展开图总长度L=615.75214"}},

    {"multi-piece right angle, ordinary", 2, {"200", "4", "4", "12", "600"}, kMultiPiece200},
    // N = 1: the turn is divided by zero, tan(inf) is NaN; the 90 line stays fixed text.
    {"multi-piece right angle, N = 1", 2, {"200", "4", "1", "12", "600"},
     {"展开图总长度L=615.75214", "首尾节长度H＝nan", "中间节长度H1＝nan", "所求长度为f(0)＝nan",
      "所求长度为f(1)＝nan", "所求长度为f(2)＝nan", "所求长度为f(3)＝0", "所求长度为f(4)＝nan",
      "所求长度为f(5)＝nan", "所求长度为f(6)＝nan"}},
    {"multi-piece right angle, negative n", 2, {"200", "4", "4", "-12", "600"},
     {"展开图总长度L=615.75214", "首尾节长度H＝160.76952", "中间节长度H1＝321.5390319824219"}},

    // Θ = 90: 90·π/180 is the constant π/2, so exactly the right-angle lines.
    {"multi-piece any angle, Θ = 90", 3, {"200", "4", "4", "12", "600", "90"}, kMultiPiece200},
    // Θ = 60.9 is taken as 60; N = 5 cuts each joint at 7.5°.
    {"multi-piece any angle, Θ = 60.9, N = 5", 3, {"200", "4", "5", "12", "600", "60.9"},
     {"展开图总长度L=615.75214", "首尾节长度H＝78.9915", "中间节长度H1＝157.98300170898438",
      "所求长度为f(0)＝12.638639", "所求长度为f(1)＝10.945383", "所求长度为f(2)＝6.3193197",
      "所求长度为f(3)＝0", "所求长度为f(4)＝-6.582625", "所求长度为f(5)＝-11.401441",
      "所求长度为f(6)＝-13.16525"}},
};

}  // namespace

TEST(Elbows, GoldenLines)
{
    expectGolden(run, kGolden);
}

// With a whole n the quotient 360/n is taken in double and only the product
// is stored, so the points meant for 90 and 180 land on them exactly.
TEST(Elbows, DivisionPointsOnNinetyAndOneEighty)
{
    {
        // n = 28: 28 passes, lines for k = 0 … 14, the 90 line at k = 7.
        const Lines l = run(0, {"200", "4", "28"});
        ASSERT_EQ(l.size(), 16u);
        EXPECT_EQ(l[7], "所求长度为f(6)＝21.362003");
        EXPECT_EQ(l[8], "所求长度为f(7)＝0");
        EXPECT_EQ(l[9], "所求长度为f(8)＝22.252089");
        EXPECT_EQ(l[15], "所求长度为f(14)＝100");
    }
    {
        const Lines l = run(2, {"200", "4", "4", "28", "600"});
        ASSERT_EQ(l.size(), 18u);
        EXPECT_EQ(l[9], "所求长度为f(6)＝5.723932");
        EXPECT_EQ(l[10], "所求长度为f(7)＝0");
        EXPECT_EQ(l[11], "所求长度为f(8)＝-5.962429");
        EXPECT_EQ(l[17], "所求长度为f(14)＝-26.79492");
    }
    {
        // n = 52: the 90 line at k = 13, the 180 line at k = 26.
        const Lines l = run(3, {"200", "4", "4", "52", "600", "90"});
        ASSERT_EQ(l.size(), 30u);
        EXPECT_EQ(l[15], "所求长度为f(12)＝3.1005814");
        EXPECT_EQ(l[16], "所求长度为f(13)＝0");
        EXPECT_EQ(l[17], "所求长度为f(14)＝-3.2297723");
        EXPECT_EQ(l[29], "所求长度为f(26)＝-26.79492");
    }
}
