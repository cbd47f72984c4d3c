// Golden lines of the pages where a cylinder meets a four-sided pyramid and
// a rectangular pipe crosses a right cone (group 7, pages 10-14). The
// expected values were worked out separately from the formulas, with 4-byte
// storage emulated at every stored result, the step s and the row counter.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

// The golden cases carry only a page number, so the group reaches expectGolden through this
// object. The tests that pick out single rows ask PageRegistry for group 7 directly. One later
// test declares a local double of the same name, which hides this object inside its loop.
const WindowPages run{ShapeGroup::FlatCurvedIntersection};

// Each case holds a remark, the page, the typed boxes and the lines expected back. The first case
// traced: R = 300/2 = 150, A = 10/sin 45° = 14.142136, h = (400/2 + A)·tan 45° = 214.14214, E =
// π·(300 + 10) = 973.89374 and m = E/16 = 60.86836. Page 10 writes six named lines, the f rows,
// two more named lines, then the a rows and the b rows. The index arithmetic of the later tests
// rests on that order, so a change in it has to be carried into those tests too.
const std::vector<GoldenCase> kCases = {
    {"ordinary member, n = 16: s = 22.5, rows 0..2 up to 45 degrees; f(2) = R·(cos 45° − 0.707) is small, not 0", 10,
     {"300", "500", "400", "45", "10", "16"},
     {"所求的R＝150",
      "所求的A＝14.142136",
      "所求的h＝214.14214",
      "所求的E＝973.89374",
      "所求的m＝60.86836",
      "所求的H1＝391.90787",
      "所求的f(0)=43.949997",
      "所求的f(1)=32.531925",
      "所求的f(2)=0.016014123",
      "所求的H2＝282.8427",
      "所求的H3＝202.13203",
      "所求的a(0)=0",
      "所求的a(1)=57.402515",
      "所求的a(2)=106.06602",
      "所求的b(0)=0",
      "所求的b(1)=16.147589",
      "所求的b(2)=62.132034"}},
    {"t = 0, β = 60: A = 0, h = (L/2)·tan β, H2 = (L/2)/cos β = 400; rows k = 0, 1; b(1) = (R/cos 60°)(1 − cos 30°)", 10,
     {"300", "500", "400", "60", "0", "12"},
     {"所求的R＝150",
      "所求的A＝0",
      "所求的h＝346.41016",
      "所求的E＝942.4778",
      "所求的m＝78.53982",
      "所求的H1＝337.27383",
      "所求的f(0)=76.123634",
      "所求的f(1)=41.31601",
      "所求的H2＝400",
      "所求的H3＝300",
      "所求的a(0)=0",
      "所求的a(1)=75",
      "所求的b(0)=0",
      "所求的b(1)=40.19238"}},
    {"β = 60, t = 0, n = 16: H2 = (L/2)/cos β = 800; b(2) = (R/cos 60°)(1 − cos 45°)", 10,
     {"200", "600", "800", "60", "0", "16"},
     {"所求的R＝100",
      "所求的A＝0",
      "所求的h＝692.8203",
      "所求的E＝628.31854",
      "所求的m＝39.26991",
      "所求的H1＝29.63568",
      "所求的f(0)=50.74909",
      "所求的f(1)=37.564636",
      "所求的f(2)=0.018495388",
      "所求的H2＝800",
      "所求的H3＝200",
      "所求的a(0)=0",
      "所求的a(1)=38.268345",
      "所求的a(2)=70.71068",
      "所求的b(0)=0",
      "所求的b(1)=15.224093",
      "所求的b(2)=58.578644"}},
    {"n = 7: trunc(7/8 + 1) = 1 row a loop", 10,
     {"300", "500", "400", "45", "10", "7"},
     {"所求的R＝150",
      "所求的A＝14.142136",
      "所求的h＝214.14214",
      "所求的E＝973.89374",
      "所求的m＝139.12767",
      "所求的H1＝391.90787",
      "所求的f(0)=43.949997",
      "所求的H2＝282.8427",
      "所求的H3＝202.13203",
      "所求的a(0)=0",
      "所求的b(0)=0"}},
    {"n = 0: m infinite, one row a loop at the NaN angle, the f row a zero row", 10,
     {"300", "500", "400", "45", "10", "0"},
     {"所求的R＝150",
      "所求的A＝14.142136",
      "所求的h＝214.14214",
      "所求的E＝973.89374",
      "所求的m＝inf",
      "所求的H1＝391.90787",
      "所求的f(0)=0",
      "所求的H2＝282.8427",
      "所求的H3＝202.13203",
      "所求的a(0)=nan",
      "所求的b(0)=nan"}},
    {"negative n: no rows, every single line still written", 10,
     {"300", "500", "400", "45", "10", "-8"},
     {"所求的R＝150",
      "所求的A＝14.142136",
      "所求的h＝214.14214",
      "所求的E＝973.89374",
      "所求的m＝-121.73672",
      "所求的H1＝391.90787",
      "所求的H2＝282.8427",
      "所求的H3＝202.13203"}},
    {"β = 0: A = t/0 is infinite and h = inf·0 a NaN; a level face, b = R(1 − cos u)", 10,
     {"300", "500", "400", "0", "10", "16"},
     {"所求的R＝150",
      "所求的A＝inf",
      "所求的h＝nan",
      "所求的E＝973.89374",
      "所求的m＝60.86836",
      "所求的H1＝nan",
      "所求的f(0)=nan",
      "所求的f(1)=nan",
      "所求的f(2)=nan",
      "所求的H2＝nan",
      "所求的H3＝nan",
      "所求的a(0)=0",
      "所求的a(1)=57.402515",
      "所求的a(2)=106.06602",
      "所求的b(0)=0",
      "所求的b(1)=11.41807",
      "所求的b(2)=43.933983"}},
    {"n = 8: f, b rows 0..4, b(0) and b(4) zero rows, then a(0) and a(1)..a(4) as doubles", 11,
     {"200", "999", "300", "600", "400", "8"},
     {"所求的R＝100",
      "所求的E＝628.31854",
      "所求的m＝78.53982",
      "所求的R0＝663.32495",
      "所求的f(0)=94.26667",
      "所求的f(1)=37.361023",
      "所求的f(2)=41.4",
      "所求的f(3)=104.017624",
      "所求的f(4)=188.53334",
      "所求的b(0)=0",
      "所求的b(1)=99.9849",
      "所求的b(2)=141.4",
      "所求的b(3)=99.9849",
      "所求的b(4)=0",
      "所求的a(0)=221.10832",
      "所求的a(1)=32.38056334291291",
      "所求的a(2)=78.17359518076941",
      "所求的a(3)=78.17359518367697",
      "所求的a(4)=32.38056334993237"}},
    {"n = 6: rows 0..3, the b row at 180 degrees a zero row", 11,
     {"200", "999", "300", "600", "400", "6"},
     {"所求的R＝100",
      "所求的E＝628.31854",
      "所求的m＝104.71976",
      "所求的R0＝663.32495",
      "所求的f(0)=94.26667",
      "所求的f(1)=31.230793",
      "所求的f(2)=78.36413",
      "所求的f(3)=188.53334",
      "所求的b(0)=0",
      "所求的b(1)=122.45599",
      "所求的b(2)=122.45599",
      "所求的b(3)=0",
      "所求的a(0)=221.10832",
      "所求的a(1)=55.27707926145724",
      "所求的a(2)=110.55415852578015",
      "所求的a(3)=55.27707927005427"}},
    {"n = 0: one NaN row in the f and b loops (the b row a zero row), no a(k + 1) rows", 11,
     {"200", "999", "300", "600", "400", "0"},
     {"所求的R＝100",
      "所求的E＝628.31854",
      "所求的m＝inf",
      "所求的R0＝663.32495",
      "所求的f(0)=nan",
      "所求的b(0)=0",
      "所求的a(0)=221.10832"}},
    {"H = 0: the divisions by H give infinities", 11,
     {"200", "999", "300", "0", "400", "8"},
     {"所求的R＝100",
      "所求的E＝628.31854",
      "所求的m＝78.53982",
      "所求的R0＝282.8427",
      "所求的f(0)=-inf",
      "所求的f(1)=-inf",
      "所求的f(2)=-inf",
      "所求的f(3)=-inf",
      "所求的f(4)=-inf",
      "所求的b(0)=0",
      "所求的b(1)=99.9849",
      "所求的b(2)=141.4",
      "所求的b(3)=99.9849",
      "所求的b(4)=0",
      "所求的a(0)=-inf",
      "所求的a(1)=inf",
      "所求的a(2)=inf",
      "所求的a(3)=inf",
      "所求的a(4)=inf"}},
    {"n = 8: f, a, b rows 0..4; at 45 degrees f = H1·(1 − L/(0.707·W)); b(0), b(4) zero rows", 12,
     {"600", "400", "200", "999", "100", "8"},
     {"所求的R＝100",
      "所求的E＝628.31854",
      "所求的m＝78.53982",
      "所求的R0＝583.0952",
      "所求的f(0)=400",
      "所求的f(1)=305.70486",
      "所求的f(2)=211.40971",
      "所求的f(3)=172.35138",
      "所求的f(4)=211.40971",
      "所求的a(0)=0",
      "所求的a(1)=137.45761",
      "所求的a(2)=274.91522",
      "所求的a(3)=331.85205",
      "所求的a(4)=274.91522",
      "所求的b(0)=0",
      "所求的b(1)=99.9849",
      "所求的b(2)=141.4",
      "所求的b(3)=99.9849",
      "所求的b(4)=0"}},
    {"L = 0, n = 12: rows 0..6, b(6) a zero row", 12,
     {"600", "400", "200", "999", "0", "12"},
     {"所求的R＝100",
      "所求的E＝628.31854",
      "所求的m＝52.35988",
      "所求的R0＝583.0952",
      "所求的f(0)=494.29514",
      "所求的f(1)=434.5144",
      "所求的f(2)=365.4856",
      "所求的f(3)=305.70486",
      "所求的f(4)=271.19043",
      "所求的f(5)=271.19043",
      "所求的f(6)=305.70486",
      "所求的a(0)=-137.45761",
      "所求的a(1)=-50.31296",
      "所求的a(2)=50.31296",
      "所求的a(3)=137.45761",
      "所求的a(4)=187.77061",
      "所求的a(5)=187.77061",
      "所求的a(6)=137.45761",
      "所求的b(0)=0",
      "所求的b(1)=70.7",
      "所求的b(2)=122.45599",
      "所求的b(3)=141.4",
      "所求的b(4)=122.45599",
      "所求的b(5)=70.7",
      "所求的b(6)=0"}},
    {"n = 0: one NaN row a loop, the b row a zero row", 12,
     {"600", "400", "200", "999", "100", "0"},
     {"所求的R＝100",
      "所求的E＝628.31854",
      "所求的m＝inf",
      "所求的R0＝583.0952",
      "所求的f(0)=nan",
      "所求的a(0)=nan",
      "所求的b(0)=0"}},
    {"W = 0: the division by W·0.707 gives infinities and a NaN", 12,
     {"0", "400", "200", "999", "100", "4"},
     {"所求的R＝100",
      "所求的E＝628.31854",
      "所求的m＝157.07964",
      "所求的R0＝400",
      "所求的f(0)=nan",
      "所求的f(1)=-inf",
      "所求的f(2)=-inf",
      "所求的a(0)=nan",
      "所求的a(1)=inf",
      "所求的a(2)=inf",
      "所求的b(0)=0",
      "所求的b(1)=141.4",
      "所求的b(2)=0"}},
    {"n = 8: f, a, b rows 0..2, f(2) and b(2) zero rows", 13,
     {"400", "300", "500", "200", "60", "100", "8"},
     {"所求的R＝50",
      "所求的θ＝56.30993391555423",
      "所求的φ＝26.309935",
      "所求的E＝314.15927",
      "所求的m＝39.26991",
      "所求的f(0)=24.722328",
      "所求的f(1)=17.481325",
      "所求的f(2)=0",
      "所求的L1＝61.88022",
      "所求的L2＝284.52994",
      "所求的h1＝360.5551",
      "所求的h2＝304.77704",
      "所求的a(0)=0",
      "所求的a(1)=35.35534",
      "所求的a(2)=50",
      "所求的b(0)=55.778072",
      "所求的b(1)=39.441055",
      "所求的b(2)=0"}},
    {"n = 6: rows 0, 1 only, no zero row", 13,
     {"400", "300", "500", "200", "60", "100", "6"},
     {"所求的R＝50",
      "所求的θ＝56.30993391555423",
      "所求的φ＝26.309935",
      "所求的E＝314.15927",
      "所求的m＝52.35988",
      "所求的f(0)=24.722328",
      "所求的f(1)=12.361164",
      "所求的L1＝61.88022",
      "所求的L2＝284.52994",
      "所求的h1＝360.5551",
      "所求的h2＝304.77704",
      "所求的a(0)=0",
      "所求的a(1)=43.30127",
      "所求的b(0)=55.778072",
      "所求的b(1)=27.889036"}},
    {"L = 2H: θ = 45 (stored as a 4-byte real); β + θ = 90 puts the pipe square to the face, f about 0 and b = R·cos", 13,
     {"100", "50", "500", "20", "45", "100", "8"},
     {"所求的R＝50",
      "所求的θ＝45.00000125352528",
      "所求的φ＝1.2535253e-06",
      "所求的E＝314.15927",
      "所求的m＝39.26991",
      "所求的f(0)=1.0939071e-06",
      "所求的f(1)=7.7350916e-07",
      "所求的f(2)=0",
      "所求的L1＝21.213203",
      "所求的L2＝657.6093",
      "所求的h1＝70.71068",
      "所求的h2＝49.497475",
      "所求的a(0)=0",
      "所求的a(1)=35.35534",
      "所求的a(2)=50",
      "所求的b(0)=50",
      "所求的b(1)=35.35534",
      "所求的b(2)=0"}},
    {"n = 0: one NaN row a loop, the f and b rows zero rows", 13,
     {"400", "300", "500", "200", "60", "100", "0"},
     {"所求的R＝50",
      "所求的θ＝56.30993391555423",
      "所求的φ＝26.309935",
      "所求的E＝314.15927",
      "所求的m＝inf",
      "所求的f(0)=0",
      "所求的L1＝61.88022",
      "所求的L2＝284.52994",
      "所求的h1＝360.5551",
      "所求的h2＝304.77704",
      "所求的a(0)=nan",
      "所求的b(0)=0"}},
    {"H = 0: θ = 0, φ = β − 90; the divisions by H and sin θ give NaNs", 13,
     {"400", "0", "500", "200", "60", "100", "4"},
     {"所求的R＝50",
      "所求的θ＝0",
      "所求的φ＝-30",
      "所求的E＝314.15927",
      "所求的m＝78.53982",
      "所求的f(0)=-28.867514",
      "所求的f(1)=0",
      "所求的L1＝nan",
      "所求的L2＝nan",
      "所求的h1＝200",
      "所求的h2＝nan",
      "所求的a(0)=0",
      "所求的a(1)=50",
      "所求的b(0)=57.735027",
      "所求的b(1)=0"}},
    {"ordinary member, t = 0: apex at (H1 + H2 + H3)·D/(D − d) = 600", 14,
     {"400", "200", "100", "100", "100", "300", "200", "0"},
     {"所求的H＝600",
      "所求的R0＝632.4555",
      "所求的φ＝56.921",
      "所求的c1＝105.40925",
      "所求的c2＝105.40925",
      "所求的c3＝105.40925",
      "所求的a＝100",
      "所求的b＝200",
      "所求的r1＝133.33333",
      "所求的r2＝166.66667"}},
    {"t = 4: the cone worked on D/2 − t = 296 throughout, φ = 180/√17 as with t = 0", 14,
     {"600", "300", "200", "200", "200", "300", "400", "4"},
     {"所求的H＝1184",
      "所求的R0＝1220.4392",
      "所求的φ＝43.656414",
      "所求的c1＝206.15527",
      "所求的c2＝206.15527",
      "所求的c3＝206.15527",
      "所求的a＝192",
      "所求的b＝392",
      "所求的r1＝196",
      "所求的r2＝246"}},
    {"the same member with t = 0", 14,
     {"600", "300", "200", "200", "200", "300", "400", "0"},
     {"所求的H＝1200",
      "所求的R0＝1236.9316",
      "所求的φ＝43.656414",
      "所求的c1＝206.15527",
      "所求的c2＝206.15527",
      "所求的c3＝206.15527",
      "所求的a＝200",
      "所求的b＝400",
      "所求的r1＝200",
      "所求的r2＝250"}},
    {"H3 = 0: the radius r1 at the top of the pipe is the top radius d/2 − t", 14,
     {"400", "200", "100", "200", "0", "999", "300", "10"},
     {"所求的H＝570",
      "所求的R0＝600.83276",
      "所求的φ＝56.920998",
      "所求的c1＝105.409256",
      "所求的c2＝210.81851",
      "所求的c3＝0",
      "所求的a＝180",
      "所求的b＝280",
      "所求的r1＝90",
      "所求的r2＝156.66667"}},
    {"D = d: no apex (H infinite), the ratios to H are NaNs", 14,
     {"400", "400", "100", "100", "100", "300", "200", "10"},
     {"所求的H＝inf",
      "所求的R0＝inf",
      "所求的φ＝0",
      "所求的c1＝nan",
      "所求的c2＝nan",
      "所求的c3＝nan",
      "所求的a＝80",
      "所求的b＝180",
      "所求的r1＝nan",
      "所求的r2＝nan"}},
};

}  // namespace

