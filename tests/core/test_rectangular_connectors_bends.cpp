// Three- and four-piece rectangular connectors and bends (group 3, pages
// 5-9): golden lines and the geometry behind the derived lengths. Expected
// lines were worked out separately from the formulas, with 4-byte storage
// emulated at every stored value.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::PlateBendBranch};

// The text before the value, e.g. "所求的a1=".
std::string prefixOf(const std::string& line) { return line.substr(0, line.rfind('=') + 1); }

// Inputs in screen order:
//  5: L1, L2, W, t, H1 | H2, H4, H5, H6
//  6: L1, L2, L3, L4, W1 | W2, H1, H2, H3, H4
//  7: L1, L2, L3, L4, W1, W2 | W3, H1, H2, H3, H4
//  8: L1, L2, L3, L4, W1, W2 | H1, H2, H3, H4
//  9: L, H, R, t
const std::vector<GoldenCase> kCases = {
    {"ordinary member", 5, {"400", "300", "300", "6", "300", "500", "500", "600", "450"},
     {"所求的a=456", "所求的b=494", "所求的c=388", "所求的d=288"}},
    {"H6 under H4: a rises from H6 as b falls from H4", 5, {"300", "100", "200", "5", "400", "350", "500", "300", "400"},
     {"所求的a=403.33334", "所求的b=496.66666", "所求的c=290", "所求的d=190"}},
    {"fractional inputs", 5, {"412.5", "280.3", "305.7", "4.5", "310.2", "0", "520.8", "640.1", "455.3"},
     {"所求的a=459.8949", "所求的b=516.2051", "所求的c=403.5", "所求的d=296.7"}},
    {"L1 = 0: the joint's fall divides by zero, c and d stand", 5, {"0", "300", "300", "6", "300", "500", "500", "600", "450"},
     {"所求的a=inf", "所求的b=-inf", "所求的c=-12", "所求的d=288"}},
    {"ordinary member", 6, {"300", "500", "200", "250", "200", "400", "300", "250", "400", "350"},
     {"所求的a1=612.37244", "所求的b1=482.18253", "所求的c1=612.37244", "所求的d1=424.26407", "所求的a2=500",
      "所求的d2=335.4102", "所求的c2=460.97723", "所求的e1=500", "所求的f1=604.1523", "所求的e2=350", "所求的f2=471.69904"}},
    {"fractional inputs", 6, {"310.5", "480.25", "190.75", "260.4", "210.6", "390.2", "305.5", "240.8", "410.3", "355.9"},
     {"所求的a1=621.0424", "所求的b1=494.18445", "所求的c1=626.07947", "所求的d1=420.8806", "所求的a2=525.39996",
      "所求的d2=353.752", "所求的c2=472.30823", "所求的e1=525.39996", "所求的f1=614.5158", "所求的e2=355.9",
      "所求的f2=485.95703"}},
    {"W2 = 1e39 (inf): f1 and f2 are inf - inf under the root", 6, {"300", "500", "200", "250", "200", "1e39", "300", "250", "400", "350"},
     {"所求的a1=inf", "所求的b1=inf", "所求的c1=inf", "所求的d1=424.26407", "所求的a2=500", "所求的d2=335.4102",
      "所求的c2=460.97723", "所求的e1=500", "所求的f1=nan", "所求的e2=350", "所求的f2=nan"}},
    {"ordinary member", 7, {"300", "800", "400", "200", "400", "300", "350", "200", "300", "250", "150"},
     {"所求的a=381.81818", "所求的b=133.33333", "所求的a1=404.64758", "所求的b1=485.5771", "所求的c1=902.7735",
      "所求的d1=570.7759", "所求的a2=404.64758", "所求的d2=641.17944", "所求的c2=570.7759", "所求的b2=283.33334",
      "所求的e2=622.57794", "所求的f2=632.4555", "所求的g2=282.8427", "所求的a3=283.33334", "所求的b3=566.6667",
      "所求的c3=863.13385", "所求的d3=641.17944", "所求的a4=902.7735", "所求的b4=863.13385", "所求的c4=1151.0864",
      "所求的d4=632.4555", "所求的e4=282.8427", "所求的f4=158.11388"}},
    {"fractional inputs", 7, {"310.5", "790.25", "410.75", "195.4", "405.6", "290.2", "340.8", "205.5", "310.3", "245.9", "160.7"},
     {"所求的a=387.79132", "所求的b=132.60263", "所求的a1=393.5803", "所求的b1=496.657", "所求的c1=903.613",
      "所求的d1=575.2254", "所求的a2=393.5803", "所求的d2=653.9355", "所求的c2=575.2254", "所求的b2=279.3748",
      "所求的e2=627.00793", "所求的f2=629.3463", "所求的g2=283.56906", "所求的a3=279.3748", "所求的b3=586.0167",
      "所求的c3=879.14526", "所求的d3=653.9355", "所求的a4=903.613", "所求的b4=879.14526", "所求的c4=1159.5619",
      "所求的d4=629.3463", "所求的e4=283.56906", "所求的f4=173.273"}},
    {"H2 + H3 = 0: a divides by zero, the other lines follow", 7, {"300", "800", "400", "200", "400", "300", "350", "200", "300", "-300", "150"},
     {"所求的a=inf", "所求的b=-600", "所求的a1=inf", "所求的b1=inf", "所求的c1=715.89105", "所求的d1=inf", "所求的a2=inf",
      "所求的d2=1157.5837", "所求的c2=inf", "所求的b2=670.8204", "所求的e2=inf", "所求的f2=632.4555", "所求的g2=282.8427",
      "所求的a3=670.8204", "所求的b3=1118.0339", "所求的c3=471.69907", "所求的d3=1157.5837", "所求的a4=715.89105",
      "所求的b4=471.69907", "所求的c4=1011.18744", "所求的d4=632.4555", "所求的e4=282.8427", "所求的f4=158.11388"}},
    {"ordinary member", 8, {"500", "400", "300", "200", "300", "100", "150", "250", "200", "300"},
     {"所求的a1=447.2136", "所求的b1=390.51248", "所求的c1=602.0797", "所求的d1=707.1068", "所求的e1=538.5165",
      "所求的a2=583.0952", "所求的b2=850", "所求的a3=450"}},
    {"fractional inputs", 8, {"505.5", "410.25", "290.75", "210.4", "305.6", "95.2", "155.5", "245.8", "210.3", "295.9"},
     {"所求的a1=453.1113", "所求的b1=384.05945", "所求的c1=607.19586", "所求的d1=708.1064", "所求的e1=537.96124",
      "所求的a2=583.7585", "所求的b2=852.15234", "所求的a3=456.12076"}},
    {"ordinary member", 9, {"600", "400", "800", "5"},
     {"所求的a1=390", "所求的a2=590", "所求的a=16.666666", "所求的b1=211.66667", "所求的b2=245", "所求的b3=278.33334",
      "所求的角度B=214.35936", "所求的角度α=85.5541367535138", "所求的D=1290.0378", "所求的c4=138.61044", "所求的d4=288.28397",
      "所求的c3=289.48828", "所求的d3=570.91034", "所求的c2=307.4133", "所求的d2=552.9854", "所求的c1=159.28018",
      "所求的d1=273.10376", "所求的e1=160.14978", "所求的e2=309.2152", "所求的e3=291.40106", "所求的e4=139.60886",
      "所求的f1=273.61185", "所求的f2=553.98914", "所求的f3=571.8826", "所求的f4=288.76535", "所求的g4=589.9884",
      "所求的g3=683.1494", "所求的g2=633.5296", "所求的g1=489.68668", "所求的h1=423.33334", "所求的h2=490", "所求的h3=556.6667"}},
    {"fractional inputs", 9, {"612.5", "405.25", "790.75", "4.5"},
     {"所求的a1=396.25", "所求的a2=603.5", "所求的a=17.270834", "所求的b1=215.39583", "所求的b2=249.9375",
      "所求的b3=284.47916", "所求的角度B=211.88083", "所求的角度α=85.34001032302778", "所求的D=1275.5013", "所求的c4=134.3971",
      "所求的d4=287.42764", "所求的c3=281.63", "所求的d3=569.11005", "所求的c2=300.21106", "所求的d2=550.52893",
      "所求的c1=155.91476", "所求的d1=271.78314", "所求的e1=156.86841", "所求的e2=302.19168", "所求的e3=283.74036",
      "所求的e4=135.50226", "所求的f1=272.33133", "所求的f2=551.6115", "所求的f3=570.15735", "所求的f4=287.94604",
      "所求的g4=601.5865", "所求的g3=688.823", "所求的g2=636.71893", "所求的g1=494.64764", "所求的h1=430.79166",
      "所求的h2=499.875", "所求的h3=568.9583"}},
    {"no taper, L = H: α is the stored right angle, the pieces those of a square bend", 9, {"300", "300", "500", "0"},
     {"所求的a1=300", "所求的a2=300", "所求的a=0", "所求的b1=150", "所求的b2=150", "所求的b3=150", "所求的角度B=133.9746",
      "所求的角度α=90.00000250705055", "所求的D=803.84753", "所求的c4=93.78222", "所求的d4=174.16698", "所求的c3=187.56442",
      "所求的d3=348.33395", "所求的c2=187.56442", "所求的d2=348.33395", "所求的c1=93.78218", "所求的d1=174.16693",
      "所求的e1=93.78218", "所求的e2=187.56442", "所求的e3=187.56442", "所求的e4=93.78222", "所求的f1=174.16693",
      "所求的f2=348.33395", "所求的f3=348.33395", "所求的f4=174.16698", "所求的g4=314.3169", "所求的g3=402.2397",
      "所求的g2=402.2397", "所求的g1=346.8921", "所求的h1=300", "所求的h2=300", "所求的h3=300"}},
    {"a2 = 0 below a1 = 390: the side leans back, α obtuse", 9, {"10", "400", "800", "5"},
     {"所求的a1=390", "所求的a2=0", "所求的a=-32.5", "所求的b1=162.5", "所求的b2=97.5", "所求的b3=32.5", "所求的角度B=214.35936",
      "所求的角度α=98.6212175418488", "所求的D=1300.8546", "所求的c4=208.34508", "所求的d4=225.98993", "所求的c3=399.0453",
      "所求的d3=469.62473", "所求的c2=363.75555", "所求的d2=504.91446", "所求的c1=170.90494", "所求的d1=259.12927",
      "所求的e1=173.96767", "所求的e2=369.5174", "所求的e3=404.3045", "所求的e4=210.8647", "所求的f1=261.1594",
      "所求的f2=509.08115", "所求的f3=474.10165", "所求的f4=228.31491", "所求的g4=211.05635", "所求的g3=436.86853",
      "所求的g2=491.48154", "所求的g1=441.0234", "所求的h1=325", "所求的h2=195", "所求的h3=65"}},
};

