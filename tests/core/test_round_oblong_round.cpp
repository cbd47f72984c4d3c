// Golden lines of the round and oblong round-to-round connector pages
// (group 9, pages 0-4). The expected values were worked out separately from
// the formulas, with 4-byte storage emulated at every stored result.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::RoundToRound};

const std::vector<GoldenCase> kCases = {
    {"ordinary member, n = 16: s = 22.5, rows a0..a4 then b0..b4 again from 0; the apex lies H·D/(D − 2R) high, so every a is D/(2R) = 2 times its b", 0,
     {"400", "100", "300", "500", "16"},
     {"所求的L1＝150",
      "所求的H1＝1000",
      "所求的m＝78.53982",
      "所求的h＝509.90195",
      "所求的a0=1004.98755",
      "所求的a1=1009.5219",
      "所求的a2=1022.3244",
      "所求的a3=1041.1907",
      "所求的a4=1063.0145",
      "所求的b0=502.49377",
      "所求的b1=504.76096",
      "所求的b2=511.1622",
      "所求的b3=520.59534",
      "所求的b4=531.50726"}},
    {"n = 0: m infinite, one a row and one b row at the NaN angle", 0,
     {"400", "100", "300", "500", "0"},
     {"所求的L1＝150",
      "所求的H1＝1000",
      "所求的m＝inf",
      "所求的h＝509.90195",
      "所求的a0=nan",
      "所求的b0=nan"}},
    {"negative n: the bounds lie below 1, no rows", 0,
     {"400", "100", "300", "500", "-16"},
     {"所求的L1＝150",
      "所求的H1＝1000",
      "所求的m＝-78.53982",
      "所求的h＝509.90195"}},
    {"D = 2R: L1 divides by zero and H1 follows it to inf", 0,
     {"400", "200", "300", "500", "8"},
     {"所求的L1＝inf",
      "所求的H1＝inf",
      "所求的m＝157.07964",
      "所求的h＝500",
      "所求的a0=inf",
      "所求的a1=inf",
      "所求的a2=inf",
      "所求的b0=inf",
      "所求的b1=inf",
      "所求的b2=inf"}},
    {"L = D − 2R: the apex stands right over the bottom circle's near point, a0 = H1 and b0 = H1 − H", 0,
     {"400", "100", "200", "500", "8"},
     {"所求的L1＝100",
      "所求的H1＝1000",
      "所求的m＝157.07964",
      "所求的h＝509.90195",
      "所求的a0=1000",
      "所求的a1=1011.6479",
      "所求的a2=1039.2305",
      "所求的b0=500",
      "所求的b1=505.82394",
      "所求的b2=519.61523"}},
    {"L + 2R = D again, n = 16: a4 = √(100² + 100² + 600²), b4 = √(50² + 50² + 300²)", 0,
     {"200", "50", "100", "300", "16"},
     {"所求的L1＝50",
      "所求的H1＝600",
      "所求的m＝39.26991",
      "所求的h＝304.13812",
      "所求的a0=600",
      "所求的a1=601.26733",
      "所求的a2=604.8619",
      "所求的a3=610.2019",
      "所求的a4=616.4414",
      "所求的b0=300",
      "所求的b1=300.63367",
      "所求的b2=302.43094",
      "所求的b3=305.10095",
      "所求的b4=308.2207"}},
    {"L a thousandth above D − 2R: H1 = H·D/(D − 2R) = 630 whatever L", 0,
     {"210", "55", "100.001", "300", "16"},
     {"所求的L1＝55.00055",
      "所求的H1＝630",
      "所求的m＝41.233402",
      "所求的h＝304.13812",
      "所求的a0=630",
      "所求的a1=631.3307",
      "所求的a2=635.105",
      "所求的a3=640.7121",
      "所求的a4=647.2636",
      "所求的b0=330",
      "所求的b1=330.69705",
      "所求的b2=332.67404",
      "所求的b3=335.61108",
      "所求的b4=339.04285"}},
    {"the angle is held as a 4-byte real: b2 differs in its last digit from a double angle", 0,
     {"999", "123", "456", "78", "10"},
     {"所求的L1＝74.48605",
      "所求的H1＝103.48207",
      "所求的m＝313.8451",
      "所求的h＝384.4948",
      "所求的a0=222.53772",
      "所求的a1=327.4675",
      "所求的a2=508.25854",
      "所求的b0=54.799076",
      "所求的b1=80.63764",
      "所求的b2=125.15676"}},
    {"ordinary member, n = 8: s = 22.5, rows a0..a4 and b0..b4 over a quarter of the end; m = R·π/8; b/a = r/R", 1,
     {"200", "150", "300", "400", "8"},
     {"所求的r＝100",
      "所求的H1＝1200",
      "所求的L1＝600",
      "所求的m＝58.90486",
      "所求的R0＝1209.3386",
      "所求的R1＝806.22577",
      "所求的h＝403.11285",
      "所求的a0=1594.5219",
      "所求的a1=1588.0641",
      "所求的a2=1569.5282",
      "所求的a3=1541.371",
      "所求的a4=1507.4813",
      "所求的b0=1063.0145",
      "所求的b1=1058.7094",
      "所求的b2=1046.3522",
      "所求的b3=1027.5807",
      "所求的b4=1004.98755"}},
    {"R = r: H1 and L1 divide by zero, h = inf − inf", 1,
     {"200", "100", "300", "400", "4"},
     {"所求的r＝100",
      "所求的H1＝inf",
      "所求的L1＝inf",
      "所求的m＝78.53982",
      "所求的R0＝inf",
      "所求的R1＝inf",
      "所求的h＝nan",
      "所求的a0=inf",
      "所求的a1=inf",
      "所求的a2=inf",
      "所求的b0=inf",
      "所求的b1=inf",
      "所求的b2=inf"}},
    {"n = 0: m infinite, one a row and one b row at the NaN angle", 1,
     {"200", "150", "300", "400", "0"},
     {"所求的r＝100",
      "所求的H1＝1200",
      "所求的L1＝600",
      "所求的m＝inf",
      "所求的R0＝1209.3386",
      "所求的R1＝806.22577",
      "所求的h＝403.11285",
      "所求的a0=nan",
      "所求的b0=nan"}},
    {"negative n: no rows", 1,
     {"200", "150", "300", "400", "-8"},
     {"所求的r＝100",
      "所求的H1＝1200",
      "所求的L1＝600",
      "所求的m＝-58.90486",
      "所求的R0＝1209.3386",
      "所求的R1＝806.22577",
      "所求的h＝403.11285"}},
    {"the angle is held as a 4-byte real: b3 differs in its last digit from a double angle", 1,
     {"300", "1000", "3000", "40", "6"},
     {"所求的r＝150",
      "所求的H1＝47.058823",
      "所求的L1＝529.41174",
      "所求的m＝523.59875",
      "所求的R0＝1001.1066",
      "所求的R1＝150.166",
      "所求的h＝850.9406",
      "所求的a0=4529.6562",
      "所求的a1=4424.0347",
      "所求的a2=4121.6953",
      "所求的a3=3668.6458",
      "所求的b0=679.4484",
      "所求的b1=663.60516",
      "所求的b2=618.2543",
      "所求的b3=550.2968"}},
    {"ordinary member, n = 6: s = 30, rows b1..b6 over the whole half circle", 2,
     {"100", "300", "400", "50", "6"},
     {"所求的m＝52.35988",
      "所求的h＝403.11288",
      "所求的a＝430.11627",
      "所求的b1=417.15613",
      "所求的b2=424.68692",
      "所求的b3=434.35037",
      "所求的b4=443.5073",
      "所求的b5=449.8005",
      "所求的b6=451.68488"}},
    {"n = 7: rows b1..b7", 2,
     {"100", "300", "400", "50", "7"},
     {"所求的m＝44.879894",
      "所求的h＝403.11288",
      "所求的a＝430.11627",
      "所求的b1=418.27554",
      "所求的b2=423.45834",
      "所求的b3=430.3457",
      "所求的b4=437.52832",
      "所求的b5=443.60254",
      "所求的b6=447.43027",
      "所求的b7=448.31622"}},
    {"E = 3, H = 4, L = 24: h = 5 and a = 13 (right triangles)", 2,
     {"100", "24", "4", "3", "4"},
     {"所求的m＝78.53982",
      "所求的h＝5",
      "所求的a＝13",
      "所求的b1=67.12335",
      "所求的b2=75.81678",
      "所求的b3=84.58175",
      "所求的b4=88.88001"}},
    {"n = 0: trunc(n) = 0, no rows", 2,
     {"100", "300", "400", "50", "0"},
     {"所求的m＝inf",
      "所求的h＝403.11288",
      "所求的a＝430.11627"}},
    {"negative n: no rows", 2,
     {"100", "300", "400", "50", "-6"},
     {"所求的m＝-52.35988",
      "所求的h＝403.11288",
      "所求的a＝430.11627"}},
    {"sines and cosines held as 4-byte reals", 2,
     {"987", "321", "45", "6", "9"},
     {"所求的m＝344.52798",
      "所求的h＝45.39824",
      "所求的a＝166.79703",
      "所求的b1=194.09657",
      "所求的b2=228.22324",
      "所求的b3=278.82553",
      "所求的b4=333.99442",
      "所求的b5=386.56668",
      "所求的b6=432.22583",
      "所求的b7=468.1871",
      "所求的b8=492.6138",
      "所求的b9=504.37677"}},
    {"ordinary member, n = 6: rows b1..b3, the line c, rows d1..d3", 3,
     {"100", "300", "400", "50", "6"},
     {"所求的m＝52.35988",
      "所求的h＝403.11288",
      "所求的a＝430.11627",
      "所求的b1=417.15613",
      "所求的b2=424.68692",
      "所求的b3=434.35037",
      "所求的c＝552.26807",
      "所求的d1=518.32446",
      "所求的d2=520.6505",
      "所求的d3=532.2605"}},
    {"E = 3, H = 4, L = 24, n = 2: h = 5, a = 13, one b and one d row", 3,
     {"100", "24", "4", "3", "2"},
     {"所求的m＝157.07964",
      "所求的h＝5",
      "所求的a＝13",
      "所求的b1=135.53229",
      "所求的c＝29.816103",
      "所求的d1=114.407166"}},
    {"n = 0: the bounds 90/s are 0, only m, h, a and c", 3,
     {"100", "300", "400", "50", "0"},
     {"所求的m＝inf",
      "所求的h＝403.11288",
      "所求的a＝430.11627",
      "所求的c＝552.26807"}},
    {"sines and cosines held as 4-byte reals", 3,
     {"1000", "30", "40", "5", "12"},
     {"所求的m＝261.79938",
      "所求的h＝40.311287",
      "所求的a＝43.011623",
      "所求的b1=250.14899",
      "所求的b2=252.51123",
      "所求的b3=255.68404",
      "所求的b4=259.426",
      "所求的b5=263.46375",
      "所求的b6=267.51508",
      "所求的c＝55.226807",
      "所求的d1=228.16396",
      "所求的d2=226.53624",
      "所求的d3=227.88881",
      "所求的d4=232.07938",
      "所求的d5=238.68365",
      "所求的d6=247.08011"}},
    {"ordinary member, n = 16: rows m1..m4, a0..a4, b1..b4", 4,
     {"200", "300", "200", "400", "16"},
     {"所求的m＝39.26991",
      "所求的R＝100",
      "所求的m1=115.81005",
      "所求的m2=106.546524",
      "所求的m3=91.86489",
      "所求的m4=79.87086",
      "所求的a0=412.31058",
      "所求的a1=417.60437",
      "所求的a2=430.11627",
      "所求的a3=442.27435",
      "所求的a4=447.2136",
      "所求的b1=424.69653",
      "所求的b2=438.8996",
      "所求的b3=450.17426",
      "所求的b4=452.29108"}},
    {"A = B = R: every a equals H, every m is the chord 2R·sin(s/2) of the top circle", 4,
     {"200", "100", "100", "400", "16"},
     {"所求的m＝39.26991",
      "所求的R＝100",
      "所求的m1=39.018063",
      "所求的m2=39.018063",
      "所求的m3=39.018063",
      "所求的m4=39.018063",
      "所求的a0=400",
      "所求的a1=400",
      "所求的a2=400",
      "所求的a3=400",
      "所求的a4=400",
      "所求的b1=401.8985",
      "所求的b2=401.8985",
      "所求的b3=401.8985",
      "所求的b4=401.8985"}},
    {"n = 10: s = 36, rows m1, m2 (trunc 2.5), a0..a2 (trunc 3.5), b1, b2", 4,
     {"200", "300", "200", "400", "10"},
     {"所求的m＝62.831852",
      "所求的R＝100",
      "所求的m1=180.4251",
      "所求的m2=147.90857",
      "所求的a0=412.31058",
      "所求的a1=424.6937",
      "所求的a2=443.99918",
      "所求的b1=441.49054",
      "所求的b2=460.09174"}},
    {"n = 0: one a row at the NaN angle, no m or b rows", 4,
     {"200", "300", "200", "400", "0"},
     {"所求的m＝inf",
      "所求的R＝100",
      "所求的a0=nan"}},
    {"negative n: no rows", 4,
     {"200", "300", "200", "400", "-16"},
     {"所求的m＝-39.26991",
      "所求的R＝100"}},
};

}  // namespace

