// Golden lines of the single-section cylinder pages (group 0, pages 0-2).
// The expected values were worked out separately from the formulas, with
// 4-byte storage emulated at every stored result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

// Feeds typed box texts to the three cylinder pages and checks the text lines they return. `run`
// fixes the shape group, and each table row gives the page, the box texts in order and the lines
// expected back. The later tests go to the page registry directly with group 0: one rebuilds the
// ellipse's polygon in double, the others compare two runs with each other or recompute a single
// line. The registry singleton is the one object they share, so each test states its full input.
const WindowPages run{ShapeGroup::SingleSectionPipe};

// Page 0 takes D, an unused height, φ, t and n, with r = (D/2 - t)/tan φ: 200, 10 and 60° give
// 90/1.732 = 51.96. It makes trunc(n/2 + 1) passes, using r below 90° and r1 above. Page 1 takes
// d1, d2, φ, an unused height and n. For n = 10 the chord across 90° occurs twice and the others
// four times, so L = 4·(65.388 + 83.335) + 2·92.705 = 780.30. Page 2 takes D, H, φ and n, with
// l(k) = sqrt(A² - (f(k) - f(k-1))²): l(2) = sqrt(52.36² - 18.30²) = 49.06.
const std::vector<GoldenCase> kCases = {
    {"ordinary member, n = 12: f(3) shows 0, f(4)..f(6) = r1·(0.5, 0.866, 1)", 0,
     {"200", "300", "45", "10", "12"},
     {"所求的L=596.9026",
      "所求的r=90",
      "所求的r1=100",
      "所求的f(0)=90",
      "所求的f(1)=77.94228",
      "所求的f(2)=45",
      "所求的f(3)=0",
      "所求的f(4)=50",
      "所求的f(5)=86.60254",
      "所求的f(6)=100"}},
    {"n = 9: five points (0, 40, 80, 120, 160), none of them 0", 0,
     {"200", "300", "45", "10", "9"},
     {"所求的L=596.9026",
      "所求的r=90",
      "所求的r1=100",
      "所求的f(0)=90",
      "所求的f(1)=68.944",
      "所求的f(2)=15.628336",
      "所求的f(3)=50",
      "所求的f(4)=93.96926"}},
    {"t = 0: r equals r1", 0,
     {"200", "", "30", "0", "12"},
     {"所求的L=628.31854",
      "所求的r=173.20508",
      "所求的r1=173.20508",
      "所求的f(0)=173.20508",
      "所求的f(1)=150",
      "所求的f(2)=86.60254",
      "所求的f(3)=0",
      "所求的f(4)=86.60254",
      "所求的f(5)=150",
      "所求的f(6)=173.20508"}},
    {"n = 28: k = 7 lies 2.9e-6 below 90 and prints r·cos u, not 0", 0,
     {"200", "", "60", "10", "28"},
     {"所求的L=596.9026",
      "所求的r=51.961525",
      "所求的r1=57.735027",
      "所求的f(0)=51.961525",
      "所求的f(1)=50.65874",
      "所求的f(2)=46.815716",
      "所求的f(3)=40.625156",
      "所求的f(4)=32.397484",
      "所求的f(5)=22.545263",
      "所求的f(6)=11.56253",
      "所求的f(7)=2.5969937e-06",
      "所求的f(8)=12.847249",
      "所求的f(9)=25.050285",
      "所求的f(10)=35.997196",
      "所求的f(11)=45.13906",
      "所求的f(12)=52.01746",
      "所求的f(13)=56.287487",
      "所求的f(14)=57.735027"}},
    {"n = 52: k = 13 lies above 90 (prints -r1·cos u); k = 26 lies above 180 and gets no line", 0,
     {"200", "", "60", "10", "52"},
     {"所求的L=596.9026",
      "所求的r=51.961525",
      "所求的r1=57.735027",
      "所求的f(0)=51.961525",
      "所求的f(1)=51.58267",
      "所求的f(2)=50.45162",
      "所求的f(3)=48.58487",
      "所求的f(4)=46.009644",
      "所求的f(5)=42.763496",
      "所求的f(6)=38.89376",
      "所求的f(7)=34.456863",
      "所求的f(8)=29.51751",
      "所求的f(9)=24.147724",
      "所求的f(10)=18.42581",
      "所求的f(11)=12.435205",
      "所求的f(12)=6.2632675",
      "所求的f(13)=2.3998716e-06",
      "所求的f(14)=6.9591913",
      "所求的f(15)=13.816899",
      "所求的f(16)=20.473125",
      "所求的f(17)=26.830809",
      "所求的f(18)=32.797237",
      "所求的f(19)=38.285408",
      "所求的f(20)=43.21529",
      "所求的f(21)=47.515",
      "所求的f(22)=51.12183",
      "所求的f(23)=53.98319",
      "所求的f(24)=56.057354",
      "所求的f(25)=57.314075"}},
    {"n = 0: one pass at the NaN angle, which lies within the 90° test", 0,
     {"200", "", "45", "10", "0"},
     {"所求的L=596.9026",
      "所求的r=90",
      "所求的r1=100",
      "所求的f(0)=0"}},
    {"negative n: no point lines", 0,
     {"200", "", "45", "10", "-4"},
     {"所求的L=596.9026",
      "所求的r=90",
      "所求的r1=100"}},
    {"ordinary member, n = 12: three chords, L = 4 Σ, f(3) as the fixed ')=0'", 1,
     {"300", "200", "45", "", "12"},
     {"所求的l(0)=53.887447",
      "所求的l(1)=65.98617",
      "所求的l(2)=76.18722",
      "所求的L=784.2432861328125",
      "所求的f(0)=150",
      "所求的f(1)=129.90381",
      "所求的f(2)=75",
      "所求的f(3)=0"}},
    {"n = 10: the quarter's two chords of 36° and the chord across 90° (72° to 108°); "
     "L the perimeter of all ten; three f lines and no ')=0'", 1,
     {"300", "200", "60", "", "10"},
     {"所求的l(0)=65.38801",
      "所求的l(1)=83.334625",
      "所求的l(2)=92.7051",
      "所求的L=780.3007354736328",
      "所求的f(0)=86.60254",
      "所求的f(1)=70.06293",
      "所求的f(2)=26.761658"}},
    {"n = 18: l(4) is the chord from 80° to 100°, L the perimeter of the 18 chords", 1,
     {"400", "200", "45", "300", "18"},
     {"所求的l(0)=36.26647",
      "所求的l(1)=45.94299",
      "所求的l(2)=57.70214",
      "所求的l(3)=66.34239",
      "所求的l(4)=69.459274",
      "所求的L=963.9345245361328",
      "所求的f(0)=200",
      "所求的f(1)=187.93852",
      "所求的f(2)=153.2089",
      "所求的f(3)=100",
      "所求的f(4)=34.729637"}},
    {"the same member with n = 12: whole quarters, L = 4 Σ as before", 1,
     {"400", "200", "45", "300", "12"},
     {"所求的l(0)=56.727135",
      "所求的l(1)=81.84577",
      "所求的l(2)=100.89347",
      "所求的L=957.865478515625",
      "所求的f(0)=200",
      "所求的f(1)=173.20508",
      "所求的f(2)=100",
      "所求的f(3)=0"}},
    {"n = 2: the one chord is the major axis, and L runs it there and back", 1,
     {"400", "200", "45", "", "2"},
     {"所求的l(0)=400",
      "所求的L=800",
      "所求的f(0)=200"}},
    {"fractional n = 12.5: four chords of 28.8°, L the twelve chords", 1,
     {"300", "200", "45", "", "12.5"},
     {"所求的l(0)=51.62477",
      "所求的l(1)=62.633442",
      "所求的l(2)=72.60101",
      "所求的l(3)=73.87572",
      "所求的L=760.0780754089355",
      "所求的f(0)=150",
      "所求的f(1)=131.44601",
      "所求的f(2)=80.37402",
      "所求的f(3)=9.418584"}},
    {"n = 28: k = 7 misses 90 and prints its f value", 1,
     {"300", "200", "60", "", "28"},
     {"所求的l(0)=22.567661",
      "所求的l(1)=23.870817",
      "所求的l(2)=26.055002",
      "所求的l(3)=28.545452",
      "所求的l(4)=30.83541",
      "所求的l(5)=32.555637",
      "所求的l(6)=33.47217",
      "所求的L=791.6085205078125",
      "所求的f(0)=86.60254",
      "所求的f(1)=84.43124",
      "所求的f(2)=78.02619",
      "所求的f(3)=67.708595",
      "所求的f(4)=53.9958",
      "所求的f(5)=37.575436",
      "所求的f(6)=19.270882",
      "所求的f(7)=4.328323e-06"}},
    {"negative n: no points, L from Σ = 0", 1,
     {"300", "200", "60", "", "-8"},
     {"所求的L=0"}},
    {"negative n, not a multiple of 4: still no points and L = 0", 1,
     {"300", "200", "60", "", "-6"},
     {"所求的L=0"}},
    {"n = -2: n/4 + 1 still gives no pass", 1,
     {"300", "200", "60", "", "-2"},
     {"所求的L=0"}},
    {"d1 = d2: chords of a circle, L close to π·d1", 1,
     {"200", "200", "45", "", "12"},
     {"所求的l(0)=51.76381",
      "所求的l(1)=51.76381",
      "所求的l(2)=51.76381",
      "所求的L=621.1657104492188",
      "所求的f(0)=100",
      "所求的f(1)=86.60254",
      "所求的f(2)=50",
      "所求的f(3)=0"}},
    {"ordinary member, n = 12: f(0) = 0 … f(6) = D·cos φ, then A, L and l(1)..l(6)", 2,
     {"200", "300", "60", "12"},
     {"所求的f(0)=0",
      "所求的f(1)=6.69873",
      "所求的f(2)=25",
      "所求的f(3)=50",
      "所求的f(4)=75",
      "所求的f(5)=93.30127",
      "所求的f(6)=100",
      "所求的A=52.35988",
      "所求的L=346.41016",
      "所求的l(1)=51.929604",
      "所求的l(2)=49.057316",
      "所求的l(3)=46.006054",
      "所求的l(4)=46.006054",
      "所求的l(5)=49.057316",
      "所求的l(6)=51.929604"}},
    {"φ = 90: tiny f values, every l equal to A", 2,
     {"200", "300", "90", "12"},
     {"所求的f(0)=0",
      "所求的f(1)=6.015003e-10",
      "所求的f(2)=2.2448297e-09",
      "所求的f(3)=4.4896593e-09",
      "所求的f(4)=6.734489e-09",
      "所求的f(5)=8.377818e-09",
      "所求的f(6)=8.979319e-09",
      "所求的A=52.35988",
      "所求的L=300",
      "所求的l(1)=52.35988",
      "所求的l(2)=52.35988",
      "所求的l(3)=52.35988",
      "所求的l(4)=52.35988",
      "所求的l(5)=52.35988",
      "所求的l(6)=52.35988"}},
    {"n = 0: one f line at the NaN angle, A infinite, no l lines", 2,
     {"200", "300", "60", "0"},
     {"所求的f(0)=nan",
      "所求的A=inf",
      "所求的L=346.41016"}},
};

}  // namespace