const Lines kOrdinary5 = {"400", "300", "300", "6", "300", "500", "500", "600", "450"};
const Lines kOrdinary7 = {"300", "800", "400", "200", "400", "300", "350", "200", "300", "250", "150"};
const Lines kOrdinary8 = {"500", "400", "300", "200", "300", "100", "150", "250", "200", "300"};

}  // namespace

TEST(ThreeFourPieceRectangularConnectors, GoldenLines)
{
    expectGolden(run, kCases);
}

TEST(ThreeFourPieceRectangularConnectors, SixthLeftRowSitsClearOfButtonAndList)
{
    const PageRegistry& reg = PageRegistry::instance();
    for (int item : {7, 8}) {
        const PageDescriptor* p = reg.find(3, item);
        ASSERT_NE(p, nullptr);
        const auto places = inputPlaces(*p);
        ASSERT_GE(places.size(), 6u);
        const Rect box = places[5].box;
        const Rect above = places[4].box;
        EXPECT_EQ(box.x, above.x) << p->caption;
        EXPECT_GE(box.y, above.y + above.h) << p->caption;
        EXPECT_LE(box.y + box.h, resultPlace(*p).y) << p->caption;
        const Rect button = buttonPlace(*p, 0);
        EXPECT_LE(box.x + box.w, button.x) << p->caption;
    }
}

