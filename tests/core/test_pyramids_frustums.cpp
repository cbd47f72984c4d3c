// Golden lines of the pyramid and frustum pages (group 2, pages 0-4).
// The expected values were worked out separately from the formulas, with
// 4-byte storage emulated at every stored result; the geometric checks
// below need nothing but the shape itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::PlateMember};

const std::vector<GoldenCase> kCases = {
    // Regular triangular pyramid: H, W, t.
    {"ordinary member", 0,
     {"300", "400", "6"},
     {"所求的R=230.94011",
      "所求的θ=37.589088909498706",
      "所求的H1=290.16385",
      "所求的L1=7.571878",
      "所求的L=223.36823",
      "所求的a=386.88513",
      "所求的b=366.18085"}},
    {"t = 0: H1 = H, L1 = 0, L = R = W/√3, a = W, b = √(R·R + H·H); θ = 30° seen through the stored angle", 0,
     {"300", "300", "0"},
     {"所求的R=173.20508",
      "所求的θ=30.000000835683515",
      "所求的H1=300",
      "所求的L1=0",
      "所求的L=173.20508",
      "所求的a=300",
      "所求的b=346.41016"}},
    {"H = 0: θ is the stored π/2, whose cosine is -4.4e-8, so L1 is huge and negative", 0,
     {"0", "400", "6"},
     {"所求的R=230.94011",
      "所求的θ=90.00000250705055",
      "所求的H1=-6",
      "所求的L1=-137264000",
      "所求的L=137264224",
      "所求的a=237748624",
      "所求的b=137264224"}},
    {"W = 0: θ = 0 and t ÷ sin θ is infinite", 0,
     {"300", "0", "6"},
     {"所求的R=0",
      "所求的θ=0",
      "所求的H1=-inf",
      "所求的L1=6",
      "所求的L=-6",
      "所求的a=-10.392304",
      "所求的b=inf"}},
    {"empty boxes: 0 ÷ 0 makes θ and everything after it NaN, every line still listed", 0,
     {"", "", ""},
     {"所求的R=0",
      "所求的θ=nan",
      "所求的H1=nan",
      "所求的L1=nan",
      "所求的L=nan",
      "所求的a=nan",
      "所求的b=nan"}},
    {"negative H: θ and H1 change sign, the lengths do not", 0,
     {"-300", "400", "6"},
     {"所求的R=230.94011",
      "所求的θ=-37.589088909498706",
      "所求的H1=-290.16385",
      "所求的L1=7.571878",
      "所求的L=223.36823",
      "所求的a=386.88513",
      "所求的b=366.18085"}},

    // Regular square pyramid: H, W, t; only a and b are listed.
    {"ordinary member", 1,
     {"300", "400", "6"},
     {"所求的a=385.5778",
      "所求的b=397.4445"}},
    {"t = 0: a = W, b = √(W·W/2 + H·H) = √170000", 1,
     {"300", "400", "0"},
     {"所求的a=400",
      "所求的b=412.31058"}},
    {"W = 0: θ = 0, t ÷ sin θ infinite", 1,
     {"300", "0", "6"},
     {"所求的a=-12",
      "所求的b=inf"}},
    {"H = 0: θ is the stored π/2", 1,
     {"0", "400", "6"},
     {"所求的a=274528384",
      "所求的b=194120880"}},

    // Regular hexagonal pyramid: H, W (across the flats).
    {"ordinary member: a = 300/√3, b = √(30000 + 160000)", 2,
     {"400", "300"},
     {"所求的a=173.20508",
      "所求的b=435.8899"}},
    {"W = 0: b = H", 2,
     {"400", "0"},
     {"所求的a=0",
      "所求的b=400"}},
    {"H = 0: b = a", 2,
     {"0", "300"},
     {"所求的a=173.20508",
      "所求的b=173.20508"}},

    // Square frustum: W (top), L (bottom), H, t; θ listed last, in degrees.
    {"ordinary member", 3,
     {"200", "400", "300", "6"},
     {"所求的a=388.6158",
      "所求的b=188.6158",
      "所求的c=329.94724",
      "所求的d=426.80707",
      "所求的θ=18.434948655316244"}},
    {"t = 0: a = L, b = W, c = √(100²·2 + 300²), d = √(300² + 300² + 100²)", 3,
     {"200", "400", "300", "0"},
     {"所求的a=400",
      "所求的b=200",
      "所求的c=331.66248",
      "所求的d=435.8899",
      "所求的θ=18.434948655316244"}},
    {"L = W: upright faces, θ = 0, sides reduced by 2t, c = H", 3,
     {"300", "300", "200", "5"},
     {"所求的a=290",
      "所求的b=290",
      "所求的c=200",
      "所求的d=352.2783",
      "所求的θ=0"}},
    {"(L − W)/2 = H: faces at 45°, c = 300·√3, d = √340000", 3,
     {"100", "700", "300", "0"},
     {"所求的a=700",
      "所求的b=100",
      "所求的c=519.61523",
      "所求的d=583.0952",
      "所求的θ=45.00000125352528"}},
    {"top wider than bottom: θ negative, the thickness widens the sides", 3,
     {"400", "200", "300", "6"},
     {"所求的a=188.6158",
      "所求的b=388.6158",
      "所求的c=333.3797",
      "所求的d=429.46606",
      "所求的θ=-18.434948655316244"}},
    {"H = 0: θ is the stored π/2 and the sides keep their size", 3,
     {"200", "400", "0", "6"},
     {"所求的a=400",
      "所求的b=200",
      "所求的c=141.54858",
      "所求的d=316.28467",
      "所求的θ=90.00000250705055"}},

    // Rectangular frustum: L1, W1, L2, W2, H.
    {"ordinary member", 4,
     {"200", "100", "500", "400", "300"},
     {"所求的a=335.4102",
      "所求的b=335.4102"}},
    {"3-4-5 and 5-12-13 triangles: a from the widths, b from the lengths", 4,
     {"100", "100", "2020", "700", "400"},
     {"所求的a=500",
      "所求的b=1040"}},
    {"L1 = L2 and W1 = W2: a = b = H", 4,
     {"300", "200", "300", "200", "250"},
     {"所求的a=250",
      "所求的b=250"}},
    {"H = 0: the half differences of the sides, taken as lengths", 4,
     {"300", "200", "100", "600", "0"},
     {"所求的a=200",
      "所求的b=100"}},
};

}  // namespace