// The table pairs ordinary members with inputs that upset a formula: n = 0, a zero angle, height
// or width, and D = d. There the pages are expected to carry on and write inf, -inf or nan as
// floating-point division yields them, not to stop. With n = 0 the step is infinite and the row k
// = 0 takes 0·inf, a NaN angle; some rows print that as nan and others as a plain 0, so which row
// does which is part of the expectation.
TEST(CylindersMeetingPyramids, GoldenLines)
{
    expectGolden(run, kCases);
}

// The zero rows in the table come from steps that a 4-byte real holds exactly: n = 8 gives s = 45,
// and 4·45 hits 180. Neither 360/28 nor 360/52 has an exact binary form, so the rounding error of
// s is multiplied by the row counter and the last row lands beside the special angle. The tiny
// values expected here are that error times the row's amplitude. Keeping s in a wider type, or
// widening the angle test, would change them.
TEST(CylindersMeetingPyramids, StoredStepMissesTheZeroRows)
{
    const PageRegistry& reg = PageRegistry::instance();
    // n = 28: s = 360/28 held as a 4-byte real puts 14·s a few millionths
    // below 180, so the b row there is a value, not the zero row.
    const auto horizontal = reg.run(7, 11, 0, {"200", "999", "300", "600", "400", "28"});
    // Four named lines, then trunc(28/2 + 1) = 15 f rows and as many b rows, the single a(0), and
    // 14 rows a(1) to a(14). The assertion ends the test on a wrong count, because the fixed
    // indices below would then read the wrong row or run past the end.
    ASSERT_EQ(horizontal.size(), 4u + 15u + 15u + 1u + 14u);
    // b(14) stands behind four named lines, 15 f rows and 14 earlier b rows, at index 33. The b
    // rows have the amplitude 1.414·100 = 141.4, so 1.4134109e-05 means a miss of about 1e-7
    // radian, or 5.7e-6 degrees short of 180.
    EXPECT_EQ(horizontal[4 + 15 + 14], "所求的b(14)=1.4134109e-05");
    // Finding a(0) directly behind b(14) shows that the b loop ended after 15 rows. The value is
    // the one from the n = 8 case, as a(0) does not change with n.
    EXPECT_EQ(horizontal[4 + 15 + 15], "所求的a(0)=221.10832");
    const auto offset = reg.run(7, 12, 0, {"600", "400", "200", "999", "100", "28"});
    // Page 12 has three loops of equal length, f, a and b, behind four named lines: 4 + 3·15 = 49.
    // The b loop comes last, so back() is b(14); its digits match page 11 because R is 100 on
    // both.
    ASSERT_EQ(offset.size(), 4u + 3 * 15u);
    EXPECT_EQ(offset.back(), "所求的b(14)=1.4134109e-05");
    // Page 13: 7·s misses 90 with n = 28 (just below) and 13·s with n = 52
    // (just above); both f and b rows then show tiny values.
    const auto oblique28 = reg.run(7, 13, 0, {"400", "300", "500", "200", "60", "100", "28"});
    // The loops run trunc(28/4 + 1) = 8 times. Five named lines precede the f rows, and L1, L2, h1
    // and h2 stand between them and the a rows, which gives 5 + 8 + 4 + 8 + 8 = 33 lines.
    ASSERT_EQ(oblique28.size(), 5u + 8u + 4u + 8u + 8u);
    // For this member f(0) is 24.722328 and b(0) is 55.778072, and both rows fall with the cosine
    // of k·s. Dividing the two tiny values by those amplitudes gives the same 5.0e-08 radian, the
    // gap between 7·s and 90 degrees.
    EXPECT_EQ(oblique28[5 + 7], "所求的f(7)=1.2356013e-06");
    EXPECT_EQ(oblique28.back(), "所求的b(7)=2.7877416e-06");
    const auto oblique52 = reg.run(7, 13, 0, {"400", "300", "500", "200", "60", "100", "52"});
    ASSERT_EQ(oblique52.size(), 5u + 14u + 4u + 14u + 14u);
    // The cosine changes sign past 90 degrees, so a step rounded upwards shows as negative rows
    // where n = 28 gave positive ones. The two divisions together pin both directions of the
    // rounding.
    EXPECT_EQ(oblique52[5 + 13], "所求的f(13)=-1.0276328e-06");
    EXPECT_EQ(oblique52.back(), "所求的b(13)=-2.3185269e-06");
}