TEST(ThreeFourPieceRectangularConnectors, OffsetConnectorHeightsFromTheParallelJoints)
{
    // H4 - H1 = 200 over L1 = 400: both joints lie lower on the H4 side by
    // 0.5 per unit, so 2t = 20 in from the sides the top piece, hanging from
    // its level top, is b = 500 - 10 high and the bottom piece, standing on
    // its level base with H6 under H4, a = 450 + 10.
    Lines v = {"400", "300", "300", "10", "300", "0", "500", "600", "450"};
    EXPECT_EQ(run(5, v), (Lines{"所求的a=460", "所求的b=490", "所求的c=380", "所求的d=280"}));
    // The joint lines across L1, x measured from the H4 / H6 side: the top
    // one at H4 - (H4 - H1)·x/L1 below the top, the bottom one parallel to it
    // at H6 + (H4 - H1)·x/L1 above the base (so H3 = H6 + H4 - H1); b and a
    // are their heights at x = 2t.
    const std::vector<Lines> members = {
        {"300", "100", "200", "5", "400", "350", "500", "300", "400"},
        {"412.5", "280.3", "305.7", "4.5", "310.2", "0", "520.8", "640.1", "455.3"},
        {"600", "250", "400", "8", "720", "0", "480", "500", "350"},  // H4 below H1: the fall reverses
        {"250", "0", "150", "12.5", "200", "0", "300", "0", "200"},   // H6 = H1
    };
    for (const Lines& m : members) {
        const double L1 = std::stod(m[0]), t = std::stod(m[3]), H1 = std::stod(m[4]);
        const double H4 = std::stod(m[6]), H6 = std::stod(m[8]);
        const double x = 2 * t;
        const Lines l = run(5, m);
        ASSERT_EQ(l.size(), 4u);
        EXPECT_NEAR(valueOf(l[1]), H4 - (H4 - H1) * x / L1, 1e-3) << m[0];
        EXPECT_NEAR(valueOf(l[0]), H6 + (H4 - H1) * x / L1, 1e-3) << m[0];
        // With H6 = H1 the bottom piece is the top one turned over: a is the
        // top piece's height 2t in from its H1 side.
        if (m[8] == m[4]) {
            EXPECT_NEAR(valueOf(l[0]), H4 - (H4 - H1) * (L1 - x) / L1, 1e-3) << m[0];
        }
    }
    // H4 = H1: a level joint, b = H4 and a = H6.
    EXPECT_EQ(run(5, {"400.5", "300", "300", "6", "350.25", "500", "350.25", "600", "450.75"}),
              (Lines{"所求的a=450.75", "所求的b=350.25", "所求的c=388.5", "所求的d=288"}));
}

