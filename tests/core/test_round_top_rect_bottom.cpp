// Golden lines of the round-top rectangle-bottom connector pages (group 8,
// pages 0-4). The expected values were worked out separately from the
// formulas, with 4-byte storage emulated at every stored result, the step s,
// the bound q, the angle θ and the row counter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::RoundToRectangle};

const std::vector<GoldenCase> kCases = {
    // Round top over a square bottom (D, a, H, t | n).
    {"ordinary member, n = 16: rows at 0, 22.5, 45, 67.5 degrees, none at 90; f1 = f3 by symmetry", 0,
     {"300", "500", "400", "10", "16"},
     {"β＝75.96376",
      "h1＝398.78732",
      "d＝290.29858",
      "l＝480.59714",
      "上口每段长度m为＝56.999992",
      "边长h＝409.95804",
      "所求的f0=475.21375",
      "所求的f1=452.1535",
      "所求的f2=443.77164",
      "所求的f3=452.1535"}},
    {"t = 0, run (a - D)/2 = H: β = 45, h = H·√2, f0 = √(100² + 200² + 100²)", 0,
     {"200", "400", "100", "0", "8"},
     {"β＝45",
      "h1＝100",
      "d＝200",
      "l＝400",
      "上口每段长度m为＝78.53982",
      "边长h＝141.42136",
      "所求的f0=244.94897",
      "所求的f1=208.40216"}},
    {"a = D: vertical side, β = 90, d = D - t, l = a - 2t, h1 = H", 0,
     {"400", "400", "300", "10", "4"},
     {"β＝90",
      "h1＝300",
      "d＝390",
      "l＝380",
      "上口每段长度m为＝306.3053",
      "边长h＝300",
      "所求的f0=355.1408"}},
    {"top wider than the bottom (run -100, rise 100): β = 135, f0 = √(3·100²)", 0,
     {"400", "200", "100", "0", "4"},
     {"β＝135",
      "h1＝100",
      "d＝400",
      "l＝200",
      "上口每段长度m为＝314.15927",
      "边长h＝141.42136",
      "所求的f0=173.20508"}},
    {"H = 0: a flat piece, β is the literal π/2 less atan(inf), a hair below 0", 0,
     {"300", "500", "0", "10", "4"},
     {"β＝-2.5723816e-09",
      "h1＝-5",
      "d＝300",
      "l＝500",
      "上口每段长度m为＝235.61945",
      "边长h＝100.49876",
      "所求的f0=269.30466"}},
    {"n = 10: trunc(90/36) = 2 rows", 0,
     {"300", "500", "400", "10", "10"},
     {"β＝75.96376",
      "h1＝398.78732",
      "d＝290.29858",
      "l＝480.59714",
      "上口每段长度m为＝91.19999",
      "边长h＝409.95804",
      "所求的f0=475.21375",
      "所求的f1=445.138"}},
    {"n = 0: m infinite, bound 90/inf = 0 gives no rows", 0,
     {"300", "500", "400", "10", "0"},
     {"β＝75.96376",
      "h1＝398.78732",
      "d＝290.29858",
      "l＝480.59714",
      "上口每段长度m为＝inf",
      "边长h＝409.95804"}},
    {"negative n: negative m, no rows", 0,
     {"300", "500", "400", "10", "-8"},
     {"β＝75.96376",
      "h1＝398.78732",
      "d＝290.29858",
      "l＝480.59714",
      "上口每段长度m为＝-113.999985",
      "边长h＝409.95804"}},

    // Round top over a rectangle (D, A, B, H | n).
    {"ordinary member, n = 16: f4 (90 degrees) = 0.5·√(A² + (B - D)² + 4H²) = 585.235", 1,
     {"300", "600", "400", "500", "16"},
     {"所求的m＝58.90486",
      "所求的h＝502.49377",
      "所求的f0=559.01697",
      "所求的f1=544.417",
      "所求的f2=544.4575",
      "所求的f3=559.12946",
      "所求的f4=585.235"}},
    {"n = 10: rows at 0, 36, 72 degrees, none at 90", 1,
     {"300", "600", "400", "500", "10"},
     {"所求的m＝94.24778",
      "所求的h＝502.49377",
      "所求的f0=559.01697",
      "所求的f1=542.6061",
      "所求的f2=563.58234"}},
    {"n = 0: bound 1, one row at the NaN angle", 1,
     {"300", "600", "400", "500", "0"},
     {"所求的m＝inf",
      "所求的h＝502.49377",
      "所求的f0=nan"}},

    // Eccentric round top (D, A, B, H | n, e1, e2).
    {"ordinary member, n = 8: a0 = √(50² + 150² + 500²); each run starts on the last index", 2,
     {"300", "600", "400", "500", "8", "200", "150"},
     {"所求的m＝117.80972",
      "所求的a0=524.4044",
      "所求的a1=510.64056",
      "所求的a2=538.5165",
      "所求的b2=640.31244",
      "所求的b3=581.6592",
      "所求的b4=578.7919",
      "所求的c4=612.37244",
      "所求的c5=597.59033",
      "所求的c6=648.0741",
      "所求的d6=547.72253",
      "所求的d7=528.716",
      "所求的d8=561.2486"}},
    {"n = 10: three rows a run, the runs no longer meet the quarters (b2 lies at 72 degrees)", 2,
     {"300", "600", "400", "500", "10", "300", "200"},
     {"所求的m＝94.24778",
      "所求的a0=559.01697",
      "所求的a1=542.6061",
      "所求的a2=563.58234",
      "所求的b2=610.94037",
      "所求的b3=563.58234",
      "所求的b4=542.6061",
      "所求的c4=604.11554",
      "所求的c5=559.01697",
      "所求的c6=542.6061",
      "所求的d6=663.3584",
      "所求的d7=610.94037",
      "所求的d8=563.58234"}},
    {"n = 0: one NaN row a run, the counter back at 0 each time", 2,
     {"300", "600", "400", "500", "0", "200", "150"},
     {"所求的m＝inf",
      "所求的a0=nan",
      "所求的b0=nan",
      "所求的c0=nan",
      "所求的d0=nan"}},
    {"negative n: only m", 2,
     {"300", "600", "400", "500", "-4", "300", "200"},
     {"所求的m＝-235.61945"}},

    // Rectangular top over a round bottom (L, W, D, H | n, e).
    {"ordinary member, n = 16: a0..a4, b4..b8; corner b at (-200, 200) makes b symmetric about 135 degrees", 3,
     {"600", "400", "300", "500", "16", "200"},
     {"所求的m＝58.90486",
      "所求的h＝559.01697",
      "所求的a0=593.7171",
      "所求的a1=581.95654",
      "所求的a2=587.55493",
      "所求的a3=609.21686",
      "所求的a4=642.26166",
      "所求的b4=540.8327",
      "所求的b5=523.5516",
      "所求的b6=517.3463",
      "所求的b7=523.5516",
      "所求的b8=540.8327"}},
    {"n = 0: one NaN row a run", 3,
     {"600", "400", "300", "500", "0", "200"},
     {"所求的m＝inf",
      "所求的h＝559.01697",
      "所求的a0=nan",
      "所求的b0=nan"}},
    {"negative n: m and h only", 3,
     {"600", "400", "300", "500", "-8", "200"},
     {"所求的m＝-117.80972",
      "所求的h＝559.01697"}},

    // Oblong top (A, L, B, H | n, R).
    {"ordinary member, n = 8: s = 22.5, rows over a quarter of one end, m = R·π/8", 4,
     {"800", "300", "400", "500", "8", "100"},
     {"所求的m＝39.26991",
      "所求的a＝648.0741",
      "所求的f0=559.01697",
      "所求的f1=548.6335",
      "所求的f2=546.6813",
      "所求的f3=553.5437",
      "所求的f4=567.8908"}},
    {"n = 0: one NaN row", 4,
     {"800", "300", "400", "500", "0", "100"},
     {"所求的m＝inf",
      "所求的a＝648.0741",
      "所求的f0=nan"}},
};

}  // namespace

