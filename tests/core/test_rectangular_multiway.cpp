// Rectangular multi-way pipes (group 3, pages 10-14): golden lines and the
// geometry behind the derived lengths. Expected lines were worked out
// separately from the formulas, with 4-byte storage emulated at every stored
// value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::PlateBendBranch};

const std::vector<GoldenCase> kCases = {
    // Page 10: three-piece reorienting bend (L1, L2, L3, L4, H1, H2 | H3, H4, T).
    {"ordinary member", 10, {"400", "300", "500", "1000", "1200", "400", "200", "300", "10"},
     {"所求的t1=5", "所求的t2=2.5", "所求的a=380", "所求的b=380", "所求的c=297.5", "所求的d=495",
      "所求的h=1020.57886", "所求的e=424.8529", "所求的g=391.69504", "所求的f=855.5006", "所求的i=778.76904",
      "所求的j=679.76556"}},
    {"fractional inputs: t1, t2, a, b stored before the lengths use them", 10,
     {"412.5", "305.2", "498.7", "1012.3", "1187.6", "396.4", "201.9", "298.8", "6.35"},
     {"所求的t1=3.09971", "所求的t2=1.4916726", "所求的a=383.69998", "所求的b=399.8", "所求的c=297.30832",
      "所求的d=495.6003", "所求的h=1020.6908", "所求的e=426.97446", "所求的g=410.6828", "所求的f=858.5001",
      "所求的i=771.4966", "所求的j=664.68317"}},
    {"H3 = H4: a level joint, t2 = 0, c = H4 and the joint line g is the width b", 10,
     {"400", "300", "500", "1000", "1200", "400", "250", "250", "10"},
     {"所求的t1=5", "所求的t2=0", "所求的a=380", "所求的b=380", "所求的c=250", "所求的d=495",
      "所求的h=1062.3677", "所求的e=424.8529", "所求的g=380", "所求的f=884.774", "所求的i=742.3106",
      "所求的j=637.6716"}},
    {"T = 0: no corrections, a = H2, b = L1, c = H4, d = L3", 10,
     {"400", "300", "500", "1000", "1200", "400", "200", "300", "0"},
     {"所求的t1=0", "所求的t2=0", "所求的a=400", "所求的b=400", "所求的c=300", "所求的d=500",
      "所求的h=1029.563", "所求的e=447.2136", "所求的g=412.31058", "所求的f=860.23254", "所求的i=781.02496",
      "所求的j=670.8204"}},
    {"L1 = 0: t2 is infinite and carries into c, h, g, f, i, j; every line is listed", 10,
     {"0", "300", "500", "1000", "1200", "400", "200", "300", "10"},
     {"所求的t1=5", "所求的t2=inf", "所求的a=380", "所求的b=-20", "所求的c=-inf", "所求的d=495",
      "所求的h=inf", "所求的e=424.8529", "所求的g=inf", "所求的f=inf", "所求的i=inf", "所求的j=inf"}},

    // Page 11: breeches tee with square mouths (L1, L2, L3, H1, H2 | T).
    {"ordinary member", 11, {"600", "400", "200", "500", "1200", "10"},
     {"所求的a=580", "所求的b=380", "所求的A=770", "所求的B=35.833332", "所求的d1=1216.5525",
      "所求的d2=777.81744", "所求的d3=431.49048", "所求的d4=772.669", "所求的c=508.33334", "所求的e=780.4597",
      "所求的f=1220.6555"}},
    {"fractional inputs", 11, {"612.4", "405.7", "188.3", "512.9", "1207.5", "4.5"},
     {"所求的a=603.4", "所求的b=396.7", "所求的A=727.79913", "所求的B=41.05763", "所求的d1=1222.9296",
      "所求的d2=734.45447", "所求的d3=481.4547", "所求的d4=730.4601", "所求的c=521.2848", "所求的e=737.0914",
      "所求的f=1227.2888"}},
    {"L1 = L2: a = b, B = 0, c = a", 11, {"500", "500", "200", "500", "1200", "10"},
     {"所求的a=480", "所求的b=480", "所求的A=770", "所求的B=0", "所求的d1=1250", "所求的d2=777.81744",
      "所求的d3=430", "所求的d4=770", "所求的c=480", "所求的e=777.81744", "所求的f=1250"}},
    {"T = 0: the crotch level is H2 - H1", 11, {"600", "400", "200", "500", "1200", "0"},
     {"所求的a=600", "所求的b=400", "所求的A=700", "所求的B=41.666668", "所求的d1=1216.5525",
      "所求的d2=707.1068", "所求的d3=501.7331", "所求的d4=702.42633", "所求的c=516.6667", "所求的e=709.50885",
      "所求的f=1220.6555"}},
    {"H2 = 0: B divides by zero; every line is listed", 11, {"600", "400", "200", "500", "0", "10"},
     {"所求的a=580", "所求的b=380", "所求的A=-550", "所求的B=inf", "所求的d1=200", "所求的d2=560.89215",
      "所求的d3=inf", "所求的d4=inf", "所求的c=-inf", "所求的e=inf", "所求的f=223.6068"}},

    // Page 12: breeches tee with rectangular mouths (L1, L2, L3, H1, H2 | T).
    {"ordinary member", 12, {"600", "400", "200", "1200", "500", "10"},
     {"所求的a=580", "所求的b=380", "所求的A=770", "所求的B=35.833332", "所求的d1=1216.5525",
      "所求的d2=707.1068", "所求的d3=431.49048", "所求的d4=772.669", "所求的c=508.33334", "所求的e=780.4597",
      "所求的f=1220.6555"}},
    {"fractional inputs", 12, {"612.4", "405.7", "188.3", "1207.5", "512.9", "4.5"},
     {"所求的a=603.4", "所求的b=396.7", "所求的A=727.79913", "所求的B=41.05763", "所求的d1=1222.9296",
      "所求的d2=700.9517", "所求的d3=481.4547", "所求的d4=730.4601", "所求的c=521.2848", "所求的e=737.09143",
      "所求的f=1227.2888"}},
    {"crotch two thirds up: c is the depth there, 433.33 between the plates", 12, {"500", "300", "100", "600", "200", "0"},
     {"所求的a=500", "所求的b=300", "所求的A=400", "所求的B=33.333332", "所求的d1=608.27625",
      "所求的d2=403.11288", "所求的d3=202.75874", "所求的d4=405.51752", "所求的c=433.33334", "所求的e=408.58838",
      "所求的f=616.4414"}},
    {"L1 = L2: B = 0, c = b", 12, {"500", "500", "200", "1200", "500", "10"},
     {"所求的a=480", "所求的b=480", "所求的A=770", "所求的B=0", "所求的d1=1250", "所求的d2=707.1068",
      "所求的d3=430", "所求的d4=770", "所求的c=480", "所求的e=777.81744", "所求的f=1250"}},
    {"T = 0: the crotch level is H1 - H2", 12, {"600", "400", "200", "1200", "500", "0"},
     {"所求的a=600", "所求的b=400", "所求的A=700", "所求的B=41.666668", "所求的d1=1216.5525",
      "所求的d2=707.1068", "所求的d3=501.7331", "所求的d4=702.42633", "所求的c=516.6667", "所求的e=709.5088",
      "所求的f=1220.6555"}},

    // Page 13: right-angle tee of corner-up square pipes (L, L1, L2, H).
    {"ordinary member", 13, {"300", "1000", "500", "600"}, {"所求的a=387.9", "所求的b=287.9", "所求的c=367.5"}},
    {"fractional inputs", 13, {"212.5", "1333.3", "640.8", "777.7"},
     {"所求的a=627.4625", "所求的b=490.5625", "所求的c=260.3125"}},

    // Page 14: forked tee (L1, L2, L3, L4, H1, H2 | H3, H4, T, α, β).
    {"ordinary member", 14, {"400", "300", "600", "500", "800", "300", "100", "200", "8", "60", "70"},
     {"所求的a=384", "所求的b=284", "所求的a1=604.6188", "所求的b1=454.0488", "所求的c=440.19238",
      "所求的d=633.8963", "所求的b2=502.91177", "所求的e=1100"}},
    {"fractional inputs", 14, {"412.5", "296.4", "588.8", "505.5", "812.1", "299.9", "100", "200", "6.35", "57.5", "66.6"},
     {"所求的a=399.8", "所求的b=283.69998", "所求的a1=592.2837", "所求的b1=429.44553", "所求的c=417.871",
      "所求的d=666.5756", "所求的b2=508.2479", "所求的e=1112"}},
    {"T = 0: a = L1, b = L2, a1 = L3, b2 = L4, b1 = c", 14,
     {"400", "300", "600", "500", "800", "300", "100", "200", "0", "60", "70"},
     {"所求的a=400", "所求的b=300", "所求的a1=600", "所求的b1=440.19238", "所求的c=440.19238",
      "所求的d=636.80804", "所求的b2=500", "所求的e=1100"}},
    {"α = 0: tan 0 = 0 sends b1 and c to -inf", 14,
     {"400", "300", "600", "500", "800", "300", "100", "200", "8", "0", "70"},
     {"所求的a=384", "所求的b=284", "所求的a1=600", "所求的b1=-inf", "所求的c=-inf", "所求的d=633.8963",
      "所求的b2=502.91177", "所求的e=1100"}},
    {"β = 0: T / tan 0 is infinite in d and b2", 14,
     {"400", "300", "600", "500", "800", "300", "100", "200", "8", "60", "0"},
     {"所求的a=384", "所求的b=284", "所求的a1=604.6188", "所求的b1=454.0488", "所求的c=440.19238",
      "所求的d=-inf", "所求的b2=inf", "所求的e=1100"}},
    {"β = 0 with T = 0: 0 / 0 gives nan in d and b2", 14,
     {"400", "300", "600", "500", "800", "300", "100", "200", "0", "60", "0"},
     {"所求的a=400", "所求的b=300", "所求的a1=600", "所求的b1=440.19238", "所求的c=440.19238",
      "所求的d=nan", "所求的b2=nan", "所求的e=1100"}},
};

}  // namespace

