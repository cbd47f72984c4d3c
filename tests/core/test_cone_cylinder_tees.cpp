// Cone and cylinder tees (group 4 pages 17-19): golden lines.
// Expected lines come from a separate calculation of the formulas with every
// stored value rounded to 4 bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

// Bound to the group once, so each call below gives just the page's item number and the texts of
// its input boxes.
const WindowPages run{ShapeGroup::CylinderConeBendBranch};

// Copies the lines that hold the given text anywhere, in their printed order, and gives an empty
// list when none does. Searching for an index with both brackets, such as "(4)", picks one point
// across all quantities and can't catch "(14)".
Lines containing(const Lines& lines, std::string_view part)
{
    Lines out;
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos)
            out.push_back(l);
    return out;
}

// The division count is left out of these three members: it is the last box on each page, and
// with() appends it.
const Lines kTee = {"200", "100", "150", "300"};             // D, d, H, H1
const Lines kBreeches = {"400", "200", "60", "300"};         // D, d, β, H
const Lines kBranch = {"200", "100", "50", "40", "0"};       // D, H, H1, d, L: a 45° cone

// Takes the list by value, so the shared members above stay unchanged and each test gets its own
// copy with the division count at the end.
Lines with(Lines v, const std::string& n)
{
    v.push_back(n);
    return v;
}

}  // namespace

// --- Cone through a cylinder -------------------------------------------------------

TEST(PerpendicularConeCylinderTee, TwelveDivisionsEndInWholeZerosAtNinety)
{
    // u = 0, 30, 60, 90: β(3), b(3) and a(0) are the whole number 0, f(3) is
    // (H − R)/sin σ, and the side-view angle ends in ")`=".
    const Lines expected = {
        "所求的R=100",
        "所求的r=50",
        "所求的φ(0)=80.53767699669787",
        "所求的φ(1)=81.78678882233467",
        "所求的φ(2)=85.2363553721807",
        "所求的φ(3)=90.00000250705055",
        "所求的φ(0)`=90.00000250705055",
        "所求的φ(1)`=85.2363553721807",
        "所求的φ(2)`=81.78678882233467",
        "所求的φ(3)`=80.53767699669787",
        "所求的γ(0)=75.72367770726525",
        "所求的γ(1)=77.62637716478842",
        "所求的γ(2)=82.84417723796375",
        "所求的γ(3)=90.00000250705055",
        "所求的β(0)=23.738645187496097",
        "所求的β(1)=20.586833904336117",
        "所求的β(2)=11.919467281314777",
        "所求的β(3)=0",
        "所求的a(0)=0",
        "所求的a(1)=20.301182",
        "所求的a(2)=35.773186",
        "所求的a(3)=41.66667",
        "所求的b(0)=41.43175",
        "所求的b(1)=35.930805",
        "所求的b(2)=20.803394",
        "所求的b(3)=0",
        "所求的f(0)=59.267216",
        "所求的f(1)=57.163757",
        "所求的f(2)=52.875427",
        "所求的f(3)=50.68969",
        "所求的R0=304.13812",
        "所求的θ=59.183636",
        "所求的S=300.37756",
        "所求的m=26.17994",
    };
    // Some values can be checked by hand. At u = 90 the cone has dropped H − R = 50 of its height
    // 300, so a(3) = 50·250/300 = 41.66667. b is the arc R·β with β in radians: 100·0.4143175 =
    // 41.43175 for point 0. The 90.0000025 is π/2 rounded to 4 bytes, slightly upwards, and then
    // turned into degrees.
    EXPECT_EQ(run(17, with(kTee, "12")), expected);
}

