// Golden lines of the helicoid and helical pipe pages (group 10, pages 3-7).
// The expected values were worked out separately from the formulas, with
// 4-byte storage emulated at every stored result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

// The shape group for the golden cases below, so a case names only its page. The later tests ask
// the registry directly and give this group as the number 10.
const WindowPages run{ShapeGroup::NonDevelopableSurface};

// A case holds a title, a page number, the box texts in box order and the expected lines. Page 3
// traced through its first case: L1 = √((200π)² + 1500²) = 1626.28, L2 follows from D2 in the same
// way, w = (1000 - 200)/2 = 400 and r = w·L1/(L2 - L1) = 350.67. With D1 = D2 both w and L2 - L1
// are 0, hence the nan. On pages 4 and 7 the first loop runs trunc(n + 1) times and the others
// trunc(n) times, so n = 0 leaves one width line.
const std::vector<GoldenCase> kCases = {
    // Right helicoid between two cylinders: D1, D2, H.
    {"ordinary turn", 3,
     {"200", "1000", "1500"},
     {"所求的L1=1626.2793",
      "所求的L2=3481.3223",
      "所求的w=400",
      "所求的r=350.67206",
      "所求的α=94.284676"}},
    {"H = 0: a flat ring, r = D1/2 and no gap but for 4-byte rounding", 3,
     {"300", "900", "0"},
     {"所求的L1=942.4778",
      "所求的L2=2827.4333",
      "所求的w=300",
      "所求的r=150",
      "所求的α=4.907145e-06"}},
    {"fractional sizes: w is the stored (1.7 - 0.3)/2", 3,
     {"0.3", "1.7", "2.5"},
     {"所求的L1=2.6717532",
      "所求的L2=5.896877",
      "所求的w=0.70000005",
      "所求的r=0.57989323",
      "所求的α=96.02006"}},
    {"D1 = D2: r = 0/0", 3,
     {"500", "500", "1000"},
     {"所求的L1=1862.096",
      "所求的L2=1862.096",
      "所求的w=0",
      "所求的r=nan",
      "所求的α=nan"}},
    {"empty boxes", 3,
     {"", "", ""},
     {"所求的L1=0",
      "所求的L2=0",
      "所求的w=0",
      "所求的r=nan",
      "所求的α=nan"}},

    // Right helicoid between a cylinder and a cone: D, D1, D2, H, n.
    {"n = 4: widths from (D1 - D)/2 = 100 to (D2 - D)/2 = 50; c1 = sqrt(50² + 150² + 125²)", 4,
     {"100", "300", "200", "500", "4"},
     {"所求的a=90",
      "所求的d=12.5",
      "所求的m=147.62622",
      "所求的a0=100",
      "所求的a1=87.5",
      "所求的a2=75",
      "所求的a3=62.5",
      "所求的a4=50",
      "所求的b1=249.86107",
      "所求的b2=233.09738",
      "所求的b3=216.81627",
      "所求的b4=201.13493",
      "所求的c1=201.55644",
      "所求的c2=192.43506",
      "所求的c3=183.71173",
      "所求的c4=175.44586"}},
    {"n = 12: 13 widths, 12 outer sides, 12 diagonals; the stored d leaves a12 off 100", 4,
     {"600", "1200", "800", "3000", "12"},
     {"所求的a=30",
      "所求的d=16.666666",
      "所求的m=295.25244",
      "所求的a0=300",
      "所求的a1=283.33334",
      "所求的a2=266.66666",
      "所求的a3=250",
      "所求的a4=233.33334",
      "所求的a5=216.66667",
      "所求的a6=200",
      "所求的a7=183.33334",
      "所求的a8=166.66667",
      "所求的a9=150",
      "所求的a10=133.33334",
      "所求的a11=116.66667",
      "所求的a12=100.00001",
      "所求的b1=395.05298",
      "所求的b2=388.3455",
      "所求的b3=381.71964",
      "所求的b4=375.17975",
      "所求的b5=368.7304",
      "所求的b6=362.37646",
      "所求的b7=356.12302",
      "所求的b8=349.97543",
      "所求的b9=343.9394",
      "所求的b10=338.0209",
      "所求的b11=332.2262",
      "所求的b12=326.56192",
      "所求的c1=448.02997",
      "所求的c2=435.50992",
      "所求的c3=423.27588",
      "所求的c4=411.3534",
      "所求的c5=399.77032",
      "所求的c6=388.55704",
      "所求的c7=377.74646",
      "所求的c8=367.3741",
      "所求的c9=357.4782",
      "所求的c10=348.09933",
      "所求的c11=339.28036",
      "所求的c12=331.0661"}},
    {"n = 2.5: trunc(3.5) = 3 widths, 2 lines in each other loop", 4,
     {"100", "300", "200", "500", "2.5"},
     {"所求的a=144",
      "所求的d=20",
      "所求的m=236.20197",
      "所求的a0=100",
      "所求的a1=80",
      "所求的a2=60",
      "所求的b1=383.6009",
      "所求的b2=341.80435",
      "所求的c1=277.73233",
      "所求的c2=264.41864"}},
    {"n = 0: one width at 0·inf", 4,
     {"100", "300", "200", "500", "0"},
     {"所求的a=inf",
      "所求的d=inf",
      "所求的m=inf",
      "所求的a0=nan"}},
    {"negative n: no loop lines", 4,
     {"100", "300", "200", "500", "-2"},
     {"所求的a=-180",
      "所求的d=-25",
      "所求的m=-295.25244"}},

    // Oblique helicoid between two cylinders: D1, D2, H, H1, n.
    {"ordinary, n = 12", 5,
     {"400", "1200", "2400", "150", "12"},
     {"所求的α=30",
      "所求的p=427.2002",
      "所求的q=225.757",
      "所求的r=372.4192",
      "所求的s=560.9402"}},
    {"n = 54: s uses the stored α (a double 360/54 would give 347.869)", 5,
     {"400", "1000", "1200", "150", "54"},
     {"所求的α=6.6666665",
      "所求的p=335.4102",
      "所求的q=32.177155",
      "所求的r=62.277325",
      "所求的s=347.86896"}},
    {"H1 = 0 and D1 = D2: p = 0, q = r", 5,
     {"500", "500", "1000", "0", "8"},
     {"所求的α=45",
      "所求的p=0",
      "所求的q=232.762",
      "所求的r=232.762",
      "所求的s=228.55339"}},
    {"n = 0", 5,
     {"400", "1200", "2400", "150", "0"},
     {"所求的α=inf",
      "所求的p=427.2002",
      "所求的q=inf",
      "所求的r=inf",
      "所求的s=nan"}},

    // Half-turn rectangular helix: D1, D2, H, H1, n.
    {"ordinary, n = 6", 6,
     {"400", "1000", "1200", "300", "6"},
     {"所求的E1=628.31854",
      "所求的E2=1570.7964",
      "所求的α=30",
      "所求的p=300",
      "所求的q=225.757",
      "所求的r=329.45245",
      "所求的s=395.9734"}},
    {"n = 7", 6,
     {"400", "1000", "1200", "0", "7"},
     {"所求的E1=628.31854",
      "所求的E2=1570.7964",
      "所求的α=25.714285",
      "所求的p=300",
      "所求的q=193.50601",
      "所求的r=282.38782",
      "所求的s=373.0871"}},
    {"n = 0", 6,
     {"400", "1000", "1200", "300", "0"},
     {"所求的E1=628.31854",
      "所求的E2=1570.7964",
      "所求的α=inf",
      "所求的p=300",
      "所求的q=inf",
      "所求的r=inf",
      "所求的s=nan"}},

    // Half-turn tapered rectangular helix: D, L1, L2, H, H1, n.
    {"n = 6: widths from L1 to L2, r1 on L1, last height H", 7,
     {"300", "200", "500", "900", "250", "6"},
     {"所求的α=30",
      "所求的E=471.2389",
      "所求的m=169.31776",
      "所求的S=50",
      "所求的p0=200",
      "所求的p1=250",
      "所求的p2=300",
      "所求的p3=350",
      "所求的p4=400",
      "所求的p5=450",
      "所求的p6=500",
      "所求的q1=262.42123",
      "所求的q2=283.75433",
      "所求的q3=305.84134",
      "所求的q4=328.5302",
      "所求的q5=351.7045",
      "所求的q6=375.27426",
      "所求的r1=276.70804",
      "所求的r2=317.92603",
      "所求的r3=361.36765",
      "所求的r4=406.3203",
      "所求的r5=452.33374",
      "所求的r6=499.11465",
      "所求的h1=150",
      "所求的h2=300",
      "所求的h3=450",
      "所求的h4=600",
      "所求的h5=750",
      "所求的h6=900"}},
    {"n = 2.5: trunc(3.5) = 3 widths, 2 lines in each other loop", 7,
     {"100", "100", "300", "600", "0", "2.5"},
     {"所求的α=72",
      "所求的E=157.07964",
      "所求的m=248.08838",
      "所求的S=80",
      "所求的p0=100",
      "所求的p1=180",
      "所求的p2=260",
      "所求的q1=384.10458",
      "所求的q2=464.4944",
      "所求的r1=279.22168",
      "所求的r2=325.41144",
      "所求的h1=240",
      "所求的h2=480"}},
    {"n = 0: one width at 0·inf", 7,
     {"300", "200", "500", "900", "250", "0"},
     {"所求的α=inf",
      "所求的E=471.2389",
      "所求的m=inf",
      "所求的S=inf",
      "所求的p0=nan"}},
    {"negative n: no loop lines", 7,
     {"300", "200", "500", "900", "0", "-2"},
     {"所求的α=-90",
      "所求的E=471.2389",
      "所求的m=-507.95328",
      "所求的S=-150"}},
};

}  // namespace