TEST(PyramidsAndFrustums, GoldenLines)
{
    expectGolden(run, kCases);
}

// The lengths the program derives from the plan views agree with the
// geometry of the regular polygons and of the frustum faces.
TEST(PyramidsAndFrustums, DerivedLengthsFollowTheGeometry)
{
    const PageRegistry& reg = PageRegistry::instance();
    for (double W : {1.0, 173.0, 400.0, 2500.0}) {
        const std::string w = std::to_string(W);
        // The corners of the equilateral base lie on the circle of radius R:
        // each side is a chord seen under 120°, W = R·√3.
        const double R = valueOf(reg.run(2, 0, 0, {"100", w, "0"})[0]);
        EXPECT_NEAR(R * std::sqrt(3.0), W, W * 1e-6) << W;
        // A regular hexagon of side a measures a·√3 across its flats.
        const double a = valueOf(reg.run(2, 2, 0, {"100", w})[0]);
        EXPECT_NEAR(a * std::sqrt(3.0), W, W * 1e-6) << W;
    }
    // The lateral edge of a regular triangular pyramid from its corner and apex:
    // apex (0, 0, H), corner (R, 0, 0).
    const auto tri = reg.run(2, 0, 0, {"250", "433", "0"});
    EXPECT_NEAR(valueOf(tri[6]), std::hypot(433 / std::sqrt(3.0), 250.0), 1e-3);
    // Square frustum: the side face rises H while it comes in (L − W)/2.
    const auto fr = reg.run(2, 3, 0, {"120", "520", "346.4101615", "0"});
    EXPECT_NEAR(valueOf(fr[4]), 30.0, 1e-5);
    // Rectangular frustum: a is the slant of the faces across the width.
    const auto rect = reg.run(2, 4, 0, {"500", "100", "500", "340", "160"});
    EXPECT_NEAR(valueOf(rect[0]), 200.0, 1e-4);
    EXPECT_EQ(rect[1], "所求的b=160");
}

TEST(PyramidsAndFrustums, FullWidthAndUntrimmedInput)
{
    const PageRegistry& reg = PageRegistry::instance();
    EXPECT_EQ(reg.run(2, 3, 0, {"２００", "４００", "３００", "６"}), reg.run(2, 3, 0, {"200", "400", "300", "6"}));
    // Fractional inputs are kept as 4-byte reals, never truncated.
    EXPECT_EQ(reg.run(2, 4, 0, {"0", "0", "0", "7.5", "10"}),
              (std::vector<std::string>{"所求的a=" + numberText(Real(std::sqrt(std::pow(3.75, 2) + 100.0))),
                                        "所求的b=10"}));
}