// The step is 36, so the points lie at 0, 36 and 72, and the next, at 108, is past the quarter
// circle. Unlike with twelve divisions, 90 − u is not itself a point here, so the φ(k)` values are
// not the φ(k) values in reverse order.
TEST(PerpendicularConeCylinderTee, TenDivisionsHaveNoPointAtNinety)
{
    const Lines expected = {
        "所求的R=100",
        "所求的r=50",
        "所求的φ(0)=80.53767699669787",
        "所求的φ(1)=82.32077301166153",
        "所求的φ(2)=87.05171037059526",
        "所求的φ(0)`=90.00000250705055",
        "所求的φ(1)`=84.40491644449129",
        "所求的φ(2)`=80.99301155772979",
        "所求的γ(0)=75.72367770726525",
        "所求的γ(1)=78.43729137402137",
        "所求的γ(2)=85.57511909464468",
        "所求的β(0)=23.738645187496097",
        "所求的β(1)=19.24193550577632",
        "所求的β(2)=7.373170426219287",
        "所求的a(0)=0",
        "所求的a(1)=23.943783",
        "所求的a(2)=39.496304",
        "所求的b(0)=41.43175",
        "所求的b(1)=33.58351",
        "所求的b(2)=12.86861",
        "所求的f(0)=59.267216",
        "所求的f(1)=56.353283",
        "所求的f(2)=51.527973",
        "所求的R0=304.13812",
        "所求的θ=59.183636",
        "所求的S=300.37756",
        "所求的m=31.415926",
    };
    EXPECT_EQ(run(17, with(kTee, "10")), expected);
}

TEST(PerpendicularConeCylinderTee, FourByteStepMissesNinety)
{
    // s = 360/n held as a 4-byte real: with n = 28 the last point lies just
    // below 90 (the below-90 forms, f from the huge tan φ); with n = 52 just
    // above it (β and b in degrees, and no f line for that point).
    struct Case {
        const char* n;
        const char* index;
        Lines lines;
    };
    // Both tiny β values are what is left of 180 − φ − γ when each angle is the rounded
    // 90.0000025: −2·2.507e-6 = −5.014e-6 degrees. b is the same angle as an arc on R = 100,
    // −8.75e-6. An exact 90 would print whole zeros for both instead, so these lines show which
    // case the point took.
    const Case cases[] = {
        {"28", "(7)", {
              "所求的φ(7)=90.00000250705055",
              "所求的φ(7)`=80.53767699669787",
              "所求的γ(7)=90.00000250705055",
              "所求的β(7)=-5.014101199926879e-06",
              "所求的a(7)=41.66667",
              "所求的b(7)=-8.751257e-06",
              "所求的f(7)=-260.9251",
        }},
        {"52", "(13)", {
              "所求的φ(13)=90.00000250705055",
              "所求的φ(13)`=80.53767699669787",
              "所求的γ(13)=90.00000250705055",
              "所求的β(13)=-5.014101199926879e-06",
              "所求的a(13)=41.66667",
              "所求的b(13)=-8.751257e-06",
        }},
    };
    // The bracketed index selects every line of the one point, the φ(k)` line included, and leaves
    // out its neighbours.
    for (const Case& c : cases)
        EXPECT_EQ(containing(run(17, with(kTee, c.n)), c.index), c.lines) << c.n;
    // Thirteen f lines are points 0 to 12. Point 13 lies just above 90 and has its other lines,
    // but no f.
    EXPECT_EQ(containing(run(17, with(kTee, "52")), "所求的f(").size(), 13u);
}