TEST(RoundTopRectangleBottom, GoldenLines)
{
    expectGolden(run, kCases);
}

TEST(RoundTopRectangleBottom, StoredStepCanDropTheLastRow)
{
    // n = 116: s = 360/116 stored as a 4-byte real puts 90/s just below 29,
    // so the square page lists 28 rows (not 29) and the rectangle page 29
    // rows (f0..f28), without the row at 90 degrees.
    const PageRegistry& reg = PageRegistry::instance();
    const auto square = reg.run(8, 0, 0, {"300", "500", "400", "10", "116"});
    ASSERT_EQ(square.size(), 6u + 28u);
    EXPECT_EQ(square.back(), "所求的f27=467.6482");
    const auto rectangle = reg.run(8, 1, 0, {"300", "600", "400", "500", "116"});
    ASSERT_EQ(rectangle.size(), 2u + 29u);
    EXPECT_EQ(rectangle.back(), "所求的f28=581.13293");
    // n = 28 is not such a case: 8 rows, the last at 90 degrees.
    EXPECT_EQ(reg.run(8, 1, 0, {"300", "600", "400", "500", "28"}).size(), 2u + 8u);
}

TEST(RoundTopRectangleBottom, CentredEccentricPieceRepeatsOneQuarter)
{
    // e1 = A/2, e2 = B/2: by the symmetry of the rectangle b(i) = a(8 - i),
    // c(i) = a(i - 8) and d(i) = a(16 - i); the quarter a also equals the
    // centred page's f rows.
    const PageRegistry& reg = PageRegistry::instance();
    const auto lines = reg.run(8, 2, 0, {"300", "600", "400", "500", "16", "300", "200"});
    ASSERT_EQ(lines.size(), 21u);
    const std::vector<std::string> prefixes = {"所求的a", "所求的b", "所求的c", "所求的d"};
    for (int run = 0; run < 4; ++run) {
        for (int row = 0; row < 5; ++row) {
            const int i = run * 4 + row;
            const std::string& line = lines[1 + 5 * run + row];
            EXPECT_EQ(line.substr(0, line.find('=')), prefixes[run] + std::to_string(i));
            const int mirror = run == 0 ? i : run == 1 ? 8 - i : run == 2 ? i - 8 : 16 - i;
            EXPECT_NEAR(valueOf(line), valueOf(lines[1 + mirror]), 1e-3) << line;
        }
    }
    const auto centred = reg.run(8, 1, 0, {"300", "600", "400", "500", "16"});
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(lines[1 + row].substr(lines[1 + row].find('=')), centred[2 + row].substr(centred[2 + row].find('=')));
}