// The digits in the table carry the storage width as well as the value. Results held in 4 bytes
// show up to about nine digits, while L on page 1 is kept in double and shows more,
// 784.2432861328125 for the first n = 12 row. Changing the type of a stored result therefore
// changes its text even where the formula stays the same.
TEST(SingleSectionCylinders, GoldenLines)
{
    expectGolden(run, kCases);
}

// The developed length of the elliptic pipe is the perimeter of the polygon
// through its n division points, whether or not a point lies on 90°.
TEST(SingleSectionCylinders, EllipticDevelopedLengthIsThePolygonsPerimeter)
{
    // The full line list is needed here, since the number of l and f lines before and after L
    // changes with n.
    const PageRegistry& reg = PageRegistry::instance();
    // The list mixes three situations: 12, 28 and 36 are whole quarters, 10, 14, 18 and 22 are
    // even but put a chord across 90°, and the odd 5 and 9 have no division point at 180° either.
    // Four times a quarter's chords would be right for the first kind alone.
    for (const double n : {5.0, 9.0, 10.0, 12.0, 14.0, 18.0, 22.0, 28.0, 36.0}) {
        // Semi-axes of the 400 by 200 ellipse typed in below; the two must be changed together.
        const double a = 200;
        const double b = 100;
        double perimeter = 0;
        // The last pass ends at k + 1 = n, an angle of 2π, which closes the polygon on its
        // starting point.
        for (int k = 0; k < static_cast<int>(n); ++k) {
            const double t0 = 2 * 3.141592653589793 * k / n;
            const double t1 = 2 * 3.141592653589793 * (k + 1) / n;
            // Chord between neighbouring points (a·cos t, b·sin t). With n = 12 the first one is
            // hypot(200·0.13397, 100·0.5) = 56.727, the l(0) of the golden row with the same axes.
            perimeter += std::hypot(a * (std::cos(t1) - std::cos(t0)), b * (std::sin(t1) - std::sin(t0)));
        }
        // Going through int gives the text "12" rather than the "12.000000" that to_string makes
        // of a double; the values of n in the loop are whole, so nothing is lost.
        const std::string nText = std::to_string(static_cast<int>(n));
        const std::vector<std::string> lines = reg.run(0, 1, 0, {"400", "200", "45", "", nText});
        // L is looked up by its prefix because its index moves with n. The tolerance leaves room
        // for chords rounded to 4 bytes before they are summed, while the reference stays in
        // double throughout.
        EXPECT_NEAR(valueOf(lines, "所求的L="), perimeter, 1e-3) << "n = " << n;
    }
}