TEST(PerpendicularConeCylinderTee, ZeroAndNegativeDivisions)
{
    // n = 0: one point at the NaN angle, which lies at 0 and at 90.
    const Lines zero = {
        "所求的R=100",
        "所求的r=50",
        "所求的φ(0)=nan",
        "所求的φ(0)`=nan",
        "所求的γ(0)=0",
        "所求的β(0)=0",
        "所求的a(0)=0",
        "所求的b(0)=0",
        "所求的f(0)=50.68969",
        "所求的R0=304.13812",
        "所求的θ=59.183636",
        "所求的S=300.37756",
        "所求的m=inf",
    };
    // The step 360/0 is infinite and 0·∞ is NaN. φ carries the NaN through, while γ, β, a and b
    // take their whole zeros and f its value at 90, the same 50.68969 as f(3) of twelve divisions.
    EXPECT_EQ(run(17, with(kTee, "0")), zero);
    const Lines negative = {
        "所求的R=100",
        "所求的r=50",
        "所求的R0=304.13812",
        "所求的θ=59.183636",
        "所求的S=300.37756",
        "所求的m=-78.53982",
    };
    // A negative count leaves just the named lines. Of these only m depends on n: π·100/−4 =
    // −78.53982.
    EXPECT_EQ(run(17, with(kTee, "-4")), negative);
}

// --- Breeches of two oblique cones ------------------------------------------------

TEST(EllipticConeBreechesTee, TwelveDivisions)
{
    // γ(6) and e(3) are the whole number 0; f runs k = 0..3 (g − e − l), then
    // on with k = 4, 5, 6 (g − l).
    const Lines expected = {
        "所求的R=200",
        "所求的r=100",
        "所求的m=104.71976",
        "所求的H1=600",
        "所求的L=346.41016",
        "所求的L1=173.20508",
        "所求的φ(0)=47.67638697420917",
        "所求的φ(1)=49.10660468078863",
        "所求的φ(2)=53.35012949525255",
        "所求的φ(3)=60.00000167136703",
        "所求的φ(4)=67.6728449398819",
        "所求的φ(5)=73.89788617979862",
        "所求的φ(6)=76.28684729491641",
        "所求的γ(0)=0",
        "所求的γ(1)=10.893394429257468",
        "所求的γ(2)=21.20602299601403",
        "所求的γ(3)=30.000000835683515",
        "所求的γ(4)=35.1039109195402",
        "所求的γ(5)=30.000000835683515",
        "所求的γ(6)=0",
        "所求的g(0)=811.5196",
        "所求的g(1)=800",
        "所求的g(2)=767.6471",
        "所求的g(3)=721.1102",
        "所求的g(4)=671.35535",
        "所求的g(5)=632.4555",
        "所求的g(6)=617.605",
        "所求的l(0)=405.7598",
        "所求的l(1)=400",
        "所求的l(2)=383.82355",
        "所求的l(3)=360.5551",
        "所求的l(4)=335.67767",
        "所求的l(5)=316.22775",
        "所求的l(6)=308.8025",
        "所求的e(0)=297.0368",
        "所求的e(1)=266.66666",
        "所求的e(2)=171.96004",
        "所求的e(3)=0",
        "所求的f(0)=108.72299",
        "所求的f(1)=133.33334",
        "所求的f(2)=211.86351",
        "所求的f(3)=360.5551",
        "所求的f(4)=335.67767",
        "所求的f(5)=316.22775",
        "所求的f(6)=308.8025",
    };
    // Point 0 shows how the lengths combine. The apex height is H1 = 600 and the plan distance L +
    // R = 546.41, so g(0) = √(600² + 546.41²) = 811.52. l(0) is half of that, as r is half of R,
    // and f(0) = 811.5196 − 297.0368 − 405.7598 = 108.723. From point 3 on, e takes nothing off,
    // so f is g − l.
    EXPECT_EQ(run(18, with(kBreeches, "12")), expected);
}

// With a step of 36 the e lines cover 0, 36 and 72. f uses e for those three points, then goes on
// with g − l for 108 and 144, and there is no f line for the point at 180.
TEST(EllipticConeBreechesTee, TenDivisionsStopTheFLinesAt144)
{
    const Lines lines = run(18, with(kBreeches, "10"));
    Lines ef;
    // A result of 0 from rfind with start position 0 means the line begins with the text, so only
    // the e and f lines are kept, in printed order.
    for (const std::string& l : lines)
        if (l.rfind("所求的e(", 0) == 0 || l.rfind("所求的f(", 0) == 0)
            ef.push_back(l);
    const Lines expected = {
        "所求的e(0)=297.0368",
        "所求的e(1)=253.12471",
        "所求的e(2)=113.58191",
        "所求的f(0)=108.72299",
        "所求的f(1)=144.3991",
        "所求的f(2)=261.5243",
        "所求的f(3)=345.39157",
        "所求的f(4)=319.335",
    };
    EXPECT_EQ(ef, expected);
}