TEST(RoundOblongRoundToRound, GoldenLines)
{
    expectGolden(run, kCases);
}

// With s held as a 4-byte real, 90 / s for n = 52 (360 / n) or n = 26
// (180 / n) lies just below a whole number; the row bound q, itself held as a
// 4-byte real, rounds back onto it, so the quarter loops keep the row that
// ends at 90°. Page 2 counts its rows from n.
TEST(RoundOblongRoundToRound, BoundHeldAsFourBytesKeepsTheRowAt90)
{
    const PageRegistry& reg = PageRegistry::instance();
    const std::vector<std::string> named4 = {"所求的L1", "所求的H1", "所求的m", "所求的h"};
    EXPECT_EQ(lineNames(reg.run(9, 0, 0, {"400", "100", "300", "500", "52"})),
              join({named4, rowNames("所求的a", 0, 13), rowNames("所求的b", 0, 13)}));
    EXPECT_EQ(lineNames(reg.run(9, 1, 0, {"200", "150", "300", "400", "26"})),
              join({{"所求的r", "所求的H1", "所求的L1", "所求的m", "所求的R0", "所求的R1", "所求的h"},
                    rowNames("所求的a", 0, 13), rowNames("所求的b", 0, 13)}));
    EXPECT_EQ(lineNames(reg.run(9, 2, 0, {"100", "300", "400", "50", "26"})),
              join({{"所求的m", "所求的h", "所求的a"}, rowNames("所求的b", 1, 26)}));
    EXPECT_EQ(lineNames(reg.run(9, 3, 0, {"100", "300", "400", "50", "26"})),
              join({{"所求的m", "所求的h", "所求的a"}, rowNames("所求的b", 1, 13), {"所求的c"},
                    rowNames("所求的d", 1, 13)}));
    EXPECT_EQ(lineNames(reg.run(9, 4, 0, {"200", "300", "200", "400", "52"})),
              join({{"所求的m", "所求的R"}, rowNames("所求的m", 1, 13), rowNames("所求的a", 0, 13),
                    rowNames("所求的b", 1, 13)}));
    // n = 28 keeps its row at 90°: 90 / s lies just above 7.
    EXPECT_EQ(reg.run(9, 0, 0, {"400", "100", "300", "500", "28"}).size(), 4u + 8u + 8u);
}