TEST(RectangularMultiWayPipes, GoldenLines)
{
    expectGolden(run, kCases);
}

TEST(RectangularMultiWayPipes, JointLinesOfTheReorientingBendBetweenTheInsideFaces)
{
    // Both joints slope 3 : 4 (piece 1: H4 - H3 = 300 across L1 = 400; piece 3:
    // L3 - L2 = 300 over H2 = 400) and T = 50, so each correction is
    // 50·3/4 = 37.5, and each joint line between the inside faces is the
    // inside size 300 over its 4-part: (300/400)·500 = 375.
    const Lines lines = run(10, {"400", "200", "500", "1200", "1300", "400", "100", "400", "50"});
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "所求的t1=37.5");
    EXPECT_EQ(lines[1], "所求的t2=37.5");
    EXPECT_EQ(lines[4], "所求的c=362.5");  // H4 shortened by t2 on the inside face
    EXPECT_EQ(lines[5], "所求的d=462.5");  // L3 shortened by t1
    EXPECT_EQ(lines[7], "所求的e=375");
    EXPECT_EQ(lines[8], "所求的g=375");
}

TEST(RectangularMultiWayPipes, ReorientingBendWithoutThicknessIsTheBareFrontView)
{
    // T = 0: h runs from piece 1's outer corner (0, H1 - H4) to piece 3's
    // bottom corner (L4 - L3, 0); j from piece 1's inner corner (L1, H1 - H3)
    // to piece 3's top corner (L4 - L2, H2), the two mouths 400 and 400 deep,
    // so no depth difference.
    const Lines lines = run(10, {"400", "300", "500", "1000", "1200", "400", "200", "300", "0"});
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_NEAR(valueOf(lines[6]), std::hypot(500.0, 900.0), 1e-3);
    EXPECT_NEAR(valueOf(lines[11]), std::hypot(300.0, 600.0), 1e-3);
    EXPECT_NEAR(valueOf(lines[10]), std::sqrt(300.0 * 300.0 + 400.0 * 400.0 + 600.0 * 600.0), 1e-3);  // i, across
}

