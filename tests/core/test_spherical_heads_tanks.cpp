// Golden lines of the spherical head and tank pages (group 10, pages 0-2).
// The expected values were worked out separately from the formulas, with
// 4-byte storage emulated at every stored result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

// Checks the text lines of three pages for spherical and toroidal heads and tanks, first against a
// table and then through properties that hold across inputs. `run` fixes the group for the table,
// whose rows give page, box texts and expected lines. The remaining tests call the registry
// singleton with group 10 and look at the printed precision of one radius, the number of tank
// lines, and a box that must not influence the result.
const WindowPages run{ShapeGroup::NonDevelopableSurface};

// Page 0: f(k) = R·sin(k·180/n)·tan(β/2) with β = 360/n1, over trunc(n/2 + 1) points; R = 100, n =
// 6 and n1 = 8 give f1 = 100·0.5·0.41421 = 20.71. Page 1 has no division loop, so zero or negative
// counts alter values but not the number of lines. Page 2: f(k) = (D1/2 + R·sin(k·90/n))·π·β/360
// with D1 = D - 2R, over trunc(n + 1) points; 1000, 100, n = 4 and n1 = 12 give f0 = 400·0.2618 =
// 104.72 and f4 = 500·0.2618 = 130.90.
const std::vector<GoldenCase> kCases = {
    // Hemispherical head: R, n, n1.
    {"n = 6: four points at 0, 30, 60, 90 degrees; f0 = 0, f3 = R·tan(β/2)", 0,
     {"100", "6", "8"},
     {"所求的m=52.35988",
      "所求的角度β=45",
      "所求的f0=0",
      "所求的f1=20.710678",
      "所求的f2=35.87195",
      "所求的f3=41.421356"}},
    {"n = 5: trunc(3.5) = 3 points, up to 72 degrees", 0,
     {"100", "5", "8"},
     {"所求的m=62.831852",
      "所求的角度β=45",
      "所求的f0=0",
      "所求的f1=24.346863",
      "所求的f2=39.39405"}},
    {"n = 7: the step 180/7 is held as a 4-byte real (f1, f2 differ from a double step)", 0,
     {"1000", "7", "8"},
     {"所求的m=448.79895",
      "所求的角度β=45",
      "所求的f0=0",
      "所求的f1=179.72052",
      "所求的f2=323.84518",
      "所求的f3=403.82837"}},
    {"n = 0: m infinite, one point at the NaN angle", 0,
     {"100", "0", "8"},
     {"所求的m=inf",
      "所求的角度β=45",
      "所求的f0=nan"}},
    {"negative n: no point lines", 0,
     {"100", "-4", "8"},
     {"所求的m=-78.53982",
      "所求的角度β=45"}},
    {"n1 = 0: β infinite, tan of it NaN in every f", 0,
     {"100", "2", "0"},
     {"所求的m=157.07964",
      "所求的角度β=inf",
      "所求的f0=nan",
      "所求的f1=nan"}},

    // Spherical tank: D, n1, n2.
    {"ordinary tank: 15 lines, R2 = D/2, s5 = β2·D·π/720 at 90 degrees", 1,
     {"1000", "16", "20"},
     {"所求的R=500",
      "所求的r=258.81903",
      "所求的β1=22.5",
      "所求的β2=18",
      "所求的m=130.89969",
      "所求的R1=288.67514",
      "所求的R2=500",
      "所求的R3=866.0254",
      "所求的R4=1866.0254",
      "所求的l1=49.087387",
      "所求的l2=69.420044",
      "所求的l3=85.02184",
      "所求的s3=68.01748",
      "所求的s4=75.86364",
      "所求的s5=78.53982"}},
    {"second tank", 1,
     {"3000", "12", "18"},
     {"所求的R=1500",
      "所求的r=776.45715",
      "所求的β1=30",
      "所求的β2=20",
      "所求的m=392.6991",
      "所求的R1=866.0254",
      "所求的R2=1500",
      "所求的R3=2598.0762",
      "所求的R4=5598.076",
      "所求的l1=196.34955",
      "所求的l2=277.68018",
      "所求的l3=340.08737",
      "所求的s3=226.72491",
      "所求的s4=252.87878",
      "所求的s5=261.79938"}},
    {"n1 = 0 and negative n2: still 15 lines, l infinite, s negative", 1,
     {"1000", "0", "-20"},
     {"所求的R=500",
      "所求的r=258.81903",
      "所求的β1=inf",
      "所求的β2=-18",
      "所求的m=130.89969",
      "所求的R1=288.67514",
      "所求的R2=500",
      "所求的R3=866.0254",
      "所求的R4=1866.0254",
      "所求的l1=inf",
      "所求的l2=inf",
      "所求的l3=inf",
      "所求的s3=-68.01748",
      "所求的s4=-75.86364",
      "所求的s5=-78.53982"}},

    // Flat-top toroidal head: D, R, H, n, n1.
    {"n = 4: five points; f4 is half the gore's arc on the head's full circle", 2,
     {"1000", "100", "50", "4", "12"},
     {"所求的D1=800",
      "所求的m=39.26991",
      "所求的β=30",
      "所求的f0=104.71976",
      "所求的f1=114.73838",
      "所求的f2=123.231766",
      "所求的f3=128.90686",
      "所求的f4=130.89969"}},
    {"R = D/2: no flat top, f0 = 0, f6 = β·D·π/720", 2,
     {"800", "400", "", "6", "8"},
     {"所求的D1=0",
      "所求的m=104.71976",
      "所求的β=45",
      "所求的f0=0",
      "所求的f1=40.6552",
      "所求的f2=78.53982",
      "所求的f3=111.072075",
      "所求的f4=136.03496",
      "所求的f5=151.72728",
      "所求的f6=157.07964"}},
    {"n = 14: the step 90/14 is held as a 4-byte real (f3 differs from a double step)", 2,
     {"1000", "300", "", "14", "8"},
     {"所求的D1=400",
      "所求的m=33.65992",
      "所求的β=45",
      "所求的f0=78.53982",
      "所求的f1=91.73032",
      "所求的f2=104.754944",
      "所求的f3=117.4499",
      "所求的f4=129.65553",
      "所求的f5=141.21837",
      "所求的f6=151.99298",
      "所求的f7=161.84387",
      "所求的f8=170.64717",
      "所求的f9=178.29216",
      "所求的f10=184.68271",
      "所求的f11=189.73845",
      "所求的f12=193.3958",
      "所求的f13=195.60878",
      "所求的f14=196.34955"}},
    {"fractional n = 2.5: trunc(3.5) = 3 points at 0, 36, 72 degrees", 2,
     {"1000", "100", "", "2.5", "12"},
     {"所求的D1=800",
      "所求的m=62.831852",
      "所求的β=30",
      "所求的f0=104.71976",
      "所求的f1=120.10794",
      "所求的f2=129.61836"}},
    {"n = 0: m infinite, one point at the NaN angle", 2,
     {"1000", "100", "", "0", "12"},
     {"所求的D1=800",
      "所求的m=inf",
      "所求的β=30",
      "所求的f0=nan"}},
    {"n = -1: trunc(0) = 0 passes", 2,
     {"1000", "100", "", "-1", "12"},
     {"所求的D1=800",
      "所求的m=-157.07964",
      "所求的β=30"}},
};

}  // namespace

