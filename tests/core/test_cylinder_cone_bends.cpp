// Cylinder and cone bends (group 4 pages 0-4). Expected lines were worked
// out apart from the program, from the formulas with 4-byte stores.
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

}  // namespace

// --- Page 0: three-piece offset bend of equal cylinders -------------------

// A 90° bend in a pipe of outer radius 100: each joint leans 45°, so the cut
// rises 100·cos u on the outer skin below 90 and 96·|cos u| on the inner skin
// (radius 100 − 4) above it.
TEST(CylinderConeBends, ParallelMouthBendFollowsTheJointGeometry)
{
    const Lines expected = {
        "所求的L=615.75214",
        "所求的r=100",
        "所求的r1=96",
        "所求的f(0)=100",
        "所求的f(1)=86.60254",
        "所求的f(2)=50",
        "所求的f(3)=0",
        "所求的f(4)=48",
        "所求的f(5)=83.138435",
        "所求的f(6)=96"
    };
    EXPECT_EQ(run(0, {"200", "", "", "90", "4", "12"}), expected);
    // The two length boxes are read but change nothing.
    EXPECT_EQ(run(0, {"200", "350", "120", "90", "4", "12"}), expected);
}

TEST(CylinderConeBends, ParallelMouthBendBands)
{
    struct Case {
        const char* n;
        std::size_t points;  // point lines after L, r and r1
        const char* probe;   // one line that must appear
        const char* last;    // the last line
    };
    // D 325, t 6, φ 60.
    const std::vector<Case> cases = {
        // 13.846154 (held as 4 bytes) × 13 lies above 180: no line for k = 13.
        {"26", 13, "所求的f(6)=11.308678", "所求的f(12)=87.72976"},
        // 12.857142 × 7 lies just below 90: a small ordinate instead of 0.
        {"28", 15, "所求的f(7)=4.6890164e-06", "所求的f(14)=90.355316"},
        // 6.923077 × 13 lies just above 90 (the heel side's small ordinate)
        // and × 26 above 180: no line for k = 26.
        {"52", 26, "所求的f(13)=3.755799e-06", "所求的f(25)=89.696526"},
        // u = 0, 40, 80, 120, 160: no point at 90.
        {"9", 5, "所求的f(2)=16.29157", "所求的f(4)=84.90623"},
        {"12", 7, "所求的f(3)=0", "所求的f(6)=90.355316"},
        // 360/0 is infinite and u = ∞·0 a NaN, which counts as "at 90".
        {"0", 1, "所求的r=93.81942", "所求的f(0)=0"},
        {"-4", 0, "所求的L=1002.168", "所求的r1=90.355316"},
    };
    for (const Case& c : cases) {
        const Lines lines = run(0, {"325", "", "", "60", "6", c.n});
        EXPECT_EQ(linesStarting(lines, "所求的f(").size(), c.points) << c.n;
        ASSERT_EQ(lines.size(), c.points + 3) << c.n;
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.probe), lines.end()) << c.n << " " << c.probe;
        EXPECT_EQ(lines.back(), c.last) << c.n;
    }
    // f(6) at u = 180 exactly: r1 itself.
    const Lines twelve = run(0, {"325", "", "", "60", "6", "12"});
    EXPECT_EQ(twelve.back().substr(twelve.back().find('=') + 1), twelve[2].substr(twelve[2].find('=') + 1));
}

// --- Page 1: two-piece cone bend ---------------------------------------------

TEST(CylinderConeBends, ConeBendLines)
{
    const Lines expected = {
        "所求的H1=500",
        "所求的R=200",
        "所求的r=100",
        "所求的β=45",
        "所求的H=1000",
        "所求的θ=11.309932662028954",
        "所求的R1=137.2813",
        "所求的h3=353.84616",
        "所求的L=1019.8039",
        "所求的L1=509.90195",
        "所求的S=1178.6292",
        "所求的γ=70.60181",
        "所求的f(0)=470.6787263084046",
        "所求的f(1)=458.13721522586474",
        "所求的f(2)=420.7582565192139",
        "所求的f(3)=360.85369277233934",
        "所求的f(4)=287.6370037477824",
        "所求的f(5)=222.81036405415415",
        "所求的f(6)=196.116142456531",
        "所求的m=104.71976"
    };
    EXPECT_EQ(run(1, {"400", "200", "300", "200", "90", "12"}), expected);
}