TEST(CylindersMeetingPyramids, RowCountsFollowTheFractionOfTheRound)
{
    // n is not truncated: page 10 lists trunc(n/8 + 1) rows a loop, page 13
    // trunc(n/4 + 1), pages 11 and 12 trunc(n/2 + 1) (and page 11 one row
    // fewer of a(k + 1)).
    const PageRegistry& reg = PageRegistry::instance();
    // 23.9/8 + 1 = 3.9875 gives three rows and 24/8 + 1 gives four. Rounding n to the nearest
    // whole number first would make this pair come out alike. The 8 counts the named lines, which
    // are written whatever n is.
    EXPECT_EQ(reg.run(7, 10, 0, {"300", "500", "400", "45", "10", "23.9"}).size(), 8u + 3 * 3u);
    EXPECT_EQ(reg.run(7, 10, 0, {"300", "500", "400", "45", "10", "24"}).size(), 8u + 3 * 4u);
    // 9/2 + 1 = 5.5 gives five f and five b rows, and one fewer, four, of a(k + 1). The row a(0)
    // is written outside that loop, so it counts among the five fixed lines: 5 + 10 + 4 = 19.
    EXPECT_EQ(reg.run(7, 11, 0, {"200", "999", "300", "600", "400", "9"}).size(), 5u + 2 * 5u + 4u);
    EXPECT_EQ(reg.run(7, 12, 0, {"600", "400", "200", "999", "100", "9"}).size(), 4u + 3 * 5u);
    EXPECT_EQ(reg.run(7, 13, 0, {"400", "300", "500", "200", "60", "100", "11"}).size(), 9u + 3 * 3u);
    // −4/4 + 1 is 0, so no loop runs and just the nine named lines are left.
    EXPECT_EQ(reg.run(7, 13, 0, {"400", "300", "500", "200", "60", "100", "-4"}).size(), 9u);
}