TEST(RoundTopRectangleBottom, CentredRectangleTopIsSymmetric)
{
    // e = L/2: the two corners on a long side mirror each other, b(i) = a(8 - i).
    const PageRegistry& reg = PageRegistry::instance();
    const auto lines = reg.run(8, 3, 0, {"600", "400", "300", "500", "16", "300"});
    ASSERT_EQ(lines.size(), 12u);
    for (int i = 4; i <= 8; ++i)
        EXPECT_NEAR(valueOf(lines[2 + 5 + (i - 4)]), valueOf(lines[2 + (8 - i)]), 1e-3) << i;
}

TEST(RoundTopRectangleBottom, OblongWithoutStraightPartIsARoundTop)
{
    // L = 0 makes the oblong a circle of radius R: its rows over a quarter
    // (n = 8 parts of a half) equal the round-top page's with D = 2R, n = 16.
    const PageRegistry& reg = PageRegistry::instance();
    const auto oblong = reg.run(8, 4, 0, {"600", "0", "400", "500", "8", "150"});
    const auto round = reg.run(8, 1, 0, {"300", "600", "400", "500", "16"});
    ASSERT_EQ(oblong.size(), 7u);
    ASSERT_EQ(round.size(), 7u);
    EXPECT_EQ(oblong[0], "所求的m＝58.90486");  // 150·π/8 = 300·π/16
    for (std::size_t k = 2; k < 7; ++k)
        EXPECT_NEAR(valueOf(oblong[k]), valueOf(round[k]), 1e-3) << k;
}

TEST(RoundTopRectangleBottom, UnusedTextsAndFullWidthDigits)
{
    const PageRegistry& reg = PageRegistry::instance();
    EXPECT_EQ(reg.run(8, 1, 0, {"３００", "６００", "４００", "５００", "１６"}),
              reg.run(8, 1, 0, {"300", "600", "400", "500", "16"}));
    // n is not truncated: 16.5 parts still give trunc(90/(360/16.5) + 1) = 5 rows.
    EXPECT_EQ(reg.run(8, 1, 0, {"300", "600", "400", "500", "16.5"}).size(), 7u);
}