// S is the chord of the developed sector (radius L, angle γ): the straight
// distance between the two ends of the sector's arc.
TEST(CylinderConeBends, ConeBendChordOfTheSector)
{
    const Lines lines = run(1, {"400", "200", "300", "200", "90", "12"});
    const double L = valueOf(lines, "所求的L=");
    const double gamma = valueOf(lines, "所求的γ=");
    // Ends of the arc at angles 0 and γ on a circle of radius L.
    const double g = gamma * std::acos(-1.0) / 180;
    const double chord = std::hypot(L * std::cos(g) - L, L * std::sin(g));
    EXPECT_NEAR(valueOf(lines, "所求的S="), chord, 1e-3);
    EXPECT_NEAR(valueOf(lines, "所求的S="), 1178.63, 0.01);
}

TEST(CylinderConeBends, ConeBendShowsTheFrustumHeightAndUsesTheFirstHeight)
{
    const Lines lines = run(1, {"400", "200", "100", "50", "60", "8"});
    const Lines expected = {
        "所求的H1=150",
        "所求的R=200",
        "所求的r=100",
        "所求的β=60",
        "所求的H=300",
        "所求的θ=33.69006859149632",
        "所求的R1=110.94004",
        "所求的h3=346.15387",
        "所求的L=360.5551",
        "所求的L1=180.27756",
        "所求的S=710.4889",
        "所求的γ=199.69208",
        "所求的f(0)=386.2988526255737",
        "所求的f(1)=391.0919439646707",
        "所求的f(2)=416.02516060997317",
        "所求的f(3)=662.8385605451381",
        "所求的f(4)=1.9911014820390613",
        "所求的m=157.07964"
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lines[0], "所求的H1=150");
    // R1 = (H − H1)·sin θ with H = 300 and the input H1 = 100.
    EXPECT_NEAR(valueOf(lines, "所求的R1="), 200 * std::sin(std::atan(200.0 / 300.0)), 1e-4);
    // Every point prints a number, u = 90 included.
    EXPECT_EQ(lines[14], "所求的f(2)=416.02516060997317");
}

// --- Page 2: right-angle cylinder-cone bend ---------------------------------

TEST(CylinderConeBends, RightAngleCylinderConeBendListsItsPointsFirst)
{
    const Lines expected = {
        "所求的f(0)=104.90381",
        "所求的f(1)=90.84936",
        "所求的f(2)=52.451904",
        "所求的f(3)=0",
        "所求的l(0)=209.80761735262521",
        "所求的l(1)=234.59555742698535",
        "所求的l(2)=290.26473772820054",
        "所求的l(3)=346.4101715019364",
        "所求的l(4)=387.81695384059304",
        "所求的l(5)=411.8418361333348",
        "所求的l(6)=419.61525876929375",
        "所求的R=200",
        "所求的r=100",
        "所求的θ1=56.309933915554225",
        "所求的θ2=16.102112912157345",
        "所求的θ=17.58795397179168",
        "所求的H2=630.9401",
        "所求的H1=330.21695",
        "所求的β=43.62904568328113",
        "所求的L1=468.30127",
        "所求的E=628.31854",
        "所求的a=52.35988",
        "所求的γ=108.781006",
        "所求的L2=661.88025",
        "所求的m=104.71976"
    };
    EXPECT_EQ(run(2, {"400", "200", "300", "500", "12", "12"}), expected);
}

