// Golden lines of the transverse arched and oblong bends and tees (group 6,
// pages 5-9). Expected values were worked out separately from the formulas,
// with 4-byte storage emulated at every stored result; the geometric cases
// follow from the shape alone (a 90° bend with thin plate cuts at 45°, so the
// ordinates run L − r … L + r; a leg leaning 60° is twice as long as it is
// high; the back plate's edges at R ∓ r add up to twice the centre length).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::FlatCurvedCombination};

const std::vector<GoldenCase> kCases = {
    // --- page 5: two-piece transverse arched bend -----------------------
    {"a = 90, t = 0: the cut runs from L − r at the throat side (= L1) through L to L + r at the heel", 5,
     {"500", "100", "80", "90", "0", "6"},
     {"所求的E=314.15927", "所求的m=52.35988", "所求的L1=400", "所求的f(0）＝400", "所求的f(1）＝413.39746",
      "所求的f(2）＝450", "所求的f(3）＝500", "所求的f(4）＝550", "所求的f(5）＝586.60254", "所求的f(6）＝600"}},
    {"N = 6, t = 4: seven ordinates, the throat half on r + t, k = 3 shows L, the heel half on r", 5,
     {"500", "100", "80", "60", "4", "6"},
     {"所求的E=320.44244", "所求的m=53.407074", "所求的L1=439.95557", "所求的f(0）＝439.95557",
      "所求的f(1）＝448", "所求的f(2）＝469.97778", "所求的f(3）＝500", "所求的f(4）＝528.8675",
      "所求的f(5）＝550", "所求的f(6）＝557.73505"}},
    {"ordinary member", 5,
     {"800", "250", "300", "45", "6", "8"},
     {"所求的E=794.82294", "所求的m=99.35287", "所求的L1=693.9613", "所求的f(0）＝693.9613",
      "所求的f(1）＝702.033", "所求的f(2）＝725.01935", "所求的f(3）＝759.4208", "所求的f(4）＝800",
      "所求的f(5）＝839.6282", "所求的f(6）＝873.2233", "所求的f(7）＝895.67084", "所求的f(8）＝903.5534"}},
    {"a = 90, t = 4: L1 on the outer radius, equal to the first ordinate", 5,
     {"800", "150", "300", "90", "4", "8"},
     {"所求的E=477.5221", "所求的m=59.69026", "所求的L1=646", "所求的f(0）＝646", "所求的f(1）＝657.72253",
      "所求的f(2）＝691.1055", "所求的f(3）＝741.0668", "所求的f(4）＝800", "所求的f(5）＝857.4025",
      "所求的f(6）＝906.06604", "所求的f(7）＝938.5819", "所求的f(8）＝950"}},
    {"N = 13: the stored step carries k = 13 beyond 180°, which lists nothing", 5,
     {"500", "100", "80", "60", "4", "13"},
     {"所求的E=320.44244", "所求的m=24.649418", "所求的L1=439.95557", "所求的f(0）＝439.95557",
      "所求的f(1）＝441.70035", "所求的f(2）＝446.8333", "所求的f(3）＝455.0561", "所求的f(4）＝465.89087",
      "所求的f(5）＝478.70795", "所求的f(6）＝492.76245", "所求的f(7）＝506.9592", "所求的f(8）＝520.47314",
      "所求的f(9）＝532.79724", "所求的f(10）＝543.2153", "所求的f(11）＝551.1218", "所求的f(12）＝556.0574"}},
    {"N = 19: the same, 19 lines", 5,
     {"500", "100", "80", "60", "4", "19"},
     {"所求的E=320.44244", "所求的m=16.865393", "所求的L1=439.95557", "所求的f(0）＝439.95557",
      "所求的f(1）＝440.7745", "所求的f(2）＝443.20895", "所求的f(3）＝447.1925", "所求的f(4）＝452.61652",
      "所求的f(5）＝459.333", "所求的f(6）＝467.1588", "所求的f(7）＝475.88043", "所求的f(8）＝485.25998",
      "所求的f(9）＝495.04156", "所求的f(10）＝504.76773", "所求的f(11）＝514.1731", "所求的f(12）＝523.1919",
      "所求的f(13）＝531.57806", "所求的f(14）＝539.10284", "所求的f(15）＝545.56104", "所求的f(16）＝550.7764",
      "所求的f(17）＝554.6068", "所求的f(18）＝556.9476"}},
    {"N = 1: the two ends of the diameter", 5,
     {"500", "100", "80", "60", "4", "1"},
     {"所求的E=320.44244", "所求的m=320.44244", "所求的L1=439.95557", "所求的f(0）＝439.95557",
      "所求的f(1）＝557.73505"}},
    {"N = 2: throat end, crown, heel end", 5,
     {"500", "100", "80", "60", "4", "2"},
     {"所求的E=320.44244", "所求的m=160.22122", "所求的L1=439.95557", "所求的f(0）＝439.95557",
      "所求的f(1）＝500", "所求的f(2）＝557.73505"}},
    {"a = 0: straight pipe, every ordinate L", 5,
     {"500", "100", "80", "0", "4", "6"},
     {"所求的E=320.44244", "所求的m=53.407074", "所求的L1=500", "所求的f(0）＝500", "所求的f(1）＝500",
      "所求的f(2）＝500", "所求的f(3）＝500", "所求的f(4）＝500", "所求的f(5）＝500", "所求的f(6）＝500"}},
    {"N = 0: m infinite, one pass at the NaN angle showing L", 5,
     {"500", "100", "80", "60", "4", "0"},
     {"所求的E=320.44244", "所求的m=inf", "所求的L1=439.95557", "所求的f(0）＝500"}},
    {"N = -2: s = -90, z = -1, no ordinates", 5,
     {"500", "100", "80", "60", "4", "-2"},
     {"所求的E=320.44244", "所求的m=-160.22122", "所求的L1=439.95557"}},
    {"empty boxes: E = 0, m = 0/0, one ordinate at the NaN angle", 5,
     {},
     {"所求的E=0", "所求的m=nan", "所求的L1=0", "所求的f(0）＝0"}},

    // --- page 6: three-piece right-angle transverse arched bend ----------
    {"N = 4: back plate edges at R − r and R + r, a + c = 2L", 6,
     {"1000", "200", "", "4"},
     {"所求的E=628.31854", "所求的m=157.07964", "所求的L=414.21356", "所求的a=331.37085", "所求的b=662.7417",
      "所求的c=497.05627", "所求的d=994.11255", "所求的f(0）＝82.84271", "所求的f(1）＝58.578644",
      "所求的f(2）＝0"}},
    {"ordinary member, N = 6", 6,
     {"600", "150", "80", "6"},
     {"所求的E=471.2389", "所求的m=78.53982", "所求的L=248.52814", "所求的a=186.3961", "所求的b=372.7922",
      "所求的c=310.6602", "所求的d=621.3204", "所求的f(0）＝62.132034", "所求的f(1）＝53.80792",
      "所求的f(2）＝31.066017", "所求的f(3）＝0"}},

    // --- page 7: four-piece right-angle oblong bend ----------------------
    {"N = 4: H = R·tan 15°, a = (L/2)·tan 15°", 7,
     {"1000", "100", "300", "4"},
     {"所求的E=314.15927", "所求的m=78.53982", "所求H=267.9492", "所求a=40.19238", "所求的f(0）＝26.79492",
      "所求的f(1）＝18.946869", "所求的f(2）＝0"}},
    {"ordinary member, N = 6", 7,
     {"600", "150", "200", "6"},
     {"所求的E=471.2389", "所求的m=78.53982", "所求H=160.76952", "所求a=26.79492", "所求的f(0）＝40.19238",
      "所求的f(1）＝34.80762", "所求的f(2）＝20.09619", "所求的f(3）＝0"}},

    // --- page 8: right-angle oblong tee ----------------------------------
    {"N = 4: cut at 45°, f = r·cos u; girth 2πr + 2L", 8,
     {"100", "600", "300", "", "4"},
     {"所求的E=314.15927", "所求的m=78.53982", "所求H1=450", "所求L2=1228.3185", "所求的f(0）＝100",
      "所求的f(1）＝70.71068", "所求的f(2）＝0"}},
    {"ordinary member, N = 6", 8,
     {"150", "500", "200", "900", "6"},
     {"所求的E=471.2389", "所求的m=78.53982", "所求H1=400", "所求L2=1342.4778", "所求的f(0）＝150",
      "所求的f(1）＝129.90381", "所求的f(2）＝75", "所求的f(3）＝0"}},

    // --- page 9: parallel-mouth oblong breeches tee -----------------------
    {"H2 = 1000: the leg leans 60°, L1 = 1000·√3, slant H = 2000", 9,
     {"100", "300", "", "1000", "", "4"},
     {"所求的E=314.15927", "所求的m=78.53982", "所求L1=1732.0508", "所求H=2000", "所求a=86.60254",
      "所求的f(0）＝57.735027", "所求的f(1）＝40.82483", "所求的f(2）＝0"}},
    {"ordinary member, N = 6", 9,
     {"150", "200", "300", "400", "250", "6"},
     {"所求的E=471.2389", "所求的m=78.53982", "所求L1=692.8203", "所求H=800", "所求a=57.735027",
      "所求的f(0）＝86.60254", "所求的f(1）＝75", "所求的f(2）＝43.30127", "所求的f(3）＝0"}},
};