TEST(ThreeFourPieceRectangularConnectors, OffsetConnectorIgnoresL2H2AndH5)
{
    const Lines base = run(5, kOrdinary5);
    for (std::size_t box : {1u, 5u, 7u}) {
        for (const char* text : {"0", "-5", "1e39", "nan", "abc", ""}) {
            Lines v = kOrdinary5;
            v[box] = text;
            EXPECT_EQ(run(5, v), base) << "box " << box << " = " << text;
        }
    }
}

TEST(ThreeFourPieceRectangularConnectors, ReorientingBendListsItsRepeatsAndOrder)
{
    const Lines lines = run(6, {"310.5", "480.25", "190.75", "260.4", "210.6", "390.2", "305.5", "240.8", "410.3", "355.9"});
    ASSERT_EQ(lines.size(), 11u);
    const char* prefixes[] = {"所求的a1=", "所求的b1=", "所求的c1=", "所求的d1=", "所求的a2=", "所求的d2=",
                              "所求的c2=", "所求的e1=", "所求的f1=", "所求的e2=", "所求的f2="};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(prefixOf(lines[i]), prefixes[i]);
    EXPECT_EQ(valueOf(lines[7]), valueOf(lines[4]));  // e1 = a2
    EXPECT_EQ(lines[9], "所求的e2=355.9");           // e2 = H4, the stored input
}