TEST(CylindersMeetingPyramids, ConeApexFromTheFrustum)
{
    // The cone worked on the radius D/2 − t narrows to d/2 − t over
    // H1 + H2 + H3; the apex height H makes the radius at the top of the
    // frustum (D/2 − t)·(H − H1 − H2 − H3)/H equal d/2 − t, and R0 the slant
    // from the apex to the base.
    const PageRegistry& reg = PageRegistry::instance();
    // The outer radii 450 and 175 less the plate of 8 are 442 and 167, and the frustum is 120 +
    // 240 + 180 = 540 high. The apex then lies at H = 442·540/(442 − 167) = 867.927 and the slant
    // is R0 = √(H² + 442²), about 973.99. The check below runs the relation backwards from the
    // printed H, so it does not repeat the page's own formula.
    const auto lines = reg.run(7, 14, 0, {"900", "350", "120", "240", "180", "0", "300", "8"});
    ASSERT_EQ(lines.size(), 10u);
    const double H = valueOf(lines[0]);
    EXPECT_NEAR((450.0 - 8) * (H - 540) / H, 175.0 - 8, 1e-3);
    EXPECT_NEAR(valueOf(lines[1]), std::sqrt(H * H + 442.0 * 442.0), 1e-2);
    // r1 and r2 are the radii at the heights H1 + H2 and H1, where the slope
    // is linear: r2 − r1 = H2·(D − d)/(2·(H1 + H2 + H3)).
    EXPECT_NEAR(valueOf(lines[9]) - valueOf(lines[8]), 240.0 * 550 / (2 * 540), 1e-3);
}