// Ordinary inputs of pages 6 to 9 with the division count N last.
Lines quarterInputs(int item, const std::string& N)
{
    switch (item) {
    case 6: return {"600", "150", "80", N};
    case 7: return {"600", "150", "200", N};
    case 8: return {"150", "500", "200", "900", N};
    default: return {"150", "200", "300", "400", "250", N};
    }
}

}  // namespace

TEST(TransverseOblong, GoldenLines)
{
    expectGolden(run, kCases);
}

// The quarter loop of pages 6 to 9: the bound z = 90/s + 1 is stored, and a
// pass whose stored step lands beyond 90° by more than 1e-7 lists nothing,
// while one that falls just short lists the tiny cosine value.
TEST(TransverseOblong, QuarterLoopAroundNinetyDegrees)
{
    struct Band {
        const char* N;
        int item;
        std::size_t count;  // ordinate lines
        std::string last;
    };
    const std::vector<Band> bands = {
        // N = 26 and 52: k = N/2 lies beyond 90°, N/2 lines
        {"26", 6, 13, "所求的f(12）＝7.489187"},
        {"26", 7, 13, "所求的f(12）＝4.8446546"},
        {"26", 8, 13, "所求的f(12）＝18.080496"},
        {"26", 9, 13, "所求的f(12）＝10.43878"},
        {"52", 6, 26, "所求的f(25）＝3.7514365"},
        {"52", 7, 26, "所求的f(25）＝2.4267538"},
        {"52", 8, 26, "所求的f(25）＝9.056768"},
        {"52", 9, 26, "所求的f(25）＝5.2289276"},
        // N = 14 and 28: k = N/2 falls just short of 90°, not 0
        {"14", 6, 8, "所求的f(7）＝3.1053073e-06"},
        {"14", 7, 8, "所求的f(7）＝2.0087816e-06"},
        {"14", 8, 8, "所求的f(7）＝7.4968752e-06"},
        {"14", 9, 8, "所求的f(7）＝4.328323e-06"},
        {"28", 6, 15, "所求的f(14）＝3.1053073e-06"},
        {"28", 9, 15, "所求的f(14）＝4.328323e-06"},
        // odd N: s = 36, z = 3.5, no line at 90°
        {"5", 6, 3, "所求的f(2）＝19.199854"},
        {"5", 7, 3, "所求的f(2）＝12.420128"},
        {"5", 8, 3, "所求的f(2）＝46.35255"},
        {"5", 9, 3, "所求的f(2）＝26.761656"},
        // N = 1: s = 180, one line at 0°
        {"1", 8, 1, "所求的f(0）＝150"},
        // N = 0: one pass at the NaN angle showing 0
        {"0", 6, 1, "所求的f(0）＝0"},
        {"0", 7, 1, "所求的f(0）＝0"},
        {"0", 8, 1, "所求的f(0）＝0"},
        {"0", 9, 1, "所求的f(0）＝0"},
    };
    for (const Band& b : bands) {
        const Lines f = linesStarting(run(b.item, quarterInputs(b.item, b.N)), "所求的f(");
        ASSERT_EQ(f.size(), b.count) << "page " << b.item << " N = " << b.N;
        EXPECT_EQ(f.back(), b.last) << "page " << b.item << " N = " << b.N;
    }
    // Negative N: s < 0, trunc(z) ≤ 0, no ordinates.
    for (int item = 6; item <= 9; ++item)
        EXPECT_TRUE(linesStarting(run(item, quarterInputs(item, "-4")), "所求的f(").empty()) << item;
}

