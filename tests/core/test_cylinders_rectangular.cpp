// Golden lines of the cylinder-and-rectangular-pipe pages (group 7, pages
// 0-4). The expected lines were worked out apart from the program, from the
// formulas with every named value and every held sine or cosine rounded to
// 4 bytes where it is stored; unnamed row values and angle lines are doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "registry.h"

using namespace tw;

namespace {

using Lines = std::vector<std::string>;

// Fixes the group at 7, so a test names just the page and its boxes. The boxes go in as typed
// text, in the order that the Descriptors test lists their labels.
Lines run(int item, const std::vector<std::string>& boxes)
{
    return PageRegistry::instance().run(7, item, 0, boxes);
}

// The value of the line that starts with `prefix`; fails the test when absent.
double valueOf(const Lines& lines, const std::string& prefix)
{
    // rfind with start position 0 can match only at the beginning of a line, so this is a prefix
    // test. The first matching line wins, so callers include the closing "=": 所求的m( alone would
    // stop at m(1) whichever row was meant.
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    // EXPECT, not ASSERT, because a fatal assertion returns without a value and cannot stand in a
    // function that returns double. The NaN returned next makes the caller's comparison fail as
    // well.
    EXPECT_NE(it, lines.end()) << prefix;
    return it == lines.end() ? NAN : std::stod(it->substr(prefix.size()));
}

// Compares the whole line, so a change in the last printed digit counts. valueOf is the one to use
// where a tolerance is wanted.
bool hasLine(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One run of one page. The text in what is printed when the lines differ, and lines holds
// everything the page writes, in order, so a missing, extra or moved row fails as surely as a
// wrong number.
struct Golden {
    const char* what;
    int item;
    std::vector<std::string> boxes;
    Lines lines;
};

// The first case traced: the plate of 5 leaves an inner radius of 200/2 − 5 = 95, and E = π·(200 −
// 5) = 612.6106. With n = 8 the points lie at 0, 45 and 90 degrees, so f = 95, 67.175 and 0, and l
// is √2 times that for legs at 90°. There is one m row fewer than points, since each is the
// spacing of two neighbours: 67.175 and 27.825, together 95. The long m figures are doubles, while
// the short ones were rounded to 4 bytes. Blank boxes mark inputs that the expected results do not
// use.
const std::vector<Golden> kGolden = {
    {"ordinary member, n = 8: f(2) and l(2) at 90° are zero rows, m(1) and m(2) are doubles", 0,
     {"200", "100", "90", "500", "8", "150", "120", "5"},
     {"所求的E=612.6106",
      "所求的m=76.576324",
      "所求的f(0)=95",
      "所求的f(1)=67.17515",
      "所求的f(2)=0",
      "所求的a=110",
      "所求的b=140",
      "所求的h1=355",
      "所求的h2=495",
      "所求的h3=350",
      "所求的m(1)=67.17514306306839",
      "所求的m(2)=27.82485693693161",
      "所求的l(0)=134.3503",
      "所求的l(1)=95",
      "所求的l(2)=0"}},
    {"n = 6: points at 0° and 60° only, one m row, no zero row", 0,
     {"200", "100", "90", "500", "6", "150", "120", "5"},
     {"所求的E=612.6106",
      "所求的m=102.10177",
      "所求的f(0)=95",
      "所求的f(1)=47.5",
      "所求的a=110",
      "所求的b=140",
      "所求的h1=355",
      "所求的h2=495",
      "所求的h3=350",
      "所求的m(1)=82.27241188287735",
      "所求的l(0)=134.3503",
      "所求的l(1)=67.17515"}},
    {"n = 28: the stored step makes 7·s miss 90° by more than 1e-7, so f(7) and l(7) show values", 0,
     {"219", "0", "120", "600", "28", "200", "160", "6"},
     {"所求的E=669.15924",
      "所求的m=23.898544",
      "所求的f(0)=59.755753",
      "所求的f(1)=58.257553",
      "所求的f(2)=53.838074",
      "所求的f(3)=46.71893",
      "所求的f(4)=37.257103",
      "所求的f(5)=25.927052",
      "所求的f(6)=13.296908",
      "所求的f(7)=2.9865428e-06",
      "所求的a=148",
      "所求的b=188",
      "所求的h1=487.99405",
      "所求的h2=596.5359",
      "所求的h3=484.52994",
      "所求的m(1)=23.030916519463062",
      "所求的m(2)=21.876049183309078",
      "所求的m(3)=19.624228298664093",
      "所求的m(4)=16.388360381126404",
      "所求的m(5)=12.33072155714035",
      "所求的m(6)=7.65476194024086",
      "所求的m(7)=2.5949621200561523",
      "所求的l(0)=119.511505",
      "所求的l(1)=116.51511",
      "所求的l(2)=107.67615",
      "所求的l(3)=93.43786",
      "所求的l(4)=74.514206",
      "所求的l(5)=51.854103",
      "所求的l(6)=26.593817",
      "所求的l(7)=5.9730855e-06"}},
    {"n = 0: m is inf, the one point at a NaN angle is a zero row in both loops, no m rows", 0,
     {"200", "100", "90", "500", "0", "150", "120", "5"},
     {"所求的E=612.6106",
      "所求的m=inf",
      "所求的f(0)=0",
      "所求的a=110",
      "所求的b=140",
      "所求的h1=355",
      "所求的h2=495",
      "所求的h3=350",
      "所求的l(0)=0"}},
    {"negative n: the named lines only", 0,
     {"200", "100", "90", "500", "-4", "150", "120", "5"},
     {"所求的E=612.6106",
      "所求的m=-153.15265",
      "所求的a=110",
      "所求的b=140",
      "所求的h1=355",
      "所求的h2=495",
      "所求的h3=350"}},
    {"B = 0: tan 0 as a divisor makes h1..h3 -inf, f and l huge", 0,
     {"200", "100", "0", "500", "8", "150", "120", "5"},
     {"所求的E=612.6106",
      "所求的m=76.576324",
      "所求的f(0)=2115973545984",
      "所求的f(1)=1496219254784",
      "所求的f(2)=0",
      "所求的a=110",
      "所求的b=140",
      "所求的h1=-inf",
      "所求的h2=-inf",
      "所求的h3=-inf",
      "所求的m(1)=67.17514306306839",
      "所求的m(2)=27.82485693693161",
      "所求的l(0)=2115973414912",
      "所求的l(1)=1496219123712",
      "所求的l(2)=0"}},
    {"ordinary member, n1 = 8 and n2 = 12: f(2) and b(3) zero rows, l(3) = H3 − H2", 1,
     {"300", "100", "", "200", "260", "8", "12"},
     {"所求的E1=314.15927",
      "所求的m1=39.26991",
      "所求的f(0)=20",
      "所求的f(1)=14.142136",
      "所求的f(2)=0",
      "所求的E2=942.4778",
      "所求的m2=78.53982",
      "所求的l(0)=0",
      "所求的l(1)=30",
      "所求的l(2)=51.961525",
      "所求的l(3)=60",
      "所求的a(1)=80.77747210701756",
      "所求的a(2)=59.13321117816528",
      "所求的a(3)=21.644260928852272",
      "所求的b(0)=150",
      "所求的b(1)=129.90381",
      "所求的b(2)=75",
      "所求的b(3)=0",
      "所求的c(1)=15.772783193717524",
      "所求的c(2)=38.07886487520976",
      "所求的d(0)=0",
      "所求的d(1)=35.35533845424652",
      "所求的d(2)=50"}},
    {"n1 = n2 = 0: one row in each loop bounded by n/4 + 1, the f and b rows zero rows", 1,
     {"300", "100", "", "200", "260", "0", "0"},
     {"所求的E1=314.15927",
      "所求的m1=inf",
      "所求的f(0)=0",
      "所求的E2=942.4778",
      "所求的m2=inf",
      "所求的l(0)=nan",
      "所求的b(0)=0",
      "所求的d(0)=nan"}},
    {"D = 0: d/D is inf in f and c", 1,
     {"0", "100", "", "200", "260", "8", "8"},
     {"所求的E1=314.15927",
      "所求的m1=39.26991",
      "所求的f(0)=inf",
      "所求的f(1)=inf",
      "所求的f(2)=0",
      "所求的E2=0",
      "所求的m2=0",
      "所求的l(0)=0",
      "所求的l(1)=42.426407",
      "所求的l(2)=60",
      "所求的a(1)=42.426406145095825",
      "所求的a(2)=17.573593854904175",
      "所求的b(0)=0",
      "所求的b(1)=0",
      "所求的b(2)=0",
      "所求的c(1)=inf",
      "所求的c(2)=inf",
      "所求的d(0)=0",
      "所求的d(1)=35.35533845424652",
      "所求的d(2)=50"}},
    {"ordinary member: a = 60 on D = 100 spans 2·asin(0.6), the corner stands r·0.8 = 40 above the axis", 2,
     {"100", "70", "", "5", "120"},
     {"所求的E=314.15927",
      "所求的a=60",
      "所求的β=36.86989731063249",
      "所求的b=64.35011",
      "所求的r=50",
      "所求的d=80"}},
    {"a above D: arcSin gives 0, so β = 0, b = 0 and d = H − r", 2,
     {"100", "130", "", "5", "120"},
     {"所求的E=314.15927",
      "所求的a=120",
      "所求的β=0",
      "所求的b=0",
      "所求的r=50",
      "所求的d=70"}},
    {"D = 0: a/D is inf, arcSin gives 0", 2,
     {"0", "70", "", "5", "120"},
     {"所求的E=0",
      "所求的a=60",
      "所求的β=0",
      "所求的b=0",
      "所求的r=0",
      "所求的d=120"}},
    {"n = 4: s rows 0, d/4, d/2; α(2) = asin(d/D); f(2) = 0", 3,
     {"80", "60", "60", "300", "200", "200", "", "5", "4"},
     {"所求的c=70",
      "所求的d=50",
      "所求的h3=234.60677",
      "所求的h1=237.49352",
      "所求的h2=277.90805",
      "所求的s0=0",
      "所求的s1=12.5",
      "所求的s2=25",
      "所求的m=12.5",
      "所求的α0=0",
      "所求的α1=7.180755459558066",
      "所求的α2=14.477511436888358",
      "所求的f0=3.6666517",
      "所求的f1=2.7609906",
      "所求的f2=0",
      "所求的a1=0.45283055",
      "所求的a2=1.8333259",
      "所求的b1=12.532783",
      "所求的b2=25.268024",
      "所求的l3=205.7735",
      "所求的L4=80.82904"}},
    {"n = 5: three rows, α_last = asin(4d/(5D))", 3,
     {"80", "60", "60", "300", "200", "200", "", "5", "5"},
     {"所求的c=70",
      "所求的d=50",
      "所求的h3=234.60677",
      "所求的h1=237.49352",
      "所求的h2=277.90805",
      "所求的s0=0",
      "所求的s1=10",
      "所求的s2=20",
      "所求的m=10",
      "所求的α0=0",
      "所求的α1=5.739170610652094",
      "所求的α2=11.536958758536558",
      "所求的f0=2.3329716",
      "所求的f1=1.7541697",
      "所求的f2=0",
      "所求的a1=0.28940094",
      "所求的a2=1.1664858",
      "所求的b1=10.016743",
      "所求的b2=20.135792",
      "所求的l3=205.7735",
      "所求的L4=80.82904"}},
    {"n = 0: one s, α and f row at k = 0, no a or b rows", 3,
     {"80", "60", "60", "300", "200", "200", "", "5", "0"},
     {"所求的c=70",
      "所求的d=50",
      "所求的h3=234.60677",
      "所求的h1=237.49352",
      "所求的h2=277.90805",
      "所求的s0=nan",
      "所求的m=inf",
      "所求的α0=0",
      "所求的f0=0",
      "所求的l3=205.7735",
      "所求的L4=80.82904"}},
    {"O = 90: cos(rad 90) is 4.5e-11, so the a rows are tiny, h1 = h3 + tiny", 3,
     {"80", "60", "90", "300", "200", "200", "", "5", "6"},
     {"所求的c=70",
      "所求的d=50",
      "所求的h3=203.17542",
      "所求的h1=203.17542",
      "所求的h2=203.17542",
      "所求的s0=0",
      "所求的s1=8.333333333333334",
      "所求的s2=16.666666666666668",
      "所求的s3=25",
      "所求的m=8.333333",
      "所求的α0=0",
      "所求的α1=4.780191987474207",
      "所求的α2=9.59406790661494",
      "所求的α3=14.477511436888358",
      "所求的f0=3.1754136",
      "所求的f1=2.8275847",
      "所求的f2=1.7767429",
      "所求的f3=0",
      "所求的a1=1.5616331e-11",
      "所求的a2=6.279555e-11",
      "所求的a3=1.4256525e-10",
      "所求的b1=8.343009",
      "所求的b2=16.744808",
      "所求的b3=25.268024",
      "所求的l3=205",
      "所求的L4=70"}},
    {"O = 0: sin 0 and tan 0 as divisors", 3,
     {"80", "60", "0", "300", "200", "200", "", "5", "4"},
     {"所求的c=70",
      "所求的d=50",
      "所求的h3=inf",
      "所求的h1=inf",
      "所求的h2=inf",
      "所求的s0=0",
      "所求的s1=12.5",
      "所求的s2=25",
      "所求的m=12.5",
      "所求的α0=0",
      "所求的α1=7.180755459558066",
      "所求的α2=14.477511436888358",
      "所求的f0=inf",
      "所求的f1=inf",
      "所求的f2=nan",
      "所求的a1=nan",
      "所求的a2=nan",
      "所求的b1=12.532783",
      "所求的b2=25.268024",
      "所求的l3=inf",
      "所求的L4=inf"}},
    {"ordinary member at θ = 60, n = 4: h(0) = 0, f(0) = H, b(4) = R·β", 4,
     {"80", "50", "", "70", "300", "60", "200", "20", "4"},
     {"所求的R=100",
      "所求的β0=60.00000167136703",
      "所求的β1=101.53695699671887",
      "所求的β=41.53695532535184",
      "所求的h(0)=0",
      "所求的h(1)=8.7687645",
      "所求的h(2)=13.974503",
      "所求的h(3)=15.446684",
      "所求的h(4)=13.137084",
      "所求的f(0)=300",
      "所求的f(1)=291.23123",
      "所求的f(2)=286.0255",
      "所求的f(3)=284.5533",
      "所求的f(4)=286.8629",
      "所求的l(0)=253.81198",
      "所求的l(1)=245.04321",
      "所求的l(2)=239.83748",
      "所求的l(3)=238.3653",
      "所求的l(4)=240.6749",
      "所求的m(1)=16.42893",
      "所求的m(2)=17.528645",
      "所求的m(3)=18.05416",
      "所求的m(4)=17.98826",
      "所求的a(1)=4.3843822",
      "所求的a(2)=6.9872513",
      "所求的a(3)=7.723342",
      "所求的a(4)=6.568542",
      "所求的b(1)=18.123917",
      "所求的b(2)=36.247833",
      "所求的b(3)=54.371746",
      "所求的b(4)=72.49567",
      "所求的s=42.264973"}},
    {"θ = 90, W − e = R/2: β0 = 60°, β1 = 90° + asin(0.2)", 4,
     {"80", "50", "", "70", "300", "90", "200", "20", "4"},
     {"所求的R=100",
      "所求的β0=60.00000167136703",
      "所求的β1=101.53695699671887",
      "所求的β=41.53695532535184",
      "所求的h(0)=0",
      "所求的h(1)=7.593973",
      "所求的h(2)=12.102274",
      "所求的h(3)=13.377221",
      "所求的h(4)=11.3770485",
      "所求的f(0)=300",
      "所求的f(1)=292.40604",
      "所求的f(2)=287.89774",
      "所求的f(3)=286.62277",
      "所求的f(4)=288.62296",
      "所求的l(0)=300",
      "所求的l(1)=292.40604",
      "所求的l(2)=287.89774",
      "所求的l(3)=286.62277",
      "所求的l(4)=288.62296",
      "所求的m(1)=16.42893",
      "所求的m(2)=17.528645",
      "所求的m(3)=18.05416",
      "所求的m(4)=17.98826",
      "所求的a(1)=3.4094352e-10",
      "所求的a(2)=5.4335086e-10",
      "所求的a(3)=6.0059163e-10",
      "所求的a(4)=5.107907e-10",
      "所求的b(1)=18.123917",
      "所求的b(2)=36.247833",
      "所求的b(3)=54.371746",
      "所求的b(4)=72.49567",
      "所求的s=50"}},
    {"e above R: β1 = 1.57079632675", 4,
     {"80", "50", "", "70", "300", "60", "200", "250", "2"},
     {"所求的R=100",
      "所求的β0=0",
      "所求的β1=90.00000250705055",
      "所求的β=90.00000250705055",
      "所求的h(0)=0",
      "所求的h(1)=81.64966",
      "所求的h(2)=115.470055",
      "所求的f(0)=300",
      "所求的f(1)=218.35034",
      "所求的f(2)=184.52994",
      "所求的l(0)=253.81198",
      "所求的l(1)=172.16232",
      "所求的l(2)=138.34192",
      "所求的m(1)=29.289324",
      "所求的m(2)=70.71068",
      "所求的a(1)=40.82483",
      "所求的a(2)=57.735027",
      "所求的b(1)=78.53982",
      "所求的b(2)=157.07964",
      "所求的s=-7.735027"}},
    {"n = 0: one NaN row in each loop bounded by n + 1, no m, a or b rows", 4,
     {"80", "50", "", "70", "300", "90", "200", "20", "0"},
     {"所求的R=100",
      "所求的β0=60.00000167136703",
      "所求的β1=101.53695699671887",
      "所求的β=41.53695532535184",
      "所求的h(0)=nan",
      "所求的f(0)=nan",
      "所求的l(0)=nan",
      "所求的s=50"}},
    {"negative n: the named lines only", 4,
     {"80", "50", "", "70", "300", "60", "200", "20", "-2"},
     {"所求的R=100",
      "所求的β0=60.00000167136703",
      "所求的β1=101.53695699671887",
      "所求的β=41.53695532535184",
      "所求的s=42.264973"}},
};

// Besides the ordinary members the table holds n = 0, negative n and zero divisors. A negative n
// leaves the named lines alone, while n = 0 still gives one point in the loops bounded by n/4 + 1
// or n + 1, at a NaN angle. That point prints as nan in some rows and as 0 in others, so the cases
// fix which is which.
TEST(CylindersRectangular, GoldenLines)
{
    // The vector comparison covers the number of lines, their order and their text. EXPECT lets
    // the loop run on after a mismatch, so one run shows every case that fails.
    for (const Golden& g : kGolden)
        EXPECT_EQ(run(g.item, g.boxes), g.lines) << g.what;
}

// The 90° and 270° tests meet the step held as a 4-byte real: with n1 = 28
// the point 7·s1 misses 90° and shows its tiny value; with n2 = 52 so does
// 13·s2 in the b rows, while l(13) is H3 − H2 either way.
TEST(CylindersRectangular, StoredStepMissesNinetyDegrees)
{
    // n1 = 28 gives eight points in the quarter, k = 0 to 7, and n2 = 52 gives fourteen, k = 0 to
    // 13. Both steps are inexact in 4 bytes, one rounded down and one up.
    const Lines lines = run(1, {"300", "100", "", "200", "260", "28", "52"});
    // The f rows have the amplitude (260 − 200)·100/300 = 20, so 9.995833e-07 is a cosine of
    // 5.0e-08: the point falls just short of 90°.
    EXPECT_TRUE(hasLine(lines, "所求的f(7)=9.995833e-07"));
    // The b rows start at 300/2 = 150. The negative sign shows 13·s2 just past 90°, the opposite
    // side from 7·s1.
    EXPECT_TRUE(hasLine(lines, "所求的b(13)=-6.235049e-06"));
    // Near 90° the sine is flat, so the same tiny miss leaves no trace in the printed 60 and the l
    // row cannot show it.
    EXPECT_TRUE(hasLine(lines, "所求的l(13)=60"));
    // The c rows are lengths between neighbouring points. In the n1 = 8 case c(1) is √(14.645² +
    // 5.858²) = 15.773, where 5.858 is f(0) − f(1). They stay doubles, hence the long figure, and
    // c(7) is the last of the seven spacings.
    EXPECT_TRUE(hasLine(lines, "所求的c(7)=11.983118664365792"));
}

// Results that follow from the geometry alone, whatever the rounding.
TEST(CylindersRectangular, GeometryOfTheCuts)
{
    // Page 0: the m spacings of a quarter add up to the inner radius.
    {
        // D = 210 with a plate of 5 makes the inner radius a round 100, so the expected values can
        // be read off directly. With n = 12 the quarter has three spacings of 30 degrees each,
        // hence the sum of three m rows.
        const Lines l = run(0, {"210", "", "90", "500", "12", "150", "120", "5"});
        EXPECT_NEAR(valueOf(l, "所求的m(1)=") + valueOf(l, "所求的m(2)=") + valueOf(l, "所求的m(3)="), 100, 1e-5);
        // Legs at 90°: faces at 45°, so f(0) = r and l(0) = r·√2.
        EXPECT_NEAR(valueOf(l, "所求的f(0)="), 100, 1e-4);
        // The inclined cut lengthens the line by 1/sin 45°, which gives 141.421 for a radius of
        // 100.
        EXPECT_NEAR(valueOf(l, "所求的l(0)="), 100 * std::sqrt(2.0), 1e-4);
    }
    // Page 2: a 60 wide bore on a 100 cylinder spans 2·asin(0.6); its corner
    // stands 50·0.8 = 40 above the axis.
    {
        // The bore is the upper width less two plates, 70 − 2·5 = 60. The blank box is the lower
        // width, which none of the results checked here needs.
        const Lines l = run(2, {"100", "70", "", "5", "120"});
        // Compared exactly, since small whole numbers survive storage in 4 bytes unchanged.
        EXPECT_EQ(valueOf(l, "所求的a="), 60);
        // β is the half angle, 36.87 degrees, from asin(60/100).
        EXPECT_NEAR(valueOf(l, "所求的β="), std::asin(0.6) * 180 / std::numbers::pi, 1e-5);
        // b is the arc over the whole bore and so takes the angle twice: 2·50·asin(0.6) = 64.35.
        EXPECT_NEAR(valueOf(l, "所求的b="), 100 * std::asin(0.6), 1e-4);
        // The height of 120 is counted from the axis and the corner takes up 40 of it, which
        // leaves 80.
        EXPECT_NEAR(valueOf(l, "所求的d="), 80, 1e-4);
    }
    // Page 3: the bore is W − 2t wide and its last s row is half of it.
    {
        // Two plates of 5 off the width of 60 leave 50. With n = 8 the s rows run from 0 to 4 in
        // steps of 50/8 = 6.25, so s4 = 25 is the edge of the bore seen from its middle.
        const Lines l = run(3, {"80", "60", "90", "300", "200", "200", "", "5", "8"});
        EXPECT_EQ(valueOf(l, "所求的d="), 50);
        EXPECT_EQ(valueOf(l, "所求的s4="), 25);
        // The last point stands 25 off the axis of a cylinder of radius 100, so its angle is
        // asin(0.25), 14.4775 degrees.
        EXPECT_NEAR(valueOf(l, "所求的α4="), std::asin(0.25) * 180 / std::numbers::pi, 1e-5);
    }
    // Page 4: sides at −e and W − e from the axis of R = 100: W − e = 50 puts
    // β0 at 60°, e = 20 puts β1 at 90° + asin(0.2); the m spacings add up to
    // the width W, and at θ = 90 the last h is R·(sin β1 − sin β0).
    {
        // θ = 90 is chosen because the division by sin θ then changes nothing and h is a plain
        // difference of heights. At θ = 60 the same last row is 1/sin 60° times as large, 13.137
        // against 11.377 in the golden cases.
        const Lines l = run(4, {"80", "50", "", "70", "300", "90", "200", "20", "6"});
        // The tolerance has to cover the angle lines, which miss the exact degrees by about 2e-6:
        // the golden cases print 60.00000167 for this one.
        EXPECT_NEAR(valueOf(l, "所求的β0="), 60, 1e-5);
        EXPECT_NEAR(valueOf(l, "所求的β1="), 90 + std::asin(0.2) * 180 / std::numbers::pi, 1e-5);
        // Each m row is the horizontal distance between neighbouring points, so the sum telescopes
        // to the distance between the two sides: 50 − (−20) = 70. A single wrong row would break
        // it even if the others were right.
        double width = 0;
        for (int k = 1; k <= 6; ++k)
            width += valueOf(l, "所求的m(" + std::to_string(k) + ")=");
        EXPECT_NEAR(width, 70, 1e-4);
        // sin β1 = √(1 − 0.2²) = √0.96 and sin β0 = √(1 − 0.5²) = √0.75, so the expected rise is
        // 100·(0.97980 − 0.86603) = 11.377.
        EXPECT_NEAR(valueOf(l, "所求的h(6)="), 100 * (std::sqrt(0.96) - std::sqrt(0.75)), 1e-4);
    }
}

TEST(CylindersRectangular, Descriptors)
{
    const PageRegistry& reg = PageRegistry::instance();
    // One list for each page, in box order. The line breaks and the trailing blank in some
    // captions are part of the expected text, as the labels are compared exactly; trimming them
    // here would make the test fail.
    const std::vector<std::vector<std::string>> labels = {
        {"上口直径D", "上口高H\r\n", "两管角度B", "下管长L\r\n", "多少等分n", "下口宽H1", "下部宽W\r\n", "材料厚t"},
        {"下口直径D", "上口直径d", "高度H1 ", "高度H2", "高度H3", "上部多少等分n1", "下部多少等分n2"},
        {"下口直径D", "上口宽L", "下口宽L1", "材料厚度t", "高度H"},
        {"上口直径L", "上口宽W", "两管角度O", "高度H", "长度L1", "下口直径D", "下部宽L2", "材料厚t", "多少等分n"},
        {"上口直径L1", "上口宽l2", "下部宽l3", "宽度W", "长度H", "两管角度θ", "下部直径D", "上部偏心距e", "多少等分n"},
    };
    // How many inputs of each page stand in the left column; the rest go to the right. Page 0 has
    // eight inputs, so its first five are in column 0 and the other three in column 1.
    const std::vector<int> leftRows = {5, 4, 3, 5, 5};
    const WindowLayout& w = windowLayout(ShapeGroup::FlatCurvedIntersection);
    for (int item = 0; item < 5; ++item) {
        const PageDescriptor* p = reg.find(7, item);
        // This and the two size checks below are assertions because the pointer, buttons[0] and
        // labels[item][i] are used right after them.
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->buttons.size(), 1u);
        EXPECT_EQ(p->buttons[0].caption, "计算");
        // The picture's name is built from the group and the page, so page 3 expects
        // figures/g7_3.svg. A page moved to another position needs its picture renamed with it.
        EXPECT_EQ(p->figure, "figures/g7_" + std::to_string(item) + ".svg");
        ASSERT_EQ(p->inputs.size(), labels[item].size());
        // The places run parallel to the inputs, so index i means the same field in both lists.
        const auto places = inputPlaces(*p);
        for (std::size_t i = 0; i < p->inputs.size(); ++i) {
            const InputField& in = p->inputs[i];
            EXPECT_EQ(in.label, labels[item][i]) << item << " " << i;
            // With leftRows[1] = 4, inputs 0 to 3 of page 1 have to be in column 0 and inputs 4 to
            // 6 in column 1.
            EXPECT_EQ(in.column, static_cast<int>(i) < leftRows[item] ? 0 : 1) << item << " " << i;
            EXPECT_FALSE(in.whole);
            EXPECT_TRUE(in.prefill.empty());
            // No input box may cover the page's own button or the print button, which comes from
            // the layout shared by the group, and a label may not run into the box it belongs to.
            // The streamed page and index tell which field collides.
            EXPECT_FALSE(places[i].box.intersects(buttonPlace(*p, 0))) << item << " " << i;
            EXPECT_FALSE(places[i].box.intersects(w.printButton)) << item << " " << i;
            EXPECT_FALSE(places[i].label.intersects(places[i].box)) << item << " " << i;
        }
    }
}

}  // namespace
