// Three-piece reducing bends (group 4 pages 5 and 6). Expected lines were
// worked out apart from the program, from the formulas with 4-byte stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::CylinderConeBendBranch};

// Screen order of page 6: D, d, H1, H2, n3 | H3, L, n1, n2.
Lines rightAngleTexts(const char* D, const char* d, const char* H1, const char* H2, const char* H3,
                      const char* L, const char* n1, const char* n2, const char* n3)
{
    return {D, d, H1, H2, n3, H3, L, n1, n2};
}

}  // namespace

// Five rows in the left column: every box stays above the calculate
// button's row and clear of it.
TEST(ReducingBends, LeftRowsStayAboveTheCalculateButton)
{
    for (int item : {5, 6}) {
        const PageDescriptor* p = PageRegistry::instance().find(4, item);
        ASSERT_NE(p, nullptr);
        const Rect button = buttonPlace(*p, 0);
        for (const InputPlace& pl : inputPlaces(*p))
            EXPECT_LE(pl.box.y + pl.box.h, button.y) << item;
    }
}

TEST(ReducingBends, ParallelMouthBendLines)
{
    const Lines expected = {
        "所求的R=200",
        "所求的r=100",
        "所求的H4=1280.6249",
        "所求的θ=8.984876504334922",
        "所求的λ=128.659808946344",
        "所求的λ1=137.6446905733208",
        "所求的λ2=119.67492731936719",
        "所求的β1=30.16253201717778",
        "所求的β2=21.17766063548474",
        "所求的a1=214.48532",
        "所求的a2=231.3199",
        "所求的β=25.500104870715834",
        "所求的r1=215.69765",
        "所求的H5=83.566864",
        "所求的e=1364.1918",
        "所求的e1=102.88298",
        "所求的e2=733.53735",
        "所求的h1=319.37128",
        "所求的h3=290.31436",
        "所求的β3=25.8400860743994",
        "所求的El=1256.6371",
        "所求的m1=104.71976",
        "所求的f(0)=96.85646",
        "所求的f(1)=83.88016",
        "所求的f(2)=48.42823",
        "所求的f(3)=0",
        "所求的E2=628.31854",
        "所求的m2=52.35988",
        "所求的g(0)=48.42823",
        "所求的g(1)=41.94008",
        "所求的g(2)=24.214115",
        "所求的g(3)=0",
        "所求的R0=1381.1389",
        "所求的m3=112.939026",
        "所求的γ=56.22255",
        "所求的c(0)=193.71295",
        "所求的c(1)=182.45084",
        "所求的c(2)=150.56409",
        "所求的c(3)=104.16108",
        "所求的c(4)=54.12137",
        "所求的c(5)=14.930059",
        "所求的c(6)=0",
        "所求的d(0)=593.7129607837164",
        "所求的d(1)=599.3440186120619",
        "所求的d(2)=615.2873940011293",
        "所求的d(3)=638.488895286244",
        "所求的d(4)=663.5087494992172",
        "所求的d(5)=683.1044036752195",
        "所求的d(6)=690.5694353509833"
    };
    EXPECT_EQ(run(5, {"400", "200", "300", "400", "300", "500", "12", "12", "12"}), expected);
}

TEST(ReducingBends, RightAngleBendLines)
{
    const Lines expected = {
        "所求的R=200",
        "所求的r=100",
        "所求的H4=1280.6249",
        "所求的θ=8.984876504334922",
        "所求的λ=128.659808946344",
        "所求的λ1=137.6446905733208",
        "所求的λ2=119.67492731936719",
        "所求的β1=30.16253201717778",
        "所求的β2=21.17766063548474",
        "所求的a1=214.48532",
        "所求的a2=231.3199",
        "所求的β=25.500104870715834",
        "所求的r1=215.69765",
        "所求的H5=83.566864",
        "所求的e=1364.1918",
        "所求的e1=102.88298",
        "所求的h1=319.37128",
        "所求的λx=141.3401917446185",
        "所求的λx1=132.3553101176417",
        "所求的λx2=150.3250733715953",
        "所求的Q1=14.837469236347488",
        "所求的Q2=23.822340618040535",
        "所求的b1=109.31325",
        "所求的b2=103.4494",
        "所求的q=19.205836248464475",
        "所求的e2=732.6962",
        "所求的h3=291.16965",
        "所求的El=1256.6371",
        "所求的m1=104.71976",
        "所求的f(0)=96.85646",
        "所求的f(1)=83.88016",
        "所求的f(2)=48.42823",
        "所求的f(3)=0",
        "所求的g(0)=35.321476",
        "所求的g(1)=30.589294",
        "所求的g(2)=17.660738",
        "所求的g(3)=0",
        "所求的E2=628.31854",
        "所求的m2=52.35988",
        "所求的R0=1381.1389",
        "所求的m3=112.939026",
        "所求的γ=56.22255",
        "所求的c(0)=193.71295",
        "所求的c(1)=182.45084",
        "所求的c(2)=150.56409",
        "所求的c(3)=104.16108",
        "所求的c(4)=54.12137",
        "所求的c(5)=14.930059",
        "所求的c(6)=0",
        "所求的d(0)=510.8184932664931",
        "所求的d(1)=527.3235205389926",
        "所求的d(2)=573.1285258508851",
        "所求的d(3)=637.6373206222742",
        "所求的d(4)=704.8122955546413",
        "所求的d(5)=755.9763874111051",
        "所求的d(6)=775.1744068828666"
    };
    EXPECT_EQ(run(6, rightAngleTexts("400", "200", "300", "400", "300", "500", "12", "12", "12")), expected);
}

