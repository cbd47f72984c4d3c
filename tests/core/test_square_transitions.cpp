// Golden lines of the oblique and reorienting square transition pages
// (group 2, pages 5-9). The expected values were worked out separately from
// the formulas, with 4-byte storage emulated at every stored result; the
// geometric checks rebuild the members from their corner points.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::PlateMember};

const std::vector<GoldenCase> kCases = {
    // Square frustum with an inclined bottom mouth: L, W, H, φ.
    {"ordinary member", 5,
     {"200", "400", "300", "60"},
     {"所求的H1=600",
      "所求的θ=71.56504872909242",
      "所求的F=507.17966",
      "所求的R=331.66248",
      "所求的a=153.92508",
      "所求的b=331.66248",
      "所求的c=527.88934",
      "所求的d=107.17965"}},
    {"φ = 0: the mouth lies on the base line, F = c = d = W and a = b", 5,
     {"200", "400", "300", "0"},
     {"所求的H1=600",
      "所求的θ=71.56504872909242",
      "所求的F=400",
      "所求的R=331.66248",
      "所求的a=331.66248",
      "所求的b=331.66248",
      "所求的c=400",
      "所求的d=400"}},
    {"W = L: H1 = inf, θ the stored π/2; the cut meets the upright side at 400·√2", 5,
     {"400", "400", "300", "45"},
     {"所求的H1=inf",
      "所求的θ=90.00000250705055",
      "所求的F=565.6854",
      "所求的R=inf",
      "所求的a=100",
      "所求的b=300",
      "所求的c=565.6854",
      "所求的d=400.00003"}},
    {"W = L and H = 0: 0 ÷ 0, every line still listed", 5,
     {"300", "300", "0", "30"},
     {"所求的H1=nan",
      "所求的θ=nan",
      "所求的F=nan",
      "所求的R=nan",
      "所求的a=nan",
      "所求的b=0",
      "所求的c=nan",
      "所求的d=nan"}},

    // Rectangular prism with an inclined top mouth: L, W, H1, H2, t.
    {"ordinary member", 6,
     {"400", "300", "200", "300", "6"},
     {"所求的a=388",
      "所求的b=288",
      "所求的c=201.5",
      "所求的d=298.5",
      "所求的θ=14.036243650452487",
      "所求的e=200"}},
    {"H1 = H2, t = 0: a = L, b = W, c = e = H1, d = H2", 6,
     {"400", "300", "250", "250", "0"},
     {"所求的a=400",
      "所求的b=300",
      "所求的c=250",
      "所求的d=250",
      "所求的θ=0",
      "所求的e=250"}},
    {"the mouth rises L over L: 45°, c and d one thickness in from the ends", 6,
     {"300", "200", "100", "400", "6"},
     {"所求的a=288",
      "所求的b=188",
      "所求的c=106",
      "所求的d=394",
      "所求的θ=45.00000125352528",
      "所求的e=100"}},
    {"H1 above H2: θ negative", 6,
     {"400", "300", "300", "200", "6"},
     {"所求的a=388",
      "所求的b=288",
      "所求的c=298.5",
      "所求的d=201.5",
      "所求的θ=-14.036243650452487",
      "所求的e=300"}},
    {"L = 0: θ is the stored π/2, whose tangent is -2.3e7", 6,
     {"0", "300", "200", "300", "6"},
     {"所求的a=-12",
      "所求的b=288",
      "所求的c=-137263792",
      "所求的d=137264288",
      "所求的θ=90.00000250705055",
      "所求的e=200"}},

    // Reorienting rectangular connector: L1, W1, L2, W2, H.
    {"ordinary member", 7,
     {"200", "400", "400", "200", "300"},
     {"所求的h1=316.22775",
      "所求的h2=316.22775"}},
    {"W1 = W2: h1 = H", 7,
     {"300", "250", "500", "250", "400"},
     {"所求的h1=400",
      "所求的h2=412.31058"}},
    {"L1 = L2: h2 = H", 7,
     {"300", "250", "300", "100", "200"},
     {"所求的h1=213.6001",
      "所求的h2=200"}},
    {"3-4-5 and 5-12-13 triangles", 7,
     {"100", "700", "2020", "100", "400"},
     {"所求的h1=500",
      "所求的h2=1040"}},
    {"the widths swapped: only the square of their difference counts", 7,
     {"100", "100", "2020", "700", "400"},
     {"所求的h1=500",
      "所求的h2=1040"}},

    // Square transition with an inclined bottom mouth: L1, L2, W, W1, H, φ.
    {"ordinary member", 8,
     {"200", "300", "400", "300", "500", "30"},
     {"所求的a1=200",
      "所求的b1=350",
      "所求的c1=519.61523",
      "所求的d1=386.387",
      "所求的a2=100",
      "所求的b2=150",
      "所求的c2=330.5978",
      "所求的d2=341.75272",
      "所求的c3=326.79492"}},
    {"φ = 0: the bottom mouth flat, c3 = H", 8,
     {"200", "300", "400", "300", "500", "0"},
     {"所求的a1=200",
      "所求的b1=304.13812",
      "所求的c1=519.61523",
      "所求的d1=540.8327",
      "所求的a2=100",
      "所求的b2=150",
      "所求的c2=502.49377",
      "所求的d2=509.90195",
      "所求的c3=500"}},
    {"φ = 90: the tangent of the near right angle, huge but finite", 8,
     {"200", "300", "400", "300", "500", "90"},
     {"所求的a1=200",
      "所求的b1=6682021724160",
      "所求的c1=519.61523",
      "所求的d1=6682021724160",
      "所求的a2=100",
      "所求的b2=150",
      "所求的c2=6682021724160",
      "所求的d2=6682021724160",
      "所求的c3=6682021724160"}},
    {"fractional halves: a1 repeats L1, a2 and b2 halve L1 and W1", 8,
     {"240.5", "100", "400", "320.25", "300", "45"},
     {"所求的a1=240.5",
      "所求的b1=146.93541",
      "所求的c1=320.49982",
      "所求的d1=204.93921",
      "所求的a2=120.25",
      "所求的b2=160.125",
      "所求的c2=300.16675",
      "所求的d2=320.8896",
      "所求的c3=297.5064"}},
    {"empty boxes: every length 0", 8,
     {"", "", "", "", "", ""},
     {"所求的a1=0", "所求的b1=0", "所求的c1=0", "所求的d1=0", "所求的a2=0",
      "所求的b2=0", "所求的c2=0", "所求的d2=0", "所求的c3=0"}},

    // Square transition with an inclined top mouth: L1, L2, H1, H2.
    {"ordinary member", 9,
     {"200", "400", "300", "500"},
     {"所求的c1=519.61523",
      "所求的d1=435.8899",
      "所求的a2=100",
      "所求的b2=200",
      "所求的c2=331.66248",
      "所求的d2=374.16574",
      "所求的c3=316.22775",
      "所求的L3=282.8427"}},
    {"H1 = H2: c1 = c2, L3 = L1", 9,
     {"200", "400", "300", "300"},
     {"所求的c1=331.66248",
      "所求的d1=435.8899",
      "所求的a2=100",
      "所求的b2=200",
      "所求的c2=331.66248",
      "所求的d2=374.16574",
      "所求的c3=316.22775",
      "所求的L3=200"}},
    {"L1 = L2 and H1 = H2: an upright square prism", 9,
     {"300", "300", "250", "250"},
     {"所求的c1=250",
      "所求的d1=390.51248",
      "所求的a2=150",
      "所求的b2=150",
      "所求的c2=250",
      "所求的d2=291.5476",
      "所求的c3=250",
      "所求的L3=300"}},
    {"top wider than bottom, H1 above H2", 9,
     {"400", "200", "600", "100"},
     {"所求的c1=173.20508",
      "所求的d1=678.233",
      "所求的a2=200",
      "所求的b2=100",
      "所求的c2=616.4414",
      "所求的d2=616.4414",
      "所求的c3=608.27625",
      "所求的L3=640.31244"}},
};

