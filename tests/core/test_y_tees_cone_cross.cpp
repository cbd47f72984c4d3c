// Y tees and the cone-branch cross (group 4 pages 20-22): golden lines.
// Expected lines come from a separate calculation of the formulas with every
// stored value rounded to 4 bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::CylinderConeBendBranch};

Lines tail(const Lines& lines, std::size_t from)
{
    return from < lines.size() ? Lines(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()) : Lines{};
}

// The joint lines R … λ that open pages 21 and 22.
constexpr std::size_t kJointLines = 14;

}  // namespace

// --- Cylinder main pipe with three conical branches -------------------------------

TEST(CylinderMainThreeConeBranchCross, EightDivisions)
{
    // f(2) at 90 ends in ")=0"; two a and two b lines (none at 90).
    const Lines expected = {
        "所求的R=200",
        "所求的r=100",
        "所求的m=78.53982",
        "所求的H2=600",
        "所求的R0=316.22775",
        "所求的R1=632.4555",
        "所求的c=157.07964",
        "所求的f(0)=282.01376",
        "所求的f(1)=229.37001",
        "所求的f(2)=0",
        "所求的a(0)=187.47583",
        "所求的a(1)=227.41092",
        "所求的b(0)=163.8991",
        "所求的b(1)=214.14449",
    };
    EXPECT_EQ(run(20, {"400", "200", "300", "500", "8"}), expected);
}

TEST(CylinderMainThreeConeBranchCross, TwelveDivisions)
{
    const Lines expected = {
        "所求的f(0)=282.01376",
        "所求的f(1)=259.74835",
        "所求的f(2)=181.46469",
        "所求的f(3)=0",
        "所求的a(0)=175.07794",
        "所求的a(1)=192.21693",
        "所求的a(2)=250.86366",
        "所求的b(0)=163.8991",
        "所求的b(1)=187.88853",
        "所求的b(2)=245.97261",
    };
    EXPECT_EQ(tail(run(20, {"400", "200", "300", "500", "12"}), 7), expected);
}

TEST(CylinderMainThreeConeBranchCross, ZeroAndNegativeDivisions)
{
    // n = 0: one f point at the NaN angle (within the 90 test), no a or b.
    const Lines zero = run(20, {"400", "200", "300", "500", "0"});
    ASSERT_EQ(zero.size(), 8u);
    EXPECT_EQ(zero[2], "所求的m=inf");
    EXPECT_EQ(zero[6], "所求的c=inf");
    EXPECT_EQ(zero[7], "所求的f(0)=0");
    EXPECT_EQ(run(20, {"400", "200", "300", "500", "-4"}).size(), 7u);
}

// --- The two Y tees -----------------------------------------------------------------

TEST(YConeCylinderTee, TwelveDivisions)
{
    // as ≈ 98.7: f(0..3) take the first formula, f(4..6) the second.
    const Lines expected = {
        "所求的R=100",
        "所求的r=50",
        "所求的θ1=14.036243650452487",
        "所求的θ2=60.98285906277079",
        "所求的θ=14.980898086279979",
        "所求的L1=386.85168",
        "所求的r1=103.51838",
        "所求的λ1=134.98090313656132",
        "所求的λ2=105.0191035489068",
        "所求的b1=37.490447317502564",
        "所求的b2=22.50955093876988",
        "所求的a1=108.2467",
        "所求的a2=126.03112",
        "所求的λ=29.428143247407853",
        "所求的k=17.430607",
        "所求的E=628.31854",
        "所求的m=52.35988",
        "所求的H1=308.7153",
        "所求的as=98.68219",
        "所求的f(0)=66.45033",
        "所求的f(1)=58.7153",
        "所求的f(2)=37.582817",
        "所求的f(3)=8.715303",
        "所求的f(4)=20.61942",
        "所求的f(5)=42.24184",
        "所求的f(6)=50.156197",
        "所求的S=15.15328",
        "所求的m1=26.17994",
        "所求的R1=400.4626",
        "所求的R0=193.42583",
        "所求的l(0)=68.20007",
        "所求的l(1)=62.257313",
        "所求的l(2)=44.881954",
        "所求的l(3)=18.04388",
    };
    EXPECT_EQ(run(21, {"200", "300", "60", "100", "200", "12", "12"}), expected);
}

