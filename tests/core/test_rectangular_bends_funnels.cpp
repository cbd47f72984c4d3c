// Rectangular bends and funnels (group 3, pages 0-4): golden lines and the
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
    // Page 0: two-piece right-angle rectangular bend (L, W, H, t).
    {"ordinary member", 0, {"500", "300", "400", "6"},
     {"所求的a=288", "所求的b=488", "所求的c=400", "所求的d=406", "所求的e=894"}},
    {"fractional inputs: each line from the stored inputs, stored once", 0, {"612.5", "301.3", "450.7", "2.35"},
     {"所求的a=296.59998", "所求的b=607.8", "所求的c=450.7", "所求的d=453.05002", "所求的e=1060.85"}},
    {"t = 0: a = W, b = L, c = d = H, e = H + L", 0, {"500", "300", "400", "0"},
     {"所求的a=300", "所求的b=500", "所求的c=400", "所求的d=400", "所求的e=900"}},

    // Page 1: square funnel (L1, L2, W, W1, W2 | W3, W4, H1, H2, H3).
    {"ordinary member", 1, {"200", "600", "300", "350", "330", "260", "240", "250", "400", "100"},
     {"所求的a=447.2136", "所求的b=265.7066", "所求的c=410", "所求的d=265.7066", "所求的e=414.84937"}},
    {"fractional inputs", 1, {"180.5", "640.2", "250", "310.6", "305.1", "220.4", "205.9", "300.3", "450.8", "77"},
     {"所求的a=506.01547", "所求的b=316.26053", "所求的c=458.00156", "所求的d=313.55402", "所求的e=460.78387"}},
    {"W4 = W/2: c equals H2", 1, {"200", "600", "300", "350", "240", "260", "150", "250", "400", "100"},
     {"所求的a=447.2136", "所求的b=265.7066", "所求的c=400", "所求的d=265.7066", "所求的e=414.84937"}},

    // Page 2: two-piece right-angle square bend (L, H, t).
    {"ordinary member", 2, {"300", "500", "4"},
     {"所求的a=292", "所求的b=287.86795", "所求的c=500", "所求的d=708.132"}},
    {"t = 0: a = L, d and b (√2/2)·L either side of c = H", 2, {"300", "500", "0"},
     {"所求的a=300", "所求的b=287.86795", "所求的c=500", "所求的d=712.132"}},
    {"fractional inputs", 2, {"250.4", "620.75", "3.5"},
     {"所求的a=243.4", "所求的b=443.69046", "所求的c=620.75", "所求的d=794.3095"}},

    // Page 3: two-piece oblique funnel (L1, L2, W1, W2, H1 | H2, A, B).
    {"ordinary member: e, g, h repeat H2, B, L2", 3, {"400", "300", "500", "200", "350", "250", "600", "450"},
     {"所求的a=380.78867", "所求的b=552.26807", "所求的c=618.4658", "所求的d=97.21359", "所求的e=250",
      "所求的f=540.8327", "所求的g=450", "所求的h=300"}},
    {"A shorter than L1: d is the root of a negative number, the other lines stand", 3,
     {"700", "300", "500", "200", "350", "250", "600", "450"},
     {"所求的a=380.78867", "所求的b=796.8689", "所求的c=618.4658", "所求的d=nan", "所求的e=250",
      "所求的f=540.8327", "所求的g=450", "所求的h=300"}},
    {"3-4-5 side plates: draw-in 300 over H1 = 400 gives a = 500", 3,
     {"300", "400", "700", "100", "400", "250", "500", "300"},
     {"所求的a=500", "所求的b=583.0952", "所求的c=583.0952", "所求的d=0", "所求的e=250",
      "所求的f=500", "所求的g=300", "所求的h=400"}},

    // Page 4: two-piece square bend of any angle (L1, L2, L3, W, H1 | H2, α).
    {"ordinary member, α = 120", 4, {"400", "500", "300", "600", "800", "700", "120"},
     {"所求的a1=794.50836", "所求的b1=623.50336", "所求的c1=713.27167", "所求的d1=346.41016",
      "所求的a2=893.62415", "所求的b2=722.1052", "所求的c2=819.4119", "所求的e1=615.4319",
      "所求的f1=720.3721", "所求的e2=788.19006", "所求的f2=892.22424"}},
    {"fractional inputs, α = 135", 4, {"380.5", "520.25", "310", "455.5", "790", "640.5", "135"},
     {"所求的a1=706.57996", "所求的b1=578.59045", "所求的c1=672.8461", "所求的d1=335.5416",
      "所求的a2=861.2563", "所求的b2=734.08484", "所求的c2=836.75446", "所求的e1=577.37396",
      "所求的f1=733.3706", "所求的e2=705.58417", "所求的f2=860.6476"}},
    {"α = 180, a straight taper: d1 = L3, both sides alike", 4, {"400", "500", "300", "600", "800", "700", "180"},
     {"所求的a1=708.8723", "所求的b1=708.8723", "所求的c1=788.9867", "所求的d1=300",
      "所求的a2=807.7747", "所求的b2=807.7747", "所求的c2=895.82367", "所求的e1=701.7834",
      "所求的f1=806.22577", "所求的e2=701.7834", "所求的f2=806.22577"}},
    {"α = 0: s½ = 0 makes d1 infinite; every line is still listed", 4,
     {"400", "500", "300", "600", "800", "700", "0"},
     {"所求的a1=nan", "所求的b1=nan", "所求的c1=inf", "所求的d1=inf", "所求的a2=inf", "所求的b2=inf",
      "所求的c2=inf", "所求的e1=nan", "所求的f1=inf", "所求的e2=nan", "所求的f2=inf"}},
};

}  // namespace