TEST(CylindersMeetingPyramids, HoleOutlineLiesOnTheInclinedFace)
{
    // A vertical cylinder of radius R on the axis meets the face that falls
    // away along +x at the slope β: z = −x·tan β. Its point at u from the
    // face's middle is (R cos u, R sin u) in plan. Measured in the face from
    // the hole's low point (u = 0), a is the offset across the face and b the
    // distance up the fall line (−cos β, 0, sin β) towards the apex.
    const PageRegistry& reg = PageRegistry::instance();
    struct Member {
        double D, beta, t, n;
    };
    // Slope, plate and division vary together. The expected offsets below use D, β and n but not
    // t, so the members with a plate pass only if the thickness stays out of the a and b rows.
    for (const Member m : {Member{200, 60, 0, 16}, Member{300, 30, 6, 24}, Member{240, 45, 10, 16},
                           Member{500, 70, 4, 32}}) {
        const std::vector<std::string> lines = reg.run(
            7, 10, 0,
            {numberText(m.D), "600", "800", numberText(m.beta), numberText(m.t), numberText(m.n)});
        // The loops cover an eighth of the round. Each n here is a multiple of 8, so the last row
        // lies at exactly 45 degrees: n = 24 gives four rows at 0, 15, 30 and 45.
        const std::size_t rows = static_cast<std::size_t>(m.n / 8 + 1);
        ASSERT_EQ(lines.size(), 8u + 3 * rows);
        const double R = m.D / 2;
        const double beta = m.beta * std::numbers::pi / 180;
        const auto onFace = [&](double u, double out[3]) {
            out[0] = R * std::cos(u);
            out[1] = R * std::sin(u);
            out[2] = -out[0] * std::tan(beta);
        };
        double low[3];
        // The face falls along +x and x is largest at u = 0, so that point is the lowest of the
        // outline. Both measurements start from it, which makes a(0) and b(0) zero.
        onFace(0, low);
        for (std::size_t k = 0; k < rows; ++k) {
            double p[3];
            onFace(static_cast<double>(k) * 2 * std::numbers::pi / m.n, p);
            // Projecting the step from the low point onto the fall line gives R(1 − cos u)/cos β.
            // For R = 100, β = 60 and u = 22.5 the step in plan is 7.612; its two parts are 3.806
            // and 11.418, together the 15.224 that the table lists as b(1) for the same slope and
            // radius.
            const double up = (p[0] - low[0]) * -std::cos(beta) + (p[2] - low[2]) * std::sin(beta);
            const double across = p[1] - low[1];
            // Eight named lines and the f rows come before a(0), and the a rows before b(0). All
            // eight may be counted at once because H2 and H3 stand between the f and a rows.
            const std::size_t a = 8 + rows + k;
            const std::size_t b = 8 + 2 * rows + k;
            // The tolerance scales with R, 0.01 for R = 100, since the rounding of the stored
            // 4-byte values grows with the size of the member.
            EXPECT_NEAR(valueOf(lines[a]), across, 1e-4 * R) << lines[a] << " β " << m.beta;
            EXPECT_NEAR(valueOf(lines[b]), up, 1e-4 * R) << lines[b] << " β " << m.beta;
        }
    }
}