TEST(RectangularMultiWayPipes, CrotchLevelOnTheInsideOfTheInnerPlates)
{
    // The inner plate's inside face is parallel to its outer face and starts
    // T further out at the bottom mouth: with the crotch 400 above the mouths
    // and L3/2 = 100, the inside face reaches the centre line at
    // 400·(100 + T)/100. The same member gives the same A on both pages.
    for (const auto& [t, want] : {std::pair{"0", 400.0}, std::pair{"10", 440.0}, std::pair{"25", 500.0}}) {
        const Lines square = run(11, {"600", "400", "200", "600", "1000", t});
        const Lines rect = run(12, {"600", "400", "200", "1000", "600", t});
        ASSERT_EQ(square.size(), 11u);
        ASSERT_EQ(rect.size(), 11u);
        EXPECT_EQ(valueOf(square[2]), want) << "T = " << t;
        EXPECT_EQ(square[2], rect[2]) << "T = " << t;
        // d2 on the square page is the inside face's length from the mouth to the centre line.
        EXPECT_NEAR(valueOf(square[5]), std::hypot(100.0 + std::stod(t), want), 1e-3);
    }
}

TEST(RectangularMultiWayPipes, BreechesPagesAgreeWhereTheirFormulasAgree)
{
    // The two pages with the heights exchanged: a, b, A, B, d1, d3, d4, c and
    // f are the same lines; d2 and e are each page's own.
    const Lines square = run(11, {"612.4", "405.7", "188.3", "512.9", "1207.5", "4.5"});
    const Lines rect = run(12, {"612.4", "405.7", "188.3", "1207.5", "512.9", "4.5"});
    ASSERT_EQ(square.size(), 11u);
    ASSERT_EQ(rect.size(), 11u);
    for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 6u, 7u, 8u, 10u})
        EXPECT_EQ(square[i], rect[i]) << i;
    for (std::size_t i : {5u, 9u})
        EXPECT_NE(square[i], rect[i]) << i;
}