// The apex of page 0 and page 1 is that of a cone through both mouths: from
// the apex every line to the larger mouth is the smaller line scaled by the
// ratio of the radii, and the apex height follows from similar triangles.
TEST(RoundOblongRoundToRound, ApexOfTheObliqueCone)
{
    const PageRegistry& reg = PageRegistry::instance();
    // Page 0: D = 600, R = 100, H = 400: the apex lies H·D/(D − 2R) = 600 high
    // and L/2·2R/(D − 2R) = 125 beyond the top's end centre; a = 3·b.
    const auto top = reg.run(9, 0, 0, {"600", "100", "500", "400", "12"});
    ASSERT_EQ(top.size(), 4u + 4u + 4u);
    EXPECT_EQ(top[0], "所求的L1＝125");
    EXPECT_EQ(top[1], "所求的H1＝600");
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(valueOf(top[4 + i]), 3 * valueOf(top[8 + i]), 1e-3) << "row " << i;
    // Page 1: r = 100, R = 400, H = 300: the apex lies H·R/(R − r) = 400 high;
    // every b is a / 4.
    const auto bottom = reg.run(9, 1, 0, {"200", "400", "300", "300", "8"});
    ASSERT_EQ(bottom.size(), 7u + 5u + 5u);
    EXPECT_EQ(bottom[1], "所求的H1＝400");
    EXPECT_EQ(bottom[2], "所求的L1＝100");
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(valueOf(bottom[7 + i]), valueOf(bottom[12 + i]) * 4, 1e-3) << "row " << i;
}