TEST(CylinderConeBends, CylinderOrdinatesAtTheQuarterPoints)
{
    struct Case {
        int item;
        Lines texts;
        Lines f;  // the f lines, in order
    };
    // The f loop runs over a quarter circle; a point at 90 ends in ")=0".
    // n = 28: 12.857142 (4 bytes) × 7 lies 2.9e-6 below 90, a small number;
    // n = 52: 6.923077 × 13 lies 2.4e-6 above 90, a small negative number;
    // n = 10: u = 0, 36, 72 and no point at 90.
    const std::vector<Case> cases = {
        {2, {"400", "200", "300", "500", "28", "16"}, {
            "所求的f(0)=104.90381",
            "所求的f(1)=102.27365",
            "所求的f(2)=94.51506",
            "所求的f(3)=82.0171",
            "所求的f(4)=65.406456",
            "所求的f(5)=45.51606",
            "所求的f(6)=23.343298",
            "所求的f(7)=5.243005e-06"
         }},
        {2, {"400", "200", "300", "500", "52", "12"}, {
            "所求的f(0)=104.90381",
            "所求的f(1)=104.13894",
            "所求的f(2)=101.85549",
            "所求的f(3)=98.08676",
            "所求的f(4)=92.8877",
            "所求的f(5)=86.33414",
            "所求的f(6)=78.52162",
            "所求的f(7)=69.56409",
            "所求的f(8)=59.59215",
            "所求的f(9)=48.75123",
            "所求的f(10)=37.199398",
            "所求的f(11)=25.10512",
            "所求的f(12)=12.6447525",
            "所求的f(13)=-4.360536e-06"
         }},
        {2, {"400", "200", "300", "500", "10", "12"}, {
            "所求的f(0)=104.90381",
            "所求的f(1)=84.868965",
            "所求的f(2)=32.417057"
         }},
        {3, {"400", "200", "300", "500", "120", "28", "10"}, {
            "所求的f(0)=59.592148",
            "所求的f(1)=58.098045",
            "所求的f(2)=53.69067",
            "所求的f(3)=46.591015",
            "所求的f(4)=37.155098",
            "所求的f(5)=25.856066",
            "所求的f(6)=13.260503",
            "所求的f(7)=2.9783657e-06"
         }},
        {3, {"400", "200", "300", "500", "120", "10", "10"}, {
            "所求的f(0)=59.592148",
            "所求的f(1)=48.21106",
            "所求的f(2)=18.414986"
         }},
        {4, {"400", "200", "300", "500", "120", "12", "28"}, {
            "所求的f(0)=117.11543",
            "所求的f(1)=114.17911",
            "所求的f(2)=105.517365",
            "所求的f(3)=91.56454",
            "所求的f(4)=73.02029",
            "所求的f(5)=50.814487",
            "所求的f(6)=26.06064",
            "所求的f(7)=5.853332e-06"
         }},
        {4, {"400", "200", "300", "500", "120", "12", "10"}, {
            "所求的f(0)=117.11543",
            "所求的f(1)=94.748375",
            "所求的f(2)=36.19066"
         }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesStarting(run(c.item, c.texts), "所求的f("), c.f) << c.item << " " << c.texts[5];
}

TEST(CylinderConeBends, ZeroAndNegativeDivisions)
{
    // n1 = n2 = 0: one pass each, at u = ∞·0 (a NaN, within the 90 test).
    const Lines zero = run(2, {"400", "200", "300", "500", "0", "0"});
    EXPECT_EQ(zero[0], "所求的f(0)=0");
    EXPECT_EQ(zero[1], "所求的l(0)=nan");
    EXPECT_EQ(zero[2], "所求的R=200");
    EXPECT_EQ(zero.back(), "所求的m=inf");
    EXPECT_EQ(zero.size(), 16u);
    // Negative counts: no point lines, every named line.
    const Lines negative = run(2, {"400", "200", "300", "500", "-4", "-4"});
    EXPECT_EQ(negative.size(), 14u);
    EXPECT_EQ(negative[0], "所求的R=200");
    EXPECT_EQ(negative[10], "所求的a=-157.07964");
    EXPECT_EQ(run(4, {"400", "200", "300", "500", "120", "-4", "-4"}).size(), 20u);
    EXPECT_EQ(run(3, {"400", "200", "300", "500", "120", "-1", "-1"}).size(), 20u);
}

// --- Page 3: cylinder-cone bend at any angle --------------------------------

TEST(CylinderConeBends, AnyAngleCylinderConeBendLines)
{
    const Lines expected = {
        "所求的R=200",
        "所求的r=100",
        "所求的θ1=56.309933915554225",
        "所求的θ2=16.102112912157345",
        "所求的θ=17.58795397179168",
        "所求的H2=630.9401",
        "所求的λ1=102.41205",
        "所求的λ2=137.58795",
        "所求的β1=21.206022996014028",
        "所求的β2=38.793978675353",
        "所求的a1=128.30319",
        "所求的a2=107.263245",
        "所求的β=29.208378495761828",
        "所求的H1=320.4635",
        "所求的L1=479.2074",
        "所求的E=628.31854",
        "所求的a=52.35988",
        "所求的f(0)=59.592148",
        "所求的f(1)=51.60831",
        "所求的f(2)=29.796074",
        "所求的f(3)=0",
        "所求的l(0)=266.0254165971723",
        "所求的l(1)=277.12814268504957",
        "所求的l(2)=304.5122218049346",
        "所求的l(3)=336.17843213221596",
        "所求的l(4)=362.68957496362106",
        "所求的l(5)=379.5148060328479",
        "所求的l(6)=385.20971931303126",
        "所求的L2=661.88025",
        "所求的γ=108.781006",
        "所求的m=104.71976"
    };
    EXPECT_EQ(run(3, {"400", "200", "300", "500", "120", "12", "12"}), expected);
}

// At λ = 90 the any-angle bend is the right-angle one, by its own route.
TEST(CylinderConeBends, AnyAngleBendAtNinetyMatchesTheRightAngleBend)
{
    const Lines right = run(2, {"400", "200", "300", "500", "12", "12"});
    const Lines any = run(3, {"400", "200", "300", "500", "90", "12", "12"});
    for (const char* name : {"所求的R=", "所求的r=", "所求的θ1=", "所求的θ2=", "所求的θ=", "所求的H2=",
                             "所求的β=", "所求的H1=", "所求的L1=", "所求的E=", "所求的a=", "所求的L2=",
                             "所求的γ=", "所求的m="}) {
        const double a = valueOf(right, name), b = valueOf(any, name);
        EXPECT_NEAR(a, b, 1e-5 * std::fabs(a) + 1e-9) << name;
    }
    const Lines fr = linesStarting(right, "所求的f("), fa = linesStarting(any, "所求的f(");
    ASSERT_EQ(fr.size(), fa.size());
    EXPECT_EQ(fa.back(), "所求的f(3)=0");
    for (int k = 0; k < 3; ++k) {
        const std::string p = "所求的f(" + std::to_string(k) + ")=";
        EXPECT_NEAR(valueOf(fr, p), valueOf(fa, p), 1e-4) << p;
    }
    const Lines lr = linesStarting(right, "所求的l("), la = linesStarting(any, "所求的l(");
    ASSERT_EQ(lr.size(), 7u);
    ASSERT_EQ(la.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        const std::string p = "所求的l(" + std::to_string(k) + ")=";
        EXPECT_NEAR(valueOf(lr, p), valueOf(la, p), 1e-3) << p;
    }
    // λ1 and λ2 are 90 ∓ θ.
    const double theta = valueOf(any, "所求的θ=");
    EXPECT_NEAR(valueOf(any, "所求的λ1="), 90 - theta, 1e-4);
    EXPECT_NEAR(valueOf(any, "所求的λ2="), 90 + theta, 1e-4);
}

// --- Page 4: cone-cylinder bend at any angle --------------------------------

TEST(CylinderConeBends, AnyAngleConeCylinderBendListsLBeforeF)
{
    const Lines expected = {
        "所求的R=200",
        "所求的r=100",
        "所求的θ1=11.309932662028954",
        "所求的θ2=66.90653186593042",
        "所求的θ=11.783535417770237",
        "所求的L2=479.3611",
        "所求的λ1=131.78354",
        "所求的λ2=108.21646",
        "所求的β1=35.891766410134515",
        "所求的β2=24.10823355368522",
        "所求的a1=219.11192",
        "所求的a2=246.87521",
        "所求的β=29.64773382923004",
        "所求的H1=327.6166",
        "所求的L1=472.57874",
        "所求的L3=489.68057",
        "所求的γ=73.51731",
        "所求的m1=52.35988",
        "所求的l(0)=379.5427531382003",
        "所求的l(1)=392.0809009506233",
        "所求的l(2)=428.255456258938",
        "所求的l(3)=482.7521855226875",
        "所求的l(4)=544.1281325909243",
        "所求的l(5)=594.2081592843589",
        "所求的l(6)=613.7736120026327",
        "所求的f(0)=117.11543",
        "所求的f(1)=101.42494",
        "所求的f(2)=58.557716",
        "所求的f(3)=0",
        "所求的E=1256.6371",
        "所求的m2=104.71976"
    };
    EXPECT_EQ(run(4, {"400", "200", "300", "500", "120", "12", "12"}), expected);
}