TEST(RectangularMultiWayPipes, BreechesInnerPlateMeetsTheFrontPlatesAtTheCrotch)
{
    // The front and back plates are planes whose inside faces close the
    // depth evenly from a at the top mouth (height H1) to b at the bottom
    // mouths (height 0): depth(z) = b + (a - b)·z/H1. The inner plates meet
    // them at the crotch level A, so c is depth(A) wherever the crotch lies.
    const std::vector<Lines> members = {
        {"500", "300", "100", "600", "200", "0"},       // crotch two thirds up
        {"600", "400", "200", "1200", "500", "10"},     // T > 0 lifts the inside crotch
        {"612.4", "405.7", "188.3", "1207.5", "512.9", "4.5"},
        {"400", "650", "150", "900", "700", "6"},       // mouths wider than the top
        {"800", "300", "240", "1000", "500", "0"},      // crotch half way up
    };
    for (const Lines& in : members) {
        const Lines l = run(12, in);
        ASSERT_EQ(l.size(), 11u);
        const double a = valueOf(l[0]);
        const double b = valueOf(l[1]);
        const double A = valueOf(l[2]);
        const double H1 = std::stod(in[3]);
        EXPECT_NEAR(valueOf(l[8]), b + (a - b) * A / H1, 1e-3) << in[0] << " " << in[1] << " " << in[3] << " " << in[4];
    }
}

TEST(RectangularMultiWayPipes, CornerUpTeeFollowsTheSquareAlone)
{
    // The side corner lines stand on the main pipe's ridge, as far above the
    // axis as the opening reaches either side of the branch: a + (L2 - b) = H.
    // The main pipe's length L1 changes no line, whatever it holds.
    const Lines base = run(13, {"300", "1000", "500", "600"});
    ASSERT_EQ(base.size(), 3u);
    EXPECT_NEAR(valueOf(base[0]) + (500 - valueOf(base[1])), 600, 1e-3);
    EXPECT_NEAR(valueOf(base[2]), 300 * std::sqrt(1.5), 0.1);  // the opening's side, 1.225·L
    for (const char* l1 : {"0", "-7", "2500", "1e39", "nan", "", "abc"})
        EXPECT_EQ(run(13, {"300", l1, "500", "600"}), base) << "L1 = " << l1;
    // c depends on L alone.
    EXPECT_EQ(run(13, {"300", "1", "9", "8"})[2], base[2]);
}

TEST(RectangularMultiWayPipes, ForkedTeeHeightsH3AndH4ChangeNoLine)
{
    const Lines in = {"412.5", "296.4", "588.8", "505.5", "812.1", "299.9", "100", "200", "6.35", "57.5", "66.6"};
    const Lines base = run(14, in);
    ASSERT_EQ(base.size(), 8u);
    for (const char* h : {"0", "-3", "155.5", "1e39", "nan", ""}) {
        Lines v = in;
        v[6] = h;
        v[7] = h;
        EXPECT_EQ(run(14, v), base) << "H3 = H4 = " << h;
    }
}