TEST(ThreeFourPieceRectangularConnectors, ReorientingBendEdgeB1FromItsThreeRuns)
{
    // L4 = 200 along, (W2 - W1)/2 = 400 across, H3 = 400 up: b1 = 600, and
    // without the across run f2 = √(200² + 400²).
    const Lines lines = run(6, {"300", "500", "200", "200", "100", "900", "300", "250", "400", "350"});
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[1], "所求的b1=600");
    EXPECT_NEAR(valueOf(lines[10]), std::hypot(200.0, 400.0), 1e-3);
    // Likewise f1 is a1 without the across run: √((L1 - L2 + L3 + L4)² + (H1 + H2)²).
    EXPECT_NEAR(valueOf(lines[8]), std::hypot(200.0, 550.0), 1e-3);
}

TEST(ThreeFourPieceRectangularConnectors, RightAngleConnectorRepeatsEightValues)
{
    const Lines l = run(7, kOrdinary7);
    ASSERT_EQ(l.size(), 23u);
    // a2 = a1, c2 = d1, a3 = b2, d3 = d2, a4 = c1, b4 = c3, d4 = f2, e4 = g2.
    const std::pair<std::size_t, std::size_t> repeats[] = {{6, 2}, {8, 5}, {13, 9}, {16, 7},
                                                           {17, 4}, {18, 15}, {20, 11}, {21, 12}};
    for (const auto& [copy, source] : repeats)
        EXPECT_EQ(valueOf(l[copy]), valueOf(l[source])) << l[copy] << " vs " << l[source];
    EXPECT_EQ(prefixOf(l[18]), "所求的b4=");
}

TEST(ThreeFourPieceRectangularConnectors, RightAngleConnectorSplitsStraightEdges)
{
    // L3 = 300 with H3 = 100 and H1 + H2 = 300: the straight edge over L3
    // rises 400 in all, so b = 300·100/400 = 75, b2 = √(75² + 100²) = 125 and
    // b3 = √(225² + 300²) = 375.
    Lines v = {"300", "800", "300", "200", "400", "300", "350", "100", "200", "100", "150"};
    const Lines l = run(7, v);
    ASSERT_EQ(l.size(), 23u);
    EXPECT_EQ(l[1], "所求的b=75");
    EXPECT_EQ(l[9], "所求的b2=125");
    EXPECT_EQ(l[14], "所求的b3=375");
    // The run L2 + L3 - L1 - L4 = 600 over H2 + H3 = 300 splits the same way
    // at a = 400: b1 and a1 add up to the whole edge √(600² + 300²).
    EXPECT_EQ(l[0], "所求的a=400");
    EXPECT_NEAR(valueOf(l[3]) + valueOf(l[2]), std::hypot(600.0, 300.0), 1e-3);
}

TEST(ThreeFourPieceRectangularConnectors, StaggeredConnectorEdgeA1AndUnusedL2)
{
    // L4 = 300 along the length, H1 + H2 = 150 + 250 = 400 down: a1 = 500.
    Lines v = kOrdinary8;
    v[3] = "300";
    EXPECT_EQ(run(8, v)[0], "所求的a1=500");
    // L2 has no effect on any line.
    const Lines base = run(8, kOrdinary8);
    for (const char* text : {"0", "-400", "1e39", "nan", "", "123.456"}) {
        v = kOrdinary8;
        v[1] = text;
        EXPECT_EQ(run(8, v), base) << "L2 = " << text;
    }
}