// Page 0 in 3-D: the bottom circle (radius D/2, centre at the origin) and the
// top's end semicircle (radius R, centre L/2 along x at the height H) lie on
// one cone. Its apex is where the generators through the points at 0° and
// 90° meet; every a is the distance from it to a bottom point, every b to the
// top point at the same angle. Members at, and a hair off, L + 2R = D, where
// the apex stands over the bottom circle's near point.
TEST(RoundOblongRoundToRound, OblongTopApexFromTheGenerators)
{
    const PageRegistry& reg = PageRegistry::instance();
    struct Member {
        double D, R, L, H;
    };
    for (const Member m : {Member{200, 50, 100, 300}, Member{210, 55, 100.001, 300}, Member{210, 55, 99.999, 300},
                           Member{400, 100, 200, 500}, Member{400, 100, 200.0001, 500}, Member{500, 120, 80, 350}}) {
        const float D = static_cast<float>(m.D), R = static_cast<float>(m.R);
        const float L = static_cast<float>(m.L), H = static_cast<float>(m.H);
        const auto lines = reg.run(9, 0, 0, {numberText(D), numberText(R), numberText(L), numberText(H), "16"});
        ASSERT_EQ(lines.size(), 4u + 5u + 5u);
        // The generator at 90° runs from (0, D/2, 0) to (L/2, R, H): it meets
        // the plane y = 0 at the apex. That at 0° runs from (D/2, 0, 0) to
        // (L/2 + R, 0, H) and must pass through the same point.
        const double z = H * (D / 2.0) / (D / 2.0 - R);
        const double x = L / 2.0 * z / H;
        const double along0 = D / 2.0 + (L / 2.0 + R - D / 2.0) * z / H;
        EXPECT_NEAR(along0, x, 1e-9 * z) << "D " << m.D << " L " << m.L;
        EXPECT_NEAR(valueOf(lines[1]), z, 1e-6 * z) << lines[1];
        EXPECT_NEAR(valueOf(lines[0]), x - L / 2.0, 1e-5 * z) << lines[0];
        for (int i = 0; i < 5; ++i) {
            const double u = i * std::numbers::pi / 8;
            const double a = std::hypot(x - D / 2.0 * std::cos(u), D / 2.0 * std::sin(u), z);
            const double b = std::hypot(x - (L / 2.0 + R * std::cos(u)), R * std::sin(u), z - H);
            const std::size_t ai = 4 + static_cast<std::size_t>(i), bi = 9 + static_cast<std::size_t>(i);
            EXPECT_NEAR(valueOf(lines[ai]), a, 1e-6 * a) << lines[ai] << " D " << m.D << " L " << m.L;
            EXPECT_NEAR(valueOf(lines[bi]), b, 1e-6 * a) << lines[bi] << " D " << m.D << " L " << m.L;
        }
    }
}