// Page 5 near 90°: with L = 0 the side of the band shows in the sign and in
// the radius, r + t on the throat side and r on the heel side.
TEST(TransverseOblong, HalfLoopAroundNinetyDegrees)
{
    const Lines n14 = run(5, {"0", "100", "80", "60", "4", "14"});
    ASSERT_EQ(n14.size(), 3u + 15u);
    EXPECT_EQ(n14[3 + 6], "所求的f(6）＝-13.361145");
    EXPECT_EQ(n14[3 + 7], "所求的f(7）＝-3.0009705e-06");  // just short of 90°: r + t
    EXPECT_EQ(n14[3 + 8], "所求的f(8）＝12.847249");

    const Lines n26 = run(5, {"0", "100", "80", "60", "4", "26"});
    ASSERT_EQ(n26.size(), 3u + 26u);
    EXPECT_EQ(n26[3 + 12], "所求的f(12）＝-7.2375536");
    EXPECT_EQ(n26[3 + 13], "所求的f(13）＝2.3998716e-06");  // just beyond 90°: r
    EXPECT_EQ(n26[3 + 14], "所求的f(14）＝6.959191");

    // With L = 500 both of those points print as the crown's L.
    EXPECT_EQ(run(5, {"500", "100", "80", "60", "4", "14"})[3 + 7], "所求的f(7）＝500");
    EXPECT_EQ(run(5, {"500", "100", "80", "60", "4", "26"})[3 + 13], "所求的f(13）＝500");
}