TEST(ThreeFourPieceRectangularConnectors, TaperedBendWithoutTaper)
{
    // L = H: a2 = a1, a = 0, b1 = b2 = b3 = a1/2, D = 6·R·tan(π/12) and
    // h1..h3 are twice b1..b3.
    const Lines l = run(9, {"500", "500", "1000", "0"});
    ASSERT_EQ(l.size(), 32u);
    EXPECT_EQ(l[0], "所求的a1=500");
    EXPECT_EQ(l[1], "所求的a2=500");
    EXPECT_EQ(l[2], "所求的a=0");
    EXPECT_EQ(l[3], "所求的b1=250");
    EXPECT_EQ(l[4], "所求的b2=250");
    EXPECT_EQ(l[5], "所求的b3=250");
    EXPECT_NEAR(valueOf(l[8]), 6 * 1000 * std::tan(PI_12), 1e-3);
    EXPECT_EQ(l[29], "所求的h1=500");
    EXPECT_EQ(l[30], "所求的h2=500");
    EXPECT_EQ(l[31], "所求的h3=500");
    // The crosswise running sums close to D: d4 + c3 + d2 + c1 and
    // c4 + d3 + c2 + d1 (lines 9-16 are c4, d4, c3, d3, c2, d2, c1, d1).
    EXPECT_NEAR(valueOf(l[10]) + valueOf(l[11]) + valueOf(l[14]) + valueOf(l[15]), valueOf(l[8]), 1e-3);
    EXPECT_NEAR(valueOf(l[9]) + valueOf(l[12]) + valueOf(l[13]) + valueOf(l[16]), valueOf(l[8]), 1e-3);
    // The side of the straightened bend is square to its ends: α is a right
    // angle, and each piece's inner and outer edges are those of a square
    // section bend cut at 15° about R: the end pieces (R ∓ a2/2)·tan 15°, the
    // middle pieces twice that.
    EXPECT_EQ(l[7], "所求的角度α=90.00000250705055");
    const double inner = (1000 - 250) * std::tan(PI_12);
    const double outer = (1000 + 250) * std::tan(PI_12);
    const std::pair<std::size_t, double> edges[] = {{9, inner}, {10, outer}, {11, 2 * inner}, {12, 2 * outer},
                                                    {13, 2 * inner}, {14, 2 * outer}, {15, inner}, {16, outer}};
    for (const auto& [line, want] : edges)
        EXPECT_NEAR(valueOf(l[line]), want, 1e-3) << l[line];
}

TEST(ThreeFourPieceRectangularConnectors, TaperedBendAngleIsTheFrustumSide)
{
    // The straightened bend is a frustum 6B long whose side runs across by
    // (a2 - a1)/2 over that length, D long: α is the side's angle to the end
    // face, D·sin α = 6B and D·cos α = (a2 - a1)/2, either way of taper.
    for (const Lines& in : {Lines{"600", "400", "800", "5"}, Lines{"400", "600", "800", "5"},
                            Lines{"612.5", "405.25", "790.75", "4.5"}, Lines{"10", "400", "800", "5"}}) {
        const Lines l = run(9, in);
        ASSERT_EQ(l.size(), 32u);
        const double a1 = valueOf(l[0]), a2 = valueOf(l[1]), B = valueOf(l[6]), D = valueOf(l[8]);
        const double alpha = valueOf(l[7]) * std::numbers::pi / 180;
        EXPECT_NEAR(D * std::sin(alpha), 6 * B, 1e-3) << in[0] << " " << in[1];
        EXPECT_NEAR(D * std::cos(alpha), (a2 - a1) / 2, 1e-3) << in[0] << " " << in[1];
    }
}

TEST(ThreeFourPieceRectangularConnectors, TaperedBendShowsLengthBAndAngleInDegrees)
{
    const Lines l = run(9, {"600", "400", "800", "5"});
    ASSERT_EQ(l.size(), 32u);
    // "角度B" is the length R·tan(π/12), stored; "角度α" is degrees from the
    // stored α, as a double.
    EXPECT_EQ(l[6], "所求的角度B=214.35936");
    EXPECT_EQ(prefixOf(l[7]), "所求的角度α=");
    const float alpha = static_cast<float>(std::atan2(static_cast<double>(static_cast<float>(800 * std::tan(PI_12))) * 12, 200.0));
    EXPECT_EQ(valueOf(l[7]), (static_cast<double>(alpha) * 180) / PI);
    EXPECT_NEAR(valueOf(l[7]), 85.5541, 1e-3);
    // h1..h3 double the stored b1..b3 exactly (each text reads back to its float).
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(storedValueOf(l[29 + i]), storedValueOf(l[3 + i]) * 2) << l[29 + i];
}

TEST(ThreeFourPieceRectangularConnectors, EmptyBoxesGiveEveryLine)
{
    // Every box empty reads as 0: 0/0 gives NaN where a length divides, and
    // every line is still listed.
    const std::size_t counts[] = {4, 11, 23, 8, 32};
    for (int item = 5; item <= 9; ++item)
        EXPECT_EQ(run(item, {}).size(), counts[item - 5]) << "page " << item;
    EXPECT_EQ(run(5, {}), (Lines{"所求的a=nan", "所求的b=nan", "所求的c=0", "所求的d=0"}));
}