TEST(ReducingBends, DivisionPointsAndTheirZeroLines)
{
    struct Case {
        int item;
        Lines texts;
        const char* prefix;
        Lines points;
    };
    const std::vector<Case> cases = {
        // n1 = 28: f(7) lies 2.9e-6 below 90 and shows a number.
        {5, {"400", "200", "300", "400", "300", "500", "28", "10", "26"}, "所求的f(", {
            "所求的f(0)=96.85646",
            "所求的f(1)=94.42807",
            "所求的f(2)=87.264656",
            "所求的f(3)=75.72543",
            "所求的f(4)=60.38902",
            "所求的f(5)=42.02445",
            "所求的f(6)=21.552595",
            "所求的f(7)=4.8408056e-06"
         }},
        // n2 = 10: u = 0, 36, 72 and no zero line.
        {5, {"400", "200", "300", "400", "300", "500", "28", "10", "26"}, "所求的g(", {
            "所求的g(0)=48.42823",
            "所求的g(1)=39.179264",
            "所求的g(2)=14.965146"
         }},
        // n3 = 26: u at k = 13 lies 4.8e-6 above 180, so c(13) is a number.
        {5, {"400", "200", "300", "400", "300", "500", "28", "10", "26"}, "所求的c(", {
            "所求的c(0)=193.71295",
            "所求的c(1)=191.28828",
            "所求的c(2)=184.09743",
            "所求的c(3)=172.39502",
            "所求的c(4)=156.6214",
            "所求的c(5)=137.42201",
            "所求的c(6)=115.664856",
            "所求的c(7)=92.44623",
            "所求的c(8)=69.07226",
            "所求的c(9)=47.00459",
            "所求的c(10)=27.76259",
            "所求的c(11)=12.78476",
            "所求的c(12)=3.2658699",
            "所求的c(13)=-4.8116735e-06"
         }},
        // The d lines show the unstored double difference.
        {5, {"400", "200", "300", "200", "300", "500", "12", "12", "12"}, "所求的d(", {
            "所求的d(0)=474.291857521275",
            "所求的d(1)=481.52695364945794",
            "所求的d(2)=502.4678355781017",
            "所求的d(3)=534.2029070767878",
            "所求的d(4)=570.216914116946",
            "所求的d(5)=599.8193078226172",
            "所求的d(6)=611.4378112815571"
         }},
        {6, rightAngleTexts("600", "300", "200", "500", "250", "300", "16", "28", "12"), "所求的g(", {
            "所求的g(0)=86.858696",
            "所求的g(1)=84.68096",
            "所求的g(2)=78.25698",
            "所求的g(3)=67.90886",
            "所求的g(4)=54.15551",
            "所求的g(5)=37.686577",
            "所求的g(6)=19.32788",
            "所求的g(7)=4.341125e-06"
         }},
        // n3 = 12: c(6) at 180 is a zero line; the d lines repeat k = 0 … 6,
        // all with numbers.
        {6, rightAngleTexts("600", "300", "200", "500", "250", "300", "16", "28", "12"), "所求的c(", {
            "所求的c(0)=169.25702",
            "所求的c(1)=159.35994",
            "所求的c(2)=131.37625",
            "所求的c(3)=90.75375",
            "所求的c(4)=47.08068",
            "所求的c(5)=12.971784",
            "所求的c(6)=0"
         }},
        {6, rightAngleTexts("600", "300", "200", "500", "250", "300", "16", "28", "12"), "所求的d(", {
            "所求的d(0)=408.2408266573111",
            "所求的d(1)=433.44204660516425",
            "所求的d(2)=499.91229048634466",
            "所求的d(3)=586.4001915543854",
            "所求的d(4)=669.6447163237152",
            "所求的d(5)=729.4439321149409",
            "所求的d(6)=751.2152608635099"
         }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesStarting(run(c.item, c.texts), c.prefix), c.points) << c.item << " " << c.prefix;
}

// The level pipe's cut at the second joint, modelled from the bend's own
// dimensions. In the plane of the axes, with the second joint's centre at
// the origin, x along the level pipe and z up: the cone's axis comes in from
// the first joint's centre (−L, −H2), the cone touches a ball of radius R
// there and one of radius r here, so its apex lies on the axis at H4 from the
// first centre with the half-angle asin(R / H4). Its two outlines cross the
// level pipe's outlines z = ±r at the joint's top and bottom points; the
// joint is the plane through them, square to the plane of the axes. The test
// checks in 3-D that this plane's section of the level pipe lies on the
// cone, then that every g line is the plane's ordinate on its generator.
TEST(ReducingBends, RightAngleBendLevelPipeOrdinatesFollowTheSecondJoint)
{
    struct Member {
        const char *D, *d, *H2, *L;
    };
    const std::vector<Member> members = {
        {"400", "200", "400", "500"}, {"600", "300", "500", "300"}, {"500", "300", "300", "600"}, {"400", "100", "600", "250"}};
    for (const Member& member : members) {
        const std::string where = std::string(member.D) + " " + member.d + " " + member.H2 + " " + member.L;
        const double R = std::stod(member.D) / 2;
        const double r = std::stod(member.d) / 2;
        const double H2 = std::stod(member.H2);
        const double L = std::stod(member.L);
        const double axis = std::hypot(L, H2);
        const double H4 = R * axis / (R - r);
        const double half = std::asin(R / H4);
        const double ax = L / axis, az = H2 / axis;  // towards the apex
        const double nx = -az, nz = ax;                   // square to it, upwards
        const double apexX = (H4 - axis) * ax, apexZ = (H4 - axis) * az;
        // The outline through the tangent point on the side `side` of the
        // axis, where it crosses the line z = level.
        auto crossing = [&](double side, double level) {
            const double tx = r * std::sin(half) * ax + side * r * std::cos(half) * nx;
            const double tz = r * std::sin(half) * az + side * r * std::cos(half) * nz;
            return apexX + (level - apexZ) / (tz - apexZ) * (tx - apexX);
        };
        const double topX = crossing(+1, r);
        const double bottomX = crossing(-1, -r);
        const double tilt = (bottomX - topX) / (2 * r);  // x per unit of z, sign of the development

        // 3-D: the generator at the angle u round the level pipe, (r·cos u up,
        // r·sin u across), meets the joint plane on the cone's surface.
        for (int deg10 = 0; deg10 < 36; ++deg10) {
            const double u = deg10 * 10 * 3.141592653589793 / 180;
            const double z = r * std::cos(u), y = r * std::sin(u);
            const double x = topX - (z - r) * tilt;
            const double vx = x - apexX, vz = z - apexZ;
            const double along = -(vx * ax + vz * az);  // towards the second joint
            EXPECT_NEAR(std::atan2(std::sqrt(vx * vx + vz * vz + y * y - along * along), along), half, 1e-9)
                << where << " u " << deg10 * 10;
        }

        const Lines lines = run(6, rightAngleTexts(member.D, member.d, "300", member.H2, "300", member.L, "12", "24", "12"));
        const Lines g = linesStarting(lines, "所求的g(");
        ASSERT_EQ(g.size(), 7u) << where;
        for (std::size_t k = 0; k < g.size(); ++k) {
            const double value = valueOf(g[k]);
            EXPECT_NEAR(value, r * std::cos(k * 15 * 3.141592653589793 / 180) * tilt, 1e-4) << where << " g(" << k << ")";
        }
    }
}

// Page 6 reads its n3 from the foot of the left column.
TEST(ReducingBends, RightAngleBendTakesN3FromTheLeftColumn)
{
    const Lines lines = run(6, {"400", "200", "300", "400", "4", "300", "500", "12", "8"});
    EXPECT_EQ(linesStarting(lines, "所求的f(").size(), 4u);  // n1 = 12
    EXPECT_EQ(linesStarting(lines, "所求的g(").size(), 3u);  // n2 = 8
    EXPECT_EQ(linesStarting(lines, "所求的c(").size(), 3u);  // n3 = 4
    EXPECT_EQ(linesStarting(lines, "所求的d(").size(), 3u);
    EXPECT_EQ(valueOf(lines, "所求的m3="), 338.81708);
}

// With L = H2 the right-angle construction of the second joint meets the
// first joint's mirror: λx, λx1, λx2 are λ, λ2, λ1; Q1 = β2, Q2 = β1, q = β;
// and e2, h3 equal the parallel-mouth bend's.
TEST(ReducingBends, RightAngleBendWithEqualLegsMirrorsTheFirstJoint)
{
    const Lines right = run(6, rightAngleTexts("400", "200", "300", "400", "300", "400", "12", "12", "12"));
    const Lines parallel = run(5, {"400", "200", "300", "400", "300", "400", "12", "12", "12"});
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"所求的λx=", "所求的λ="}, {"所求的λx1=", "所求的λ2="}, {"所求的λx2=", "所求的λ1="},
        {"所求的Q1=", "所求的β2="}, {"所求的Q2=", "所求的β1="}, {"所求的q=", "所求的β="},
    };
    for (const auto& [x, y] : pairs)
        EXPECT_NEAR(valueOf(right, x), valueOf(right, y), 1e-9) << x;
    EXPECT_NEAR(valueOf(right, "所求的e2="), valueOf(parallel, "所求的e2="), 1e-3);
    EXPECT_NEAR(valueOf(right, "所求的h3="), valueOf(parallel, "所求的h3="), 1e-3);
    // b1, b2 are a2, a1 scaled by r / R.
    EXPECT_NEAR(valueOf(right, "所求的b1="), valueOf(right, "所求的a2=") / 2, 1e-3);
    EXPECT_NEAR(valueOf(right, "所求的b2="), valueOf(right, "所求的a1=") / 2, 1e-3);
    // The d lines still differ in the sign of the r1 term.
    EXPECT_NE(linesStarting(right, "所求的d("), linesStarting(parallel, "所求的d("));
}