// Compares two runs with each other rather than with fixed text, so it holds whatever the formulas
// give, as long as the height has no influence on a line.
TEST(SingleSectionCylinders, UnusedHeightMayBeAnything)
{
    const PageRegistry& reg = PageRegistry::instance();
    // On page 0 the height is the second box; a blank and a text that is no number must give the
    // same lines.
    EXPECT_EQ(reg.run(0, 0, 0, {"200", "", "45", "10", "12"}), reg.run(0, 0, 0, {"200", "abc", "45", "10", "12"}));
    // On page 1 the height is the fourth box. 1e39 is beyond the range of a 4-byte real, so a
    // height that entered a result would show up as a difference.
    EXPECT_EQ(reg.run(0, 1, 0, {"300", "200", "45", "", "12"}), reg.run(0, 1, 0, {"300", "200", "45", "1e39", "12"}));
}

TEST(SingleSectionCylinders, FractionalAndFullWidthInput)
{
    const PageRegistry& reg = PageRegistry::instance();
    // n is not truncated here: 12.5 gives s = 28.8 and trunc(12.5/2 + 1) = 7 points.
    const auto lines = reg.run(0, 0, 0, {"200", "", "45", "10", "12.5"});
    // Three named lines plus seven points make ten; stopping here on a wrong count keeps the index
    // 4 below within range.
    ASSERT_EQ(lines.size(), 10u);
    // Index 4 is f(1), after L, r, r1 and f(0). The 90 is r = (200/2 - 10)/tan 45°, and the angle
    // is 28.8°, so the value is near 90·0.8763 = 78.87. The step and the product are each rounded
    // to Real, as the page stores them; leaving out either rounding could change the last digits
    // of the text.
    EXPECT_EQ(lines[4], "所求的f(1)=" + numberText(Real(Real(90) * std::cos(rad(Real(360 / 12.5) * 1.0)))));
    // Full-width digits read as their ASCII forms.
    EXPECT_EQ(reg.run(0, 0, 0, {"２００", "", "４５", "１０", "１２"}), reg.run(0, 0, 0, {"200", "", "45", "10", "12"}));
}
