// Golden lines of the twisted and right-angle square connector pages and the
// oblique funnel (group 2, pages 10-14). The expected values were worked out
// separately from the formulas, with 4-byte storage emulated at every stored
// result; the geometric cases need nothing but the shape itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

// Feeds known inputs to five page formulas and states the result lines they must give, then checks
// the layout of the funnel page. A table row holds a name, a page number, the input texts in the
// order of the page's boxes and the expected lines in output order. The shape group sits in this
// one constant, so the rows carry only page numbers. The two tests share no state: the layout test
// reads the page's descriptor and uses neither the constant nor the table.
const WindowPages run{ShapeGroup::PlateMember};

// Numbers are kept as text, so inf and nan can be expected like any other result, though a NaN
// never compares equal to itself as a number. The ordinary rows can be traced by hand: on page 12,
// e = √((150 − 100)² + 120²) = 130. On page 14 the sign of H is lost in a and e, which only square
// it, but c and d use H + W: with −90 that sum is −40 instead of 140, so c drops from 184.39088 to
// √(120² + 40²) = 126.491104.
const std::vector<GoldenCase> kCases = {
    // Top square turned 45°: A, L, H.
    {"turned top square, ordinary member", 10,
     {"40", "100", "80"},
     {"所求的a=50", "所求的b=82.89495", "所求的c=96.806885"}},
    {"top corners on the bottom sides (A = L/√2): the seam b stands upright, b = H, c = √(L·L/4 + H·H)", 10,
     {"70.71067811865476", "100", "80"},
     {"所求的a=50", "所求的b=80", "所求的c=94.33981"}},
    {"a negative side runs the top corners outward: the seam grows", 10,
     {"-40", "100", "80"},
     {"所求的a=50", "所求的b=111.93046", "所求的c=122.590485"}},
    {"empty boxes give zero lengths", 10,
     {"", "", ""},
     {"所求的a=0", "所求的b=0", "所求的c=0"}},
    {"1e39 is an infinite 4-byte real: L − √2·A is inf − inf", 10,
     {"1e39", "1e39", "1e39"},
     {"所求的a=inf", "所求的b=nan", "所求的c=nan"}},

    // Turned top square set off centre: A, L, E, H.
    {"set off centre, ordinary member", 11,
     {"30", "100", "10", "80"},
     {"所求的a=107.25864", "所求的b=97.49059", "所求的c=101.74941", "所求的d=91.39444"}},
    {"E = 0: every line is the corner line c of the centred transition", 11,
     {"30", "100", "0", "80"},
     {"所求的a=98.63407", "所求的b=98.63407", "所求的c=98.63407", "所求的d=98.63407"}},
    {"E turned round: the far corner becomes the near one, a and d change places, b and c too", 11,
     {"30", "100", "-10", "80"},
     {"所求的a=91.39444", "所求的b=101.74941", "所求的c=97.49059", "所求的d=107.25864"}},
    {"√2·A = L + 2E puts the far top corners on the far bottom sides: a = √(60² + 80²) = 100", 11,
     {"84.8528137423857", "100", "10", "80"},
     {"所求的a=100", "所求的b=89.44272", "所求的c=101.98039", "所求的d=91.65151"}},

    // Right-angle connector: L, W, H, A.
    {"right-angle connector, ordinary member", 12,
     {"100", "60", "120", "150"},
     {"所求的a=235.15952", "所求的b=193.13208", "所求的c=131.52946", "所求的d=133.41664",
      "所求的e=130", "所求的f=30", "所求的g=50"}},
    {"A = L: the near face stands upright, e = H, c = √((L−W)²/4 + H·H), d = √(W·W/4 + H·H)", 12,
     {"100", "60", "120", "100"},
     {"所求的a=206.8816", "所求的b=157.48016", "所求的c=121.65525", "所求的d=123.69317",
      "所求的e=120", "所求的f=30", "所求的g=50"}},
    {"W = L: the side faces are upright, c = e, a = √(A·A + (H+W)²) = √(150² + 200²) = 250", 12,
     {"80", "80", "120", "150"},
     {"所求的a=250", "所求的b=192.09373", "所求的c=138.92444", "所求的d=144.56833",
      "所求的e=138.92444", "所求的f=40", "所求的g=40"}},

    // Oblique funnel: L, W, A, H, B; E comes last.
    {"funnel, ordinary member: E from the stored 4-byte E feeds a to d", 13,
     {"320.5", "171.25", "64", "133", "207.7"},
     {"所求的a=214.51091", "所求的b=215.5818", "所求的c=155.89076", "所求的d=187.7816",
      "所求的E=159.53146"}},
    {"B = 250 falling 150 covers E = 200", 13,
     {"260", "160", "80", "150", "250"},
     {"所求的a=253.17978", "所求的b=166.43317", "所求的c=95.60335", "所求的d=148.12157",
      "所求的E=200"}},
    {"B = H: the inclined side is upright, E = 0, a = √((W−A)²/4 + H·H)", 13,
     {"260", "160", "80", "150", "150"},
     {"所求的a=155.24174", "所求的b=302.82007", "所求的c=237.69728", "所求的d=263.24893",
      "所求的E=0"}},
    {"B = 0 with H = 0: E = 0, and A·H ÷ B is 0 ÷ 0 in c and d", 13,
     {"260", "160", "80", "0", "0"},
     {"所求的a=40", "所求的b=263.05893", "所求的c=nan", "所求的d=nan", "所求的E=0"}},
    {"B shorter than H: the root of a negative number, every line still listed", 13,
     {"260", "160", "80", "150", "100"},
     {"所求的a=nan", "所求的b=nan", "所求的c=nan", "所求的d=nan", "所求的E=nan"}},

    // Eccentric right-angle connector: L, W, H.
    {"eccentric connector, ordinary member: b repeats H", 14,
     {"120", "50", "90"},
     {"所求的a=114.01754", "所求的b=90", "所求的c=184.39088", "所求的d=197.23083", "所求的e=165.52945"}},
    {"W = L: the edge a stands upright (a = H) and c = d", 14,
     {"100", "100", "90"},
     {"所求的a=90", "所求的b=90", "所求的c=214.7091", "所求的d=214.7091", "所求的e=134.53624"}},
    {"W = 0: a = c = √(120² + 90²) = 150, d = e", 14,
     {"120", "0", "90"},
     {"所求的a=150", "所求的b=90", "所求的c=150", "所求的d=192.09373", "所求的e=192.09373"}},
    {"negative H: b repeats it with its sign", 14,
     {"120", "50", "-90"},
     {"所求的a=114.01754", "所求的b=-90", "所求的c=126.491104", "所求的d=144.56833", "所求的e=165.52945"}},
};

}  // namespace