TEST(ReducingBends, EqualDiametersAndZeroDivisions)
{
    // D = d: the apex lies at infinity, θ = 0 and λ1 = λ2 = λ.
    const Lines equal = run(5, {"400", "400", "300", "400", "300", "500", "12", "12", "12"});
    EXPECT_EQ(equal[2], "所求的H4=inf");
    EXPECT_EQ(equal[3], "所求的θ=0");
    EXPECT_EQ(equal[5].substr(equal[5].find('=')), equal[4].substr(equal[4].find('=')));
    EXPECT_EQ(equal[6].substr(equal[6].find('=')), equal[4].substr(equal[4].find('=')));
    EXPECT_EQ(valueOf(equal, "所求的R0="), INFINITY);
    EXPECT_EQ(linesStarting(equal, "所求的c(0)="), Lines{"所求的c(0)=nan"});
    EXPECT_EQ(linesStarting(equal, "所求的c(6)"), Lines{"所求的c(6)=0"});

    // n = 0: one pass per loop, at u = ∞·0 (a NaN: within the 90 and 180
    // tests). Negative n: no point lines.
    const Lines zero = run(5, {"400", "200", "300", "400", "300", "500", "0", "0", "0"});
    EXPECT_EQ(linesStarting(zero, "所求的f("), Lines{"所求的f(0)=0"});
    EXPECT_EQ(linesStarting(zero, "所求的g("), Lines{"所求的g(0)=0"});
    EXPECT_EQ(linesStarting(zero, "所求的c("), Lines{"所求的c(0)=0"});
    EXPECT_EQ(linesStarting(zero, "所求的d("), Lines{"所求的d(0)=nan"});
    EXPECT_EQ(valueOf(zero, "所求的m1="), INFINITY);
    const Lines negative = run(6, rightAngleTexts("400", "200", "300", "400", "300", "500", "-12", "-12", "-12"));
    EXPECT_EQ(negative.size(), 34u);  // every named line
    EXPECT_TRUE(linesStarting(negative, "所求的d(").empty());
    EXPECT_EQ(negative.back(), "所求的γ=56.22255");
}