TEST(YConeCylinderTee, CutKeepsFallingPastNinetyToTheRidge)
{
    // as ≈ 111.3: f(7) at 105° lies between 90° and as and still takes the
    // first formula, with cos u below 0.
    const Lines expected = {
        "所求的k=102.86033",
        "所求的E=1256.6371",
        "所求的m=52.35988",
        "所求的H1=572.7332",
        "所求的as=111.32552",
        "所求的f(0)=272.73325",
        "所求的f(1)=265.9184",
        "所求的f(2)=245.93832",
        "所求的f(3)=214.15459",
        "所求的f(4)=172.73323",
        "所求的f(5)=124.49705",
        "所求的f(6)=72.73324",
        "所求的f(7)=20.969427",
        "所求的f(8)=14.128634",
        "所求的f(9)=35.59166",
        "所求的f(10)=52.060814",
        "所求的f(11)=62.41376",
        "所求的f(12)=65.944954",
    };
    const Lines lines = run(21, {"400", "500", "45", "150", "200", "24", "12"});
    ASSERT_GE(lines.size(), kJointLines + expected.size());
    EXPECT_EQ(Lines(lines.begin() + kJointLines, lines.begin() + kJointLines + expected.size()), expected);
}

// The cylinder's cut, modelled in the plane of the axes (x towards the cone's
// side, z along the cylinder, the joint's centre at the origin). The cone
// touches the ball of radius R round the centre: its half-angle comes from the
// tangent from the small mouth's rim (L, r), its apex lies R / sin θ out
// along its axis at β to the cylinder's. The cut is two planes square to the
// plane of the axes through one ridge line at x = R·cos as: past as the
// joint with the cone, through the points where the cone's outlines cross
// the cylinder's (x = ±R); up to as the plane through the ridge that holds
// the cone's axis direction. Every f line, those between 90° and as
// included, is the height of its generator's point on that plane above the
// ridge.
TEST(YConeCylinderTee, CutLiesOnTwoPlanesThroughTheRidge)
{
    struct Member {
        const char *D, *beta, *d, *L;
    };
    const std::vector<Member> members = {
        {"400", "45", "150", "200"}, {"400", "30", "150", "200"}, {"600", "50", "200", "400"}, {"300", "40", "120", "150"}};
    const double pi = 3.141592653589793;
    for (const Member& member : members) {
        const std::string where = std::string(member.D) + " " + member.beta + " " + member.d + " " + member.L;
        const double R = std::stod(member.D) / 2;
        const double beta = std::stod(member.beta) * pi / 180;
        const double r = std::stod(member.d) / 2;
        const double L = std::stod(member.L);
        const double half = pi / 2 - std::atan(r / L) - std::acos(R / std::hypot(r, L));
        const double ax = std::sin(beta), az = std::cos(beta);  // the cone's axis, towards its apex
        const double nx = -az, nz = ax;
        const double apex = R / std::sin(half);
        // The outline through the tangent point on the side `side` of the
        // cone's axis, where it crosses the line x = at.
        auto crossing = [&](double side, double at) {
            const double tx = R * std::sin(half) * ax + side * R * std::cos(half) * nx;
            const double tz = R * std::sin(half) * az + side * R * std::cos(half) * nz;
            return apex * az + (at - apex * ax) / (tx - apex * ax) * (tz - apex * az);
        };
        const double jointTilt = (crossing(+1, -R) - crossing(-1, R)) / (2 * R);  // rise per unit of −x

        const Lines lines = run(21, {member.D, "500", member.beta, member.d, member.L, "72", "12"});
        const double as = valueOf(lines, "所求的as=");
        const double ridgeX = R * std::cos(as * pi / 180);
        // The plane through the ridge line (0, 1, 0) holding the axis
        // direction (ax, 0, az): normal (az, 0, −ax).
        auto onAxisPlane = [&](double x) { return (az * (x - ridgeX)) / ax; };
        auto onJointPlane = [&](double x) { return jointTilt * (ridgeX - x); };

        const Lines f = linesStarting(lines, "所求的f(");
        ASSERT_EQ(f.size(), 37u) << where;
        int pastNinety = 0;
        for (std::size_t i = 0; i < f.size(); ++i) {
            const double u = 5.0 * static_cast<double>(i);
            const double x = R * std::cos(u * pi / 180);
            const double value = valueOf(f[i]);
            if (u <= as) {
                EXPECT_NEAR(value, onAxisPlane(x), 1e-3) << where << " f(" << i << ")";
                pastNinety += u > 90;
            } else {
                EXPECT_NEAR(value, onJointPlane(x), 1e-3) << where << " f(" << i << ")";
            }
        }
        EXPECT_GE(pastNinety, 2) << where;
    }
}