using Point = std::array<double, 3>;

double dist(const Point& p, const Point& q)
{
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

}  // namespace

TEST(SquareTransitions, GoldenLines)
{
    expectGolden(run, kCases);
}

// The frustum with the inclined bottom, rebuilt in space: base square W
// centred on the axis, apex where the lateral edges meet, and the cutting
// plane through the bottom edge at x = −W/2 rising at φ.
TEST(SquareTransitions, InclinedBottomFrustumFollowsTheGeometry)
{
    const PageRegistry& reg = PageRegistry::instance();
    const double L = 200, W = 400, H = 300;
    const double apexZ = 600;  // the edges come in (W − L)/2 = 100 per 300 of height
    for (double phi : {15.0, 30.0, 50.0}) {
        const auto lines = reg.run(2, 5, 0, {"200", "400", "300", std::to_string(phi)});
        ASSERT_EQ(lines.size(), 8u);
        // Lateral edge from the corner (W/2, W/2, 0) to the apex, met by the plane
        // z = (x + W/2)·tan φ.
        const double tp = std::tan(phi * std::acos(-1.0) / 180);
        const double s = W * tp / (apexZ + W / 2 * tp);
        const Point cut = {W / 2 * (1 - s), W / 2 * (1 - s), apexZ * s};
        const Point apex = {0, 0, apexZ};
        const Point topNear = {L / 2, L / 2, H}, topFar = {-L / 2, L / 2, H};
        const Point bottomFar = {-W / 2, W / 2, 0};
        const double F = std::hypot(cut[0] + W / 2, cut[2]);
        EXPECT_NEAR(valueOf(lines[0]), apexZ, 1e-3) << phi;
        EXPECT_NEAR(valueOf(lines[1]), std::atan(3.0) * 180 / std::acos(-1.0), 1e-5) << phi;
        EXPECT_NEAR(valueOf(lines[2]), F, 1e-3) << phi;
        EXPECT_NEAR(valueOf(lines[3]), dist(apex, topNear), 1e-3) << phi;
        EXPECT_NEAR(valueOf(lines[4]), dist(topNear, cut), 1e-3) << phi;
        EXPECT_NEAR(valueOf(lines[5]), dist(topFar, bottomFar), 1e-3) << phi;
        EXPECT_NEAR(valueOf(lines[6]), dist(bottomFar, cut), 1e-3) << phi;
        EXPECT_NEAR(valueOf(lines[7]), cut[0] * 2, 1e-3) << phi;
    }
}