TEST(EllipticConeBreechesTee, FourByteStepMissesNinetyAndOneEighty)
{
    // n = 28: points 7 and 14 lie just off 90 and 180, so e(7) and γ(14) are
    // values, not whole zeros, and f(7) takes e(7) off.
    const Lines lines = run(18, with(kBreeches, "28"));
    // Collects two points at once. The lines stay grouped by quantity as the page prints them, so
    // (7) and (14) alternate where both exist; e has no (14) line because it ends at the quarter
    // circle.
    Lines picked;
    for (const std::string& l : lines)
        if (l.find("(7)") != std::string::npos || l.find("(14)") != std::string::npos)
            picked.push_back(l);
    const Lines expected = {
        "所求的φ(7)=60.00000167136703",
        "所求的φ(14)=76.28684729491641",
        "所求的γ(7)=30.000000835683515",
        "所求的γ(14)=7.823487898143147e-06",
        "所求的g(7)=721.1102",
        "所求的g(14)=617.605",
        "所求的l(7)=360.5551",
        "所求的l(14)=308.8025",
        "所求的e(7)=2.0807985e-05",
        "所求的f(7)=360.55508",
        "所求的f(14)=308.8025",
    };
    EXPECT_EQ(picked, expected);
}

TEST(EllipticConeBreechesTee, ZeroDivisionsGiveOnePoint)
{
    const Lines expected = {
        "所求的R=200",
        "所求的r=100",
        "所求的m=inf",
        "所求的H1=600",
        "所求的L=346.41016",
        "所求的L1=173.20508",
        "所求的φ(0)=nan",
        "所求的γ(0)=0",
        "所求的g(0)=nan",
        "所求的l(0)=nan",
        "所求的e(0)=0",
        "所求的f(0)=nan",
    };
    // The NaN angle again takes the whole-zero cases, here for γ and e. φ, g, l and f have no such
    // case and print nan, while the named lines other than m keep their usual values.
    EXPECT_EQ(run(18, with(kBreeches, "0")), expected);
    // Six lines are the named ones R, r, m, H1, L and L1, with no point line after them.
    EXPECT_EQ(run(18, with(kBreeches, "-1")).size(), 6u);
}

// --- Cone with a cylindrical branch ------------------------------------------------

TEST(ConePerpendicularCylinderBranch, TwelveDivisions)
{
    const Lines expected = {
        "所求的R=100",
        "所求的r=20",
        "所求的m=10.471975",
        "所求的E=125.663704",
        "所求的l=141.42136",
        "所求的β=254.55844",
        "所求的R(0)=70",
        "所求的R(1)=67.32051",
        "所求的R(2)=60",
        "所求的R(3)=50",
        "所求的R(4)=40",
        "所求的R(5)=32.679493",
        "所求的R(6)=30",
        "所求的e(0)=70",
        "所求的e(1)=66.573654",
        "所求的e(2)=57.445625",
        "所求的e(3)=45.825756",
        "所求的e(4)=36.05551",
        "所求的e(5)=31.111883",
        "所求的e(6)=30",
        "所求的φ(0)=0",
        "所求的φ(1)=8.542509057442647",
        "所求的φ(2)=16.778655102297495",
        "所求的φ(3)=23.578178430678523",
        "所求的φ(4)=25.65890676892317",
        "所求的φ(5)=17.818474563833494",
        "所求的φ(6)=0",
        "所求的l(0)=98.99495",
        "所求的l(1)=95.205574",
        "所求的l(2)=84.85281",
        "所求的l(3)=70.71068",
        "所求的l(4)=56.568542",
        "所求的l(5)=46.215782",
        "所求的l(6)=42.426407",
        "所求的f(0)=0",
        "所求的f(1)=10.037146",
        "所求的f(2)=17.570566",
        "所求的f(3)=20.575842",
        "所求的f(4)=17.913296",
        "所求的f(5)=10.16303",
        "所求的f(6)=0",
    };
    EXPECT_EQ(run(19, with(kBranch, "12")), expected);
}

