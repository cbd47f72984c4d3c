// Serpentine pipes (group 5): golden lines and the geometry of the mitre
// ordinates. Expected lines were worked out separately from the formulas
// with 4-byte storage emulated at every stored value.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

using std::numbers::pi;

const WindowPages run{ShapeGroup::SerpentinePipe};

// The named lines of the ordinary bend D 219, L 1200, H1 800, H2 600, W1 500,
// W2 400, with the spacing line for the page's n.
Lines ordinaryBendHead(const std::string& m)
{
    return {"所求的lAB=500", "所求的lBC=1496.663", "所求的lCD=600", "所求的lAC=1700",
            "所求的lBD=1886.7963", "所求的α=52.75067794272925", "所求的β=61.15576530161461",
            "所求的E=688.0088", "所求的m=" + m, "所求的R=109.5", "所求的H=1496.663"};
}

}  // namespace

TEST(SerpentinePipes, GoldenLines)
{
    const Lines bend = {"219", "1200", "800", "600", "500", "400"};
    const std::vector<GoldenCase> cases = {
        {"bend, n 12: four points, the last at 90° as )=0", 0, join({bend, {"12"}}),
         join({ordinaryBendHead("57.334064"),
               {"所求的f(0)=83.26369", "所求的f(1)=72.10847", "所求的f(2)=41.631844", "所求的f(3)=0",
                "所求的l(0)=60.30827", "所求的l(1)=52.228493", "所求的l(2)=30.154135", "所求的l(3)=0"}})},
        {"bend, n 8: 0, 45, 90", 0, join({bend, {"8"}}),
         join({ordinaryBendHead("86.0011"),
               {"所求的f(0)=83.26369", "所求的f(1)=58.87632", "所求的f(2)=0",
                "所求的l(0)=60.30827", "所求的l(1)=42.644386", "所求的l(2)=0"}})},
        {"bend, n 10: 0, 36, 72 and no point at 90", 0, join({bend, {"10"}}),
         join({ordinaryBendHead("68.80088"),
               {"所求的f(0)=83.26369", "所求的f(1)=67.36174", "所求的f(2)=25.729895",
                "所求的l(0)=60.30827", "所求的l(1)=48.790417", "所求的l(2)=18.63628"}})},
        {"bend, n 0: m infinite, one point at the NaN angle shown as )=0", 0, join({bend, {"0"}}),
         join({ordinaryBendHead("inf"), {"所求的f(0)=0", "所求的l(0)=0"}})},
        {"bend, negative n: named lines only", 0, join({bend, {"-8"}}), ordinaryBendHead("-86.0011")},
        {"bend, n 28: the stored step puts point 7 just below 90°", 0, {"10", "4", "0", "2", "1", "3", "28"},
         {"所求的lAB=1", "所求的lBC=5", "所求的lCD=2", "所求的lAC=5.656854", "所求的lBD=5.3851647",
          "所求的α=63.434944786199644", "所求的β=44.99999783843069", "所求的E=31.415926", "所求的m=1.1219974",
          "所求的R=5", "所求的H=5",
          "所求的f(0)=2.5000005", "所求的f(1)=2.4373202", "所求的f(2)=2.2524226", "所求的f(3)=1.9545791",
          "所求的f(4)=1.5587249", "所求的f(5)=1.0847096", "所求的f(6)=0.55630255", "所求的f(7)=1.2494795e-07",
          "所求的l(0)=5.0000005", "所求的l(1)=4.87464", "所求的l(2)=4.5048447", "所求的l(3)=3.9091578",
          "所求的l(4)=3.1174493", "所求的l(5)=2.169419", "所求的l(6)=1.112605", "所求的l(7)=2.4989586e-07"}},
        {"bend, W1 0: 0/0 in the cosine rule gives α 0 and f infinite", 0,
         {"100", "300", "200", "100", "0", "50", "12"},
         {"所求的lAB=0", "所求的lBC=364.0055", "所求的lCD=100", "所求的lAC=364.0055", "所求的lBD=427.2002",
          "所求的α=0", "所求的β=61.66438216836331", "所求的E=314.15927", "所求的m=26.17994", "所求的R=50",
          "所求的H=364.0055",
          "所求的f(0)=inf", "所求的f(1)=inf", "所求的f(2)=inf", "所求的f(3)=0",
          "所求的l(0)=26.962334", "所求的l(1)=23.350065", "所求的l(2)=13.481167", "所求的l(3)=0"}},
        {"right-angle bend, n 12", 1, {"159", "", "", "12"},
         {"所求的R=79.5", "所求的E=499.51324", "所求的m=41.626102",
          "所求的f(0)=79.5", "所求的f(1)=68.84902", "所求的f(2)=39.75", "所求的f(3)=0"}},
        {"right-angle bend, n 52: the stored step puts point 13 just above 90°", 1, {"100", "1", "2", "52"},
         {"所求的R=50", "所求的E=314.15927", "所求的m=6.0415244",
          "所求的f(0)=50", "所求的f(1)=49.635445", "所求的f(2)=48.547092", "所求的f(3)=46.750813",
          "所求的f(4)=44.2728", "所求的f(5)=41.149193", "所求的f(6)=37.425537", "所求的f(7)=33.15613",
          "所求的f(8)=28.403236", "所求的f(9)=23.236156", "所求的f(10)=17.730244", "所求的f(11)=11.965781",
          "所求的f(12)=6.026832", "所求的f(13)=-2.0783498e-06"}},
        {"tee, n 16", 2, {"114", "600", "900", "", "16"},
         {"所求的L1=229.61006", "所求的L2=344.4151", "所求的R=57", "所求的E=358.14157", "所求的m=22.383848",
          "所求的f(0)=23.610172", "所求的f(1)=21.812956", "所求的f(2)=16.694914", "所求的f(3)=9.035222",
          "所求的f(4)=0",
          "所求的l(0)=137.61017", "所求的l(1)=127.13522", "所求的l(2)=97.305084", "所求的l(3)=52.661133",
          "所求的l(4)=0"}},
        {"tee, n 0", 2, {"114", "600", "900", "5", "0"},
         {"所求的L1=229.61006", "所求的L2=344.4151", "所求的R=57", "所求的E=358.14157", "所求的m=inf",
          "所求的f(0)=0", "所求的l(0)=0"}},
    };
    expectGolden(run, cases);
}