// Page 5: the development's throat edge L1 and the cut's first ordinate f(0)
// are the same point of the plate, the throat end of the diameter on the
// outer radius r + t, where the ordinate is L − (r + t)·tan(a/2).
TEST(TransverseOblong, ThroatEdgeMeetsTheFirstOrdinate)
{
    const std::vector<Lines> members = {
        {"800", "150", "300", "90", "4", "8"}, {"800", "150", "300", "90", "6", "8"},
        {"500", "100", "80", "60", "0", "6"}, {"1250.5", "212.7", "300", "37.5", "8.5", "12"},
        {"600", "180", "0", "120", "3", "5"},
    };
    for (const Lines& in : members) {
        const Lines l = run(5, in);
        ASSERT_GE(l.size(), 4u);
        ASSERT_EQ(l[2].rfind("所求的L1=", 0), 0u);
        ASSERT_EQ(l[3].rfind("所求的f(0）＝", 0), 0u);
        const std::string L1 = l[2].substr(l[2].rfind('=') + 1);
        const std::string f0 = l[3].substr(l[3].rfind("＝") + std::string("＝").size());
        EXPECT_EQ(L1, f0) << in[0] << " " << in[1] << " " << in[3] << " " << in[4];
        const double want = std::stod(in[0]) - (std::stod(in[1]) + std::stod(in[4])) * std::tan(std::stod(in[3]) * std::numbers::pi / 360);
        EXPECT_NEAR(std::stod(L1), want, 1e-3) << in[0] << " " << in[1] << " " << in[3] << " " << in[4];
    }
}

// W (pages 5 and 6), L1 (page 8), H1 and H3 (page 9) are read and not used.
TEST(TransverseOblong, UnusedInputsChangeNothing)
{
    EXPECT_EQ(run(5, {"500", "100", "80", "60", "4", "6"}), run(5, {"500", "100", "9e9", "60", "4", "6"}));
    EXPECT_EQ(run(6, {"600", "150", "80", "6"}), run(6, {"600", "150", "abc", "6"}));
    EXPECT_EQ(run(8, {"150", "500", "200", "900", "6"}), run(8, {"150", "500", "200", "-7", "6"}));
    EXPECT_EQ(run(9, {"150", "200", "300", "400", "250", "6"}), run(9, {"150", "200", "1", "400", "nan", "6"}));
}