TEST(CylindersMeetingPyramids, HalfConeSectorSpansHalfTheBaseCircle)
{
    // The half cone's development is a sector of radius R0 whose arc, φ in
    // degrees, is half the circumference of the same layer's base circle,
    // π(D/2 − t); it depends only on the cone's slope, so a thicker plate of
    // the same cone leaves φ as it is.
    const PageRegistry& reg = PageRegistry::instance();
    struct Member {
        // The sizes stay as text so that the strings typed into the boxes are the very ones
        // std::stod reads for the expected values.
        const char *D, *d, *H1, *H2, *H3, *t;
    };
    for (const Member m : {Member{"600", "300", "200", "200", "200", "4"}, Member{"600", "300", "200", "200", "200", "0"},
                           Member{"900", "350", "120", "240", "180", "8"}, Member{"400", "200", "100", "200", "0", "10"},
                           Member{"1200", "200", "300", "150", "50", "12"}}) {
        const auto lines = reg.run(7, 14, 0, {m.D, m.d, m.H1, m.H2, m.H3, "300", "400", m.t});
        ASSERT_EQ(lines.size(), 10u);
        const double inner = std::stod(m.D) / 2 - std::stod(m.t);
        const double R0 = valueOf(lines[1]);
        const double phi = valueOf(lines[2]);
        // For D = 600 and t = 4 the radius is 296 and R0 is 1220.4392, so φ = 43.656414 degrees
        // spans an arc of 929.91, which is π·296.
        EXPECT_NEAR(phi * std::numbers::pi / 180 * R0, std::numbers::pi * inner, 1e-5 * inner) << lines[2] << " t " << m.t;
        // The slope alone: sin of the half apex angle is (D − d) / (2 slant of the frustum).
        const double frustum = std::stod(m.H1) + std::stod(m.H2) + std::stod(m.H3);
        // Half the difference of the diameters, the horizontal reach of the slope. The plate is
        // left out on purpose: it shortens both radii alike and drops out of the difference.
        const double run = (std::stod(m.D) - std::stod(m.d)) / 2;
        // The first two members differ in t alone and share 180·150/√(600² + 150²) = 43.656. The
        // last has reach and height both 500, a 45 degree slope, so φ = 180/√2 = 127.279.
        EXPECT_NEAR(phi, 180 * run / std::hypot(frustum, run), 1e-4) << lines[2] << " t " << m.t;
    }
}