TEST(HelicoidsHelicalPipes, GoldenLines)
{
    expectGolden(run, kCases);
}

// H1 has a box on pages 6 and 7 but takes no part in their results. Page 5 differs: its p =
// √(((1200 - 400)/2)² + 150²) = 427.2002 does depend on H1. Each page is compared with its own
// output, so no golden digits are needed here.
TEST(HelicoidsHelicalPipes, PlateHeightOfTheHelicalPipesIsNotUsed)
{
    const PageRegistry& reg = PageRegistry::instance();
    // These are the inputs of the first golden case of each page. Row 0 must stay page 6 and row 1
    // page 7, because the loop finds its row as item - 6.
    const std::vector<std::vector<std::string>> bases = {
        {"400", "1000", "1200", "300", "6"},           // page 6, H1 in box 3
        {"300", "200", "500", "900", "250", "6"},      // page 7, H1 in box 4
    };
    for (int item : {6, 7}) {
        const std::vector<std::string>& base = bases[static_cast<std::size_t>(item - 6)];
        // Page 7 has one more size in front of H1, so its index is one higher. A wrong index would
        // alter H or n and make the comparison fail.
        const std::size_t h1 = item == 6 ? 3 : 4;
        // An empty box, abc and nan read as 0, 1e39 becomes infinite once stored in 4 bytes, and
        // -7 is an impossible height. The infinity is the sharpest probe: even a term multiplied
        // by 0 would turn into nan and show in the lines.
        for (const char* h : {"", "0", "abc", "1e39", "-7", "nan"}) {
            std::vector<std::string> v = base;
            v[h1] = h;
            EXPECT_EQ(reg.run(10, item, 0, v), reg.run(10, item, 0, base)) << "page " << item << " H1 = " << h;
        }
    }
}