// Checks the page against plain geometry rather than stored digits. For k = 3 the depth is 50 and
// y is 20, so e = √(2500 − 400) = 45.8258, φ = asin(0.4) = 23.578° and f = 50·0.41152 = 20.576.
// The tolerance of 1e-4 leaves room for the 4-byte rounding of the printed values.
TEST(ConePerpendicularCylinderBranch, SectionRadiusFollowsFromTheCone)
{
    // A 45° cone (R = H = 100), branch axis 50 above the base, r = 20: the
    // cone's radius at a point equals its depth below the apex,
    // 50 + 20·cos u, the generator there is √2 times as long, and the plan
    // angle is asin(r·sin u / R(k)).
    const Lines lines = run(19, with(kBranch, "12"));
    const double depth[] = {70, 50 + 20 * std::cos(std::numbers::pi / 6), 60, 50, 40, 50 - 20 * std::cos(std::numbers::pi / 6), 30};
    for (int k = 0; k <= 6; ++k) {
        const std::string i = std::to_string(k);
        EXPECT_NEAR(valueOf(lines, "所求的R(" + i + ")"), depth[k], 1e-4) << k;
        EXPECT_NEAR(valueOf(lines, "所求的l(" + i + ")"), std::sqrt(2.0) * depth[k], 1e-4) << k;
        const double y = 20 * std::sin(k * std::numbers::pi / 6);
        EXPECT_NEAR(valueOf(lines, "所求的e(" + i + ")"), std::sqrt(depth[k] * depth[k] - y * y), 1e-4) << k;
        // At both ends y is 0 and the page prints whole zeros for φ and f, which the golden lines
        // for twelve divisions already pin.
        if (k != 0 && k != 6) {
            const double phi = std::asin(y / depth[k]);
            EXPECT_NEAR(valueOf(lines, "所求的φ(" + i + ")"), phi * 180 / std::numbers::pi, 1e-4) << k;
            EXPECT_NEAR(valueOf(lines, "所求的f(" + i + ")"), depth[k] * phi, 1e-4) << k;
        }
    }
}

TEST(ConePerpendicularCylinderBranch, PointAt120TakesTheFormulas)
{
    // The point at 120° is computed like every other: the same values as the
    // point at 120° of a finer division, nothing fixed, and a value that
    // moves with the member.
    const Lines member = {"600", "500", "150", "120", "300"};
    const Lines at120 = containing(run(19, with(member, "12")), "(4)");
    // By hand: the branch axis is 500 − 150 = 350 below the apex, and the point at 120° is 60·0.5
    // = 30 nearer to it. The cone's radius there is 300·320/500 = 192, and l = 320·√1.36 = 373.18.
    const Lines expected = {
        "所求的R(4)=192",
        "所求的e(4)=184.83507",
        "所求的φ(4)=15.701933836222153",
        "所求的l(4)=373.1809",
        "所求的f(4)=52.617683",
    };
    EXPECT_EQ(at120, expected);
    // With 24 divisions the step is 15, so point 8 is also at 120°. Its index is rewritten to 4 so
    // that whole lines can be compared; find can't fail, since containing() kept only lines with
    // "(8)".
    Lines fine = containing(run(19, with(member, "24")), "(8)");
    for (std::string& l : fine)
        l.replace(l.find("(8)"), 3, "(4)");
    EXPECT_EQ(fine, at120);
    // Searches every line of both members for these digits. A member added here must not have them
    // in a genuine result, or the check fails without cause.
    for (const Lines& in : {with(member, "12"), with(kBranch, "12")})
        for (const std::string& l : run(19, in))
            EXPECT_EQ(l.find("82.35"), std::string::npos) << l;

    // Moving D by 2 either way moves the radius at the point from 192 to 191.36 or 192.64. A wider
    // cone makes the same half chord span a smaller angle, so φ(4) falls as D grows.
    const Lines d598 = containing(run(19, {"598", "500", "150", "120", "300", "12"}), "φ(4)");
    const Lines d602 = containing(run(19, {"602", "500", "150", "120", "300", "12"}), "φ(4)");
    EXPECT_EQ(d598, Lines{"所求的φ(4)=15.755810368396753"});
    EXPECT_EQ(containing(at120, "φ(4)"), Lines{"所求的φ(4)=15.701933836222153"});
    EXPECT_EQ(d602, Lines{"所求的φ(4)=15.648427841810037"});
}