// Pages 2 and 3: with no offset the end triangles stand upright, h = H.
TEST(RoundOblongRoundToRound, NoOffsetGivesUprightEndTriangles)
{
    const PageRegistry& reg = PageRegistry::instance();
    for (int item : {2, 3}) {
        const auto lines = reg.run(9, item, 0, {"100", "300", "400", "0", "6"});
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], "所求的h＝400") << "page " << item;
        EXPECT_EQ(lines[2], "所求的a＝427.2002") << "page " << item;  // √(400² + 150²)
    }
}

TEST(RoundOblongRoundToRound, FullWidthAndFractionalInput)
{
    const PageRegistry& reg = PageRegistry::instance();
    EXPECT_EQ(reg.run(9, 4, 0, {"２００", "３００", "２００", "４００", "１６"}),
              reg.run(9, 4, 0, {"200", "300", "200", "400", "16"}));
    // n is not truncated: page 2 with n = 6.5 writes trunc(6.5) = 6 rows of step 180/6.5.
    const auto lines = reg.run(9, 2, 0, {"100", "300", "400", "50", "6.5"});
    ASSERT_EQ(lines.size(), 3u + 6u);
    EXPECT_EQ(lines[0], "所求的m＝" + numberText(Real(100 * PI / 6.5)));
}