// Takes the whole table, so a new case needs only a new row.
TEST(TwistedConnectors, GoldenLines)
{
    expectGolden(run, kCases);
}

TEST(TwistedConnectors, FunnelFifthRowStaysAboveTheList)
{
    // Page 13 has five inputs, where the other pages in the table have three or four.
    const PageDescriptor* p = PageRegistry::instance().find(2, 13);
    ASSERT_NE(p, nullptr);
    const auto places = inputPlaces(*p);
    // Stops the test here on a wrong count, since places[3] and places[4] are indexed below.
    ASSERT_EQ(places.size(), 5u);
    const Rect list = resultPlace(*p);
    const Rect button = buttonPlace(*p, 0);
    for (const InputPlace& pl : places) {
        // y grows downwards, so y + h is a box's bottom edge; touching the list is allowed,
        // overlapping is not.
        EXPECT_LE(pl.box.y + pl.box.h, list.y);
        EXPECT_LE(pl.box.x + pl.box.w, button.x);
    }
    // Without this, a fifth box set beside the fourth could pass the checks above.
    EXPECT_GT(places[4].box.y, places[3].box.y);
    // The list keeps the window's usual bottom edge.
    const Rect usual = windowLayout(ShapeGroup::PlateMember).resultList;
    // Room for the extra row has to come out of the list's height: a list pushed down at full
    // height would end too low and fail.
    EXPECT_EQ(list.y + list.h, usual.y + usual.h);
}