TEST(ConePerpendicularCylinderBranch, TenDivisions)
{
    Lines lines = run(19, with(kBranch, "10"));
    // Guards the erase below, which would be undefined on a shorter list. The six lines dropped
    // are the named ones, so only the point lines are compared.
    ASSERT_GE(lines.size(), 6u);
    lines.erase(lines.begin(), lines.begin() + 6);
    const Lines expected = {
        "所求的R(0)=70",
        "所求的R(1)=66.18034",
        "所求的R(2)=56.18034",
        "所求的R(3)=43.81966",
        "所求的R(4)=33.81966",
        "所求的R(5)=30",
        "所求的e(0)=70",
        "所求的e(1)=65.127884",
        "所求的e(2)=52.862343",
        "所求的e(3)=39.47606",
        "所求的e(4)=31.710768",
        "所求的e(5)=30",
        "所求的φ(0)=0",
        "所求的φ(1)=10.231824013778416",
        "所求的φ(2)=19.789940365922323",
        "所求的φ(3)=25.726611019072855",
        "所求的φ(4)=20.340574848898854",
        "所求的φ(5)=0",
        "所求的l(0)=98.99495",
        "所求的l(1)=93.59314",
        "所求的l(2)=79.451",
        "所求的l(3)=61.970356",
        "所求的l(4)=47.82822",
        "所求的l(5)=42.426407",
        "所求的f(0)=0",
        "所求的f(1)=11.81842",
        "所求的f(2)=19.404669",
        "所求的f(3)=19.675644",
        "所求的f(4)=12.006318",
        "所求的f(5)=0",
    };
    EXPECT_EQ(lines, expected);
}

TEST(ConePerpendicularCylinderBranch, ZeroAndNegativeDivisions)
{
    // f(0) is a whole 0 although R(0) is NaN. A product of radius and angle would be NaN as well,
    // so the end points' f has to come from its own case and not from the multiplication.
    const Lines zero = {
        "所求的R=100",
        "所求的r=20",
        "所求的m=inf",
        "所求的E=125.663704",
        "所求的l=141.42136",
        "所求的β=254.55844",
        "所求的R(0)=nan",
        "所求的e(0)=nan",
        "所求的φ(0)=0",
        "所求的l(0)=nan",
        "所求的f(0)=0",
    };
    EXPECT_EQ(run(19, with(kBranch, "0")), zero);
    const Lines negative = {
        "所求的R=100",
        "所求的r=20",
        "所求的m=-62.831852",
        "所求的E=125.663704",
        "所求的l=141.42136",
        "所求的β=254.55844",
    };
    // No point lines follow the six named ones, and only m changes with the count: 125.66/−2 =
    // −62.83.
    EXPECT_EQ(run(19, with(kBranch, "-2")), negative);
}