// Rows with n = 0 still expect a point line: the step is infinite, and infinity times k = 0 is a
// NaN, which passes through sin into the printed f0.
TEST(SphericalHeadsTanks, GoldenLines)
{
    expectGolden(run, kCases);
}

TEST(SphericalHeadsTanks, SphereRadiusIsADoubleExpression)
{
    // D = 0.1 is stored as the 4-byte 0.100000001…; D/2 is printed from the
    // double, not rounded back to 4 bytes.
    const auto lines = PageRegistry::instance().run(10, 1, 0, {"0.1", "16", "20"});
    // Stops before lines[0] is read if the list is empty or has the wrong length.
    ASSERT_EQ(lines.size(), 15u);
    // Halving a binary value is exact, so the width shows only in the text: printed as a double
    // the radius has all these digits, whereas a 4-byte value would print in a short form.
    EXPECT_EQ(lines[0], "所求的R=0.05000000074505806");
}

// The line count must not depend on the input, so the inputs are chosen to give infinities and
// NaNs as well as ordinary numbers.
TEST(SphericalHeadsTanks, TankAlwaysListsFifteenLines)
{
    const PageRegistry& reg = PageRegistry::instance();
    // The sets cover empty boxes, very large counts of both signs, a typed "nan" and a negative
    // zero. The temporary outer vector lives until the loop ends, so the reference `in` stays
    // valid; each set needs three texts, because the failure message reads in[0] to in[2].
    for (const std::vector<std::string>& in : std::vector<std::vector<std::string>>{
             {"", "", ""}, {"1000", "1e9", "-1e9"}, {"nan", "3", "4"}, {"-0", "0", "0"}})
        EXPECT_EQ(reg.run(10, 1, 0, in).size(), 15u) << in[0] << " " << in[1] << " " << in[2];
}

TEST(SphericalHeadsTanks, HeightOfTheToroidalHeadIsNotUsed)
{
    const PageRegistry& reg = PageRegistry::instance();
    // Box order is D, R, H, n, n1, which puts the height at index 2; the other four values stay
    // fixed throughout.
    const std::vector<std::string> base = {"1000", "100", "50", "4", "12"};
    // Blank, zero, non-numeric, beyond the 4-byte range and negative: a height that reached a
    // formula should disturb at least one of these runs.
    for (const char* h : {"", "0", "abc", "1e39", "-7"}) {
        // A fresh copy in each pass keeps `base` unchanged as the reference for the comparison.
        std::vector<std::string> v = base;
        v[2] = h;
        // Whole line lists are compared, so an added or missing line fails as well as a changed
        // number.
        EXPECT_EQ(reg.run(10, 2, 0, v), reg.run(10, 2, 0, base)) << "H = " << h;
    }
}