TEST(YCylinderConeTee, TwelveDivisions)
{
    // f(3) at 90 is the whole number 0; l splits at φs ≈ 81.3 (l(0..2) the
    // first formula, l(3..6) the second).
    const Lines expected = {
        "所求的R=100",
        "所求的r=50",
        "所求的θ1=14.036243650452487",
        "所求的θ2=60.98285906277079",
        "所求的θ=14.980898086279979",
        "所求的L1=386.85168",
        "所求的r1=103.51838",
        "所求的λ1=134.98090313656132",
        "所求的λ2=105.0191035489068",
        "所求的b1=37.490447317502564",
        "所求的b2=22.50955093876988",
        "所求的a1=108.2467",
        "所求的a2=126.03112",
        "所求的λ=29.428143247407853",
        "所求的k=17.632662",
        "所求的E=628.31854",
        "所求的m=52.35988",
        "所求的H1=317.63266",
        "所求的f(0)=59.073555",
        "所求的f(1)=51.1592",
        "所求的f(2)=29.536777",
        "所求的f(3)=0",
        "所求的m1=54.202095",
        "所求的R1=400.4626",
        "所求的R0=193.42583",
        "所求的h=17.430607",
        "所求的φs=81.31781437352986",
        "所求的S=15.686422",
        "所求的l(0)=53.589848",
        "所求的l(1)=47.257423",
        "所求的l(2)=28.716331",
        "所求的l(3)=18.04388",
        "所求的l(4)=44.881954",
        "所求的l(5)=62.257313",
        "所求的l(6)=68.20007",
        "所求的ls=9.126523",
    };
    EXPECT_EQ(run(22, {"200", "300", "100", "200", "60", "12", "12"}), expected);
}

TEST(YTeesAndConeCross, BothYTeesShareTheJointLines)
{
    const Lines a = run(21, {"200", "300", "60", "100", "200", "12", "12"});
    const Lines b = run(22, {"200", "300", "100", "200", "60", "8", "16"});
    ASSERT_GE(a.size(), kJointLines);
    ASSERT_GE(b.size(), kJointLines);
    EXPECT_EQ(Lines(a.begin(), a.begin() + kJointLines), Lines(b.begin(), b.begin() + kJointLines));
}

TEST(YCylinderConeTee, FourByteStepMissesNinety)
{
    // s = 360/28 held as a 4-byte real puts point 7 just below 90: a value,
    // not the whole number 0.
    EXPECT_EQ(linesStarting(run(22, {"200", "300", "100", "200", "60", "28", "28"}), "所求的f(7)"),
              Lines{"所求的f(7)=2.9524472e-06"});
}

TEST(YCylinderConeTee, ArcCosOutOfRangeGivesZeroPhiS)
{
    // θ2 and φs leave the arccosine's range and become 0; with A = 0 only
    // the point at 0 takes the first l formula.
    const Lines expected = {
        "所求的k=341.4213",
        "所求的E=628.31854",
        "所求的m=52.35988",
        "所求的H1=641.42126",
        "所求的f(0)=418.1539",
        "所求的f(1)=362.1319",
        "所求的f(2)=209.07695",
        "所求的f(3)=0",
        "所求的m1=52.359875",
        "所求的R1=141.42136",
        "所求的R0=70.71068",
        "所求的h=109.38365",
        "所求的φs=0",
        "所求的S=157.07962",
        "所求的l(0)=-193.18515",
        "所求的l(1)=215.30115",
        "所求的l(2)=166.6334",
        "所求的l(3)=154.69185",
        "所求的l(4)=150.42657",
        "所求的l(5)=148.71132",
        "所求的l(6)=148.2362",
        "所求的ls=-193.18515",
    };
    EXPECT_EQ(tail(run(22, {"200", "300", "100", "50", "120", "12", "12"}), kJointLines), expected);
}

TEST(YTeesAndConeCross, ZeroAndNegativeDivisions)
{
    // Page 21: n = 0 gives one f point at the NaN angle, which lies in
    // neither band (no line); n1 < 0 gives no l lines.
    const Lines cone = {
        "所求的k=17.430607",
        "所求的E=628.31854",
        "所求的m=inf",
        "所求的H1=308.7153",
        "所求的as=98.68219",
        "所求的S=15.15328",
        "所求的m1=-78.53982",
        "所求的R1=400.4626",
        "所求的R0=193.42583",
    };
    EXPECT_EQ(tail(run(21, {"200", "300", "60", "100", "200", "0", "-4"}), kJointLines), cone);
    // Page 22: n < 0 gives no f lines; n1 = 0 one l point at the NaN angle,
    // in neither band.
    const Lines cylinder = {
        "所求的k=17.632662",
        "所求的E=628.31854",
        "所求的m=-157.07964",
        "所求的H1=317.63266",
        "所求的m1=inf",
        "所求的R1=400.4626",
        "所求的R0=193.42583",
        "所求的h=17.430607",
        "所求的φs=81.31781437352986",
        "所求的S=15.686422",
        "所求的ls=9.126523",
    };
    EXPECT_EQ(tail(run(22, {"200", "300", "100", "200", "60", "-4", "0"}), kJointLines), cylinder);
}