// One column: labels at 8, boxes at 104, rows 32 apart from 48; the list lies
// below the last row and clear of the calculate button.
TEST(HelicoidsHelicalPipes, OneColumnOfRowsAboveTheList)
{
    const PageRegistry& reg = PageRegistry::instance();
    // The pages take from three inputs (page 3) to six (page 7) but follow one layout rule, so the
    // checks are made per row.
    for (int item = 3; item <= 7; ++item) {
        const PageDescriptor& p = *reg.find(10, item);
        const auto places = inputPlaces(p);
        // Without boxes the loop below would pass with nothing checked, and places.back() needs at
        // least one element.
        ASSERT_FALSE(places.empty()) << item;
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].label.x, 8) << item << " " << i;
            EXPECT_EQ(places[i].box.x, 104) << item << " " << i;
            // The first box is at 48, a fifth at 176 and a sixth at 208. The cast keeps the sum
            // signed.
            EXPECT_EQ(places[i].box.y, 48 + 32 * static_cast<int>(i)) << item << " " << i;
        }
        const Rect list = resultPlace(p);
        const Rect button = buttonPlace(p, 0);
        // Rows run downwards, so the last box is the lowest and clearing it clears the others too.
        // Touching edges are allowed.
        EXPECT_GE(list.y, places.back().box.y + places.back().box.h) << item;
        EXPECT_GE(list.y, button.y + button.h) << item;
        // The bottom edge is y + h, so a list that starts lower must be shorter: from y = 240 it
        // may be at most 368 high.
        EXPECT_LE(list.y + list.h, 616 - 8) << item;
    }
}