TEST(RectangularBendsAndFunnels, GoldenLines)
{
    expectGolden(run, kCases);
}

TEST(RectangularBendsAndFunnels, NeckHeightOfTheFunnelChangesNoLine)
{
    const Lines base = {"180.5", "640.2", "250", "310.6", "305.1", "220.4", "205.9", "300.3", "450.8", ""};
    for (const char* h3 : {"0", "77", "-5", "1e39", "nan", "abc"}) {
        Lines v = base;
        v[9] = h3;
        EXPECT_EQ(run(1, v), run(1, base)) << "H3 = " << h3;
    }
}

TEST(RectangularBendsAndFunnels, EqualFunnelOffsetsGiveTheHeights)
{
    // W2 = W4: the side plate's edge b stands upright, b = H1;
    // W3 = W/2: the front plate's edge e stands upright, e = H2.
    const Lines lines = run(1, {"200", "600", "300", "350", "330", "150", "330", "250.25", "400.5", "100"});
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "所求的b=250.25");
    EXPECT_EQ(lines[4], "所求的e=400.5");
}

TEST(RectangularBendsAndFunnels, RightAngleBendOfUniformSquarePipe)
{
    // α = 90 with L1 = L2 = L3 = W = 200: a square pipe of side 200 with a 45°
    // mitre. The outer corner lines are H + 100, the inner ones H - 100, the
    // joint line d1 = 200·√2, the front plates' diagonals to the inner end of
    // the joint c1 = √((H2 - 100)² + 200²) and c2 = √(200² + (H1 - 100)²);
    // the side plates are rectangles, so e1 = b1, f1 = b2, e2 = a1, f2 = a2.
    for (const auto& [h1, h2] : {std::pair{400.0, 300.0}, std::pair{650.0, 480.0}}) {
        const Lines lines = run(4, {"200", "200", "200", "200", std::to_string(h1), std::to_string(h2), "90"});
        ASSERT_EQ(lines.size(), 11u);
        const double want[] = {h2 + 100, h2 - 100, std::hypot(h2 - 100, 200.0), 200 * std::sqrt(2.0),
                               h1 + 100, h1 - 100, std::hypot(200.0, h1 - 100),
                               h2 - 100, h1 - 100, h2 + 100, h1 + 100};
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_NEAR(valueOf(lines[i]), want[i], 1e-3) << lines[i];
    }
}

TEST(RectangularBendsAndFunnels, StraightBendIsSymmetric)
{
    // α = 180: the upper piece stands on the lower one, so each pair of
    // opposite corner lines is alike and the joint line is L3 itself.
    const Lines lines = run(4, {"350", "520", "410", "480", "600", "550", "180"});
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[3], "所求的d1=410");
    EXPECT_NEAR(valueOf(lines[0]), valueOf(lines[1]), 1e-3);    // a1, b1
    EXPECT_NEAR(valueOf(lines[4]), valueOf(lines[5]), 1e-3);    // a2, b2
    EXPECT_NEAR(valueOf(lines[7]), valueOf(lines[9]), 1e-3);    // e1, e2
    EXPECT_NEAR(valueOf(lines[8]), valueOf(lines[10]), 1e-3);   // f1, f2
    // a1 spans (L3 - L1)/2 across, (W - L1)/2 in depth and H2 in height.
    EXPECT_NEAR(valueOf(lines[0]), std::sqrt(30.0 * 30.0 + 65.0 * 65.0 + 550.0 * 550.0), 1e-3);
}