// The two square transitions rebuilt from their corner points.
TEST(SquareTransitions, SquareTransitionEdgesFollowTheGeometry)
{
    const PageRegistry& reg = PageRegistry::instance();
    {
        // Inclined bottom: top square L1 at height H centred on the axis, the
        // bottom mouth from the edge of width W at x = −W/2 up at φ over L2 to
        // the edge of width W1.
        const double L1 = 180, L2 = 350, W = 420, W1 = 260, H = 480, phi = 20;
        const auto lines = reg.run(2, 8, 0, {"180", "350", "420", "260", "480", "20"});
        ASSERT_EQ(lines.size(), 9u);
        const double zt = L2 * std::tan(phi * std::acos(-1.0) / 180), xt = L2 - W / 2;
        const Point topLow = {-L1 / 2, L1 / 2, H}, topHigh = {L1 / 2, L1 / 2, H}, topMid = {L1 / 2, 0, H};
        const Point botLow = {-W / 2, W / 2, 0}, botHigh = {xt, W1 / 2, zt}, botMid = {xt, 0, zt};
        const std::vector<double> expected = {L1, dist(botLow, botHigh), dist(topLow, botLow),
                                              dist(topLow, botHigh), L1 / 2, W1 / 2,
                                              dist(topHigh, botHigh), dist(topHigh, botMid),
                                              dist(topMid, botMid)};
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(valueOf(lines[i]), expected[i], 1e-3) << lines[i];
    }
    {
        // Inclined top: bottom square L2, top square L1 in plan with its edge at
        // x = −L1/2 at the height H2 and at x = +L1/2 at H1.
        const double L1 = 220, L2 = 380, H1 = 260, H2 = 410;
        const auto lines = reg.run(2, 9, 0, {"220", "380", "260", "410"});
        ASSERT_EQ(lines.size(), 8u);
        const Point topA = {-L1 / 2, L1 / 2, H2}, topB = {L1 / 2, L1 / 2, H1}, topMid = {L1 / 2, 0, H1};
        const Point botA = {-L2 / 2, L2 / 2, 0}, botB = {L2 / 2, L2 / 2, 0}, botMid = {L2 / 2, 0, 0};
        const std::vector<double> expected = {dist(topA, botA), dist(topB, botA), L1 / 2, L2 / 2,
                                              dist(topB, botB), dist(topMid, botB), dist(topMid, botMid),
                                              dist(topA, topB)};
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(valueOf(lines[i]), expected[i], 1e-3) << lines[i];
    }
}

// The two pages captioned "斜下口方锥管" are different shapes.
TEST(SquareTransitions, SameCaptionDifferentPages)
{
    const PageRegistry& reg = PageRegistry::instance();
    EXPECT_EQ(reg.find(2, 5)->caption, "斜下口方锥管");
    EXPECT_EQ(reg.find(2, 8)->caption, "斜下口方锥管");
    const std::vector<std::string> six = {"200", "300", "400", "300", "500", "30"};
    const auto frustum = reg.run(2, 5, 0, six);
    const auto transition = reg.run(2, 8, 0, six);
    ASSERT_EQ(frustum.size(), 8u);
    ASSERT_EQ(transition.size(), 9u);
    EXPECT_EQ(frustum[0].rfind("所求的H1=", 0), 0u);
    EXPECT_EQ(transition[0].rfind("所求的a1=", 0), 0u);
}