TEST(CylindersMeetingPyramids, UnusedBoxesAndFullWidthDigits)
{
    const PageRegistry& reg = PageRegistry::instance();
    // The second box of page 11, the fourth of page 12 and the sixth of page 14 take no part in
    // the results. Comparing whole line lists shows that a blank there neither stops the page nor
    // changes a digit.
    EXPECT_EQ(reg.run(7, 11, 0, {"200", "", "300", "600", "400", "8"}),
              reg.run(7, 11, 0, {"200", "12345", "300", "600", "400", "8"}));
    EXPECT_EQ(reg.run(7, 12, 0, {"600", "400", "200", "", "100", "8"}),
              reg.run(7, 12, 0, {"600", "400", "200", "-7", "100", "8"}));
    EXPECT_EQ(reg.run(7, 14, 0, {"400", "200", "100", "100", "100", "", "200", "0"}),
              reg.run(7, 14, 0, {"400", "200", "100", "100", "100", "300", "200", "0"}));
    // Full-width digits, as an East Asian input method may type them, have to be read as the same
    // numbers as the ASCII ones.
    EXPECT_EQ(reg.run(7, 10, 0, {"３００", "５００", "４００", "４５", "１０", "１６"}),
              reg.run(7, 10, 0, {"300", "500", "400", "45", "10", "16"}));
}

// The cone page's five left rows stay clear of the calculate button and of
// the list, one label beside each box.
TEST(CylindersMeetingPyramids, ConePageRowsStayAboveButtonAndList)
{
    const PageDescriptor& cone = *PageRegistry::instance().find(7, 14);
    const auto places = inputPlaces(cone);
    // The count is asserted first because places[5] is read below.
    ASSERT_EQ(places.size(), 8u);
    const Rect button = buttonPlace(cone, 0);
    const Rect list = resultPlace(cone);
    for (const InputPlace& pl : places) {
        // y grows downwards, so a box lies above the button when its lower edge, y + h, is no
        // greater than the button's y. The next check does the same for the list.
        EXPECT_LE(pl.box.y + pl.box.h, button.y);
        EXPECT_LE(pl.box.y + pl.box.h, list.y);
        EXPECT_EQ(pl.label.y, pl.box.y);
        EXPECT_EQ(pl.label.x + pl.label.w, pl.box.x);
    }
    // With five rows on the left, the sixth input opens the right-hand column and has to start
    // level with the first.
    EXPECT_EQ(places[0].box.y, places[5].box.y);
}