TEST(SerpentinePipes, UnusedBoxesChangeNothing)
{
    EXPECT_EQ(run(1, {"159", "", "", "12"}), run(1, {"159", "800", "abc", "12"}));
    EXPECT_EQ(run(2, {"114", "600", "900", "", "16"}), run(2, {"114", "600", "900", "1e39", "16"}));
}

// The middle piece's length and the joint angles follow from the corners
// A (0,0,0), B (W1,0,0), C = B + (W2,L,H1), D = C + (0,0,H2).
TEST(SerpentinePipes, BendGeometry)
{
    // Plane 3-4-5 offsets: BC = 5; cos ABC = -W2/BC = -0.6 so tan α = 2 and
    // f(0) = R/2; CD is square to BC (H1 = 0) so β = 45° and l(0) = R.
    const Lines a = run(0, {"10", "4", "0", "2", "1", "3", "12"});
    ASSERT_EQ(a.size(), 19u);
    EXPECT_EQ(a[1], "所求的lBC=5");
    EXPECT_EQ(a[10], "所求的H=5");
    EXPECT_NEAR(valueOf(a[5]), std::atan(2.0) * 180 / pi, 1e-5);
    EXPECT_NEAR(valueOf(a[6]), 45, 1e-5);
    EXPECT_NEAR(valueOf(a[11]), 2.5, 1e-5);
    EXPECT_NEAR(valueOf(a[15]), 5, 1e-5);

    // BC running across all three offsets: BC = sqrt(2² + 3² + 6²) = 7,
    // cos ABC = -2/7 and cos BCD = -6/7; the ordinate at point 0 is
    // R·cot(half the joint angle).
    const Lines b = run(0, {"20", "3", "6", "5", "4", "2", "8"});
    ASSERT_EQ(b.size(), 17u);
    EXPECT_EQ(b[1], "所求的lBC=7");
    const double halfB = std::acos(-2.0 / 7) / 2, halfC = std::acos(-6.0 / 7) / 2;
    EXPECT_NEAR(valueOf(b[5]), halfB * 180 / pi, 1e-5);
    EXPECT_NEAR(valueOf(b[6]), halfC * 180 / pi, 1e-5);
    EXPECT_NEAR(valueOf(b[11]), 10 / std::tan(halfB), 1e-4);
    EXPECT_NEAR(valueOf(b[12]), 10 * std::cos(pi / 4) / std::tan(halfB), 1e-4);
    EXPECT_NEAR(valueOf(b[14]), 10 / std::tan(halfC), 1e-4);
}

TEST(SerpentinePipes, RightAngleAndTeeMitres)
{
    // A right-angle turn is cut at 45°: the ordinate is R·cos(u).
    const Lines r = run(1, {"80", "", "", "12"});
    ASSERT_EQ(r.size(), 7u);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(valueOf(r[static_cast<std::size_t>(3 + k)]), 40 * std::cos(k * pi / 6), 1e-5);

    // The tee's bends turn 45° at each joint: L1 = R1·sin 22.5°, the pieces'
    // ordinate R·tan 22.5° and the branch's R / tan 22.5° at point 0.
    const Lines t = run(2, {"100", "1000", "2000", "", "8"});
    ASSERT_EQ(t.size(), 11u);
    EXPECT_NEAR(valueOf(t[0]), 382.683, 1e-3);
    EXPECT_NEAR(valueOf(t[1]), 765.367, 1e-3);
    EXPECT_NEAR(valueOf(t[5]), 50 * 0.414214, 1e-4);
    EXPECT_NEAR(valueOf(t[6]), 50 * 0.414214 * std::cos(pi / 4), 1e-4);
    EXPECT_EQ(t[7], "所求的f(2)=0");
    EXPECT_NEAR(valueOf(t[8]), 50 * 2.414214, 1e-4);
}
