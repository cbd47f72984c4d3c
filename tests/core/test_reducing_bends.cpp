// Three-piece reducing bends (group 4 pages 5 and 6). Expected lines were
// worked out apart from the program, from the formulas with 4-byte stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "registry.h"

using namespace tw;

namespace {

using Lines = std::vector<std::string>;

Lines run(int item, const Lines& texts)
{
    return PageRegistry::instance().run(4, item, 0, texts);
}

Lines linesStarting(const Lines& lines, const std::string& prefix)
{
    Lines picked;
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0)
            picked.push_back(l);
    return picked;
}

double valueOf(const Lines& lines, const std::string& prefix)
{
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0)
            return std::stod(l.substr(prefix.size()));
    ADD_FAILURE() << "no line " << prefix;
    return std::nan("");
}

// Screen order of page 6: D, d, H1, H2, n3 | H3, L, n1, n2.
Lines rightAngleTexts(const char* D, const char* d, const char* H1, const char* H2, const char* H3,
                      const char* L, const char* n1, const char* n2, const char* n3)
{
    return {D, d, H1, H2, n3, H3, L, n1, n2};
}

}  // namespace

TEST(ReducingBends, PagesOpenFromTheCatalogueWithTheirBoxes)
{
    struct Page {
        ShapeId id;
        const char* caption;
        Lines labels;
        std::vector<int> columns;
    };
    const std::vector<Page> pages = {
        {ShapeId::ThreePieceParallelMouthReducingBend, "三节平行口异径圆柱圆锥弯管",
         {"直径D", "直径d", "高度H1", "高度H2", "高度H3", "长度L", "等分数n1", "等分数n2", "等分数n3"},
         {0, 0, 0, 0, 0, 1, 1, 1, 1}},
        {ShapeId::ThreePieceRightAngleReducingBend, "三节直角异径圆柱圆锥弯管",
         {"直径D", "直径d", "高度H1", "高度H2", "等分数n3", "高度H3", "长度L", "等分数n1", "等分数n2"},
         {0, 0, 0, 0, 0, 1, 1, 1, 1}},
    };
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int item = static_cast<int>(i) + 5;
        const PageDescriptor* p = PageRegistry::instance().find(4, item);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->id, pages[i].id);
        EXPECT_EQ(p->caption, pages[i].caption);
        ASSERT_EQ(p->inputs.size(), pages[i].labels.size());
        for (std::size_t b = 0; b < p->inputs.size(); ++b) {
            EXPECT_EQ(p->inputs[b].label, pages[i].labels[b]) << item << " " << b;
            EXPECT_EQ(p->inputs[b].column, pages[i].columns[b]) << item << " " << b;
            EXPECT_FALSE(p->inputs[b].whole);
        }
        ASSERT_EQ(p->buttons.size(), 1u);
        EXPECT_EQ(p->buttons[0].caption, "计算");
        EXPECT_EQ(p->figure, "figures/g4_" + std::to_string(item) + ".svg");
        EXPECT_TRUE(std::filesystem::exists(std::string(TARNWICK_ASSETS_DIR) + "/" + p->figure)) << p->figure;
        // Five rows in the left column: every box stays above the calculate
        // button's row and clear of it.
        const Rect button = buttonPlace(*p, 0);
        for (const InputPlace& pl : inputPlaces(*p))
            EXPECT_LE(pl.box.y + pl.box.h, button.y) << item;
    }
}

TEST(ReducingBends, ParallelMouthBendLines)
{
    const Lines expected = {
        "所求的R=200",
        "所求的r=100",
        "所求的H4=1280.6249",
        "所求的θ=8.984876504334922",
        "所求的λ=128.659808946344",
        "所求的λ1=137.6446905733208",
        "所求的λ2=119.67492731936719",
        "所求的β1=30.16253201717778",
        "所求的β2=21.17766063548474",
        "所求的a1=214.48532",
        "所求的a2=231.3199",
        "所求的β=25.500104870715834",
        "所求的r1=215.69765",
        "所求的H5=83.566864",
        "所求的e=1364.1918",
        "所求的e1=102.88298",
        "所求的e2=733.53735",
        "所求的h1=319.37128",
        "所求的h3=290.31436",
        "所求的β3=25.8400860743994",
        "所求的El=1256.6371",
        "所求的m1=104.71976",
        "所求的f(0)=96.85646",
        "所求的f(1)=83.88016",
        "所求的f(2)=48.42823",
        "所求的f(3)=0",
        "所求的E2=628.31854",
        "所求的m2=52.35988",
        "所求的g(0)=48.42823",
        "所求的g(1)=41.94008",
        "所求的g(2)=24.214115",
        "所求的g(3)=0",
        "所求的R0=1381.1389",
        "所求的m3=112.939026",
        "所求的γ=56.22255",
        "所求的c(0)=193.71295",
        "所求的c(1)=182.45084",
        "所求的c(2)=150.56409",
        "所求的c(3)=104.16108",
        "所求的c(4)=54.12137",
        "所求的c(5)=14.930059",
        "所求的c(6)=0",
        "所求的d(0)=593.71295",
        "所求的d(1)=599.344",
        "所求的d(2)=615.2874",
        "所求的d(3)=638.4889",
        "所求的d(4)=663.5087",
        "所求的d(5)=683.10443",
        "所求的d(6)=690.56946"
    };
    EXPECT_EQ(run(5, {"400", "200", "300", "400", "300", "500", "12", "12", "12"}), expected);
}

TEST(ReducingBends, RightAngleBendLines)
{
    const Lines expected = {
        "所求的R=200",
        "所求的r=100",
        "所求的H4=1280.6249",
        "所求的θ=8.984876504334922",
        "所求的λ=128.659808946344",
        "所求的λ1=137.6446905733208",
        "所求的λ2=119.67492731936719",
        "所求的β1=30.16253201717778",
        "所求的β2=21.17766063548474",
        "所求的a1=214.48532",
        "所求的a2=231.3199",
        "所求的β=25.500104870715834",
        "所求的r1=215.69765",
        "所求的H5=83.566864",
        "所求的e=1364.1918",
        "所求的e1=102.88298",
        "所求的h1=319.37128",
        "所求的λx=141.3401917446185",
        "所求的λx1=132.3553101176417",
        "所求的λx2=150.3250733715953",
        "所求的Q1=14.837469236347488",
        "所求的Q2=23.822340618040535",
        "所求的b1=109.31325",
        "所求的b2=103.4494",
        "所求的q=19.205836248464475",
        "所求的e2=732.6962",
        "所求的h3=291.16965",
        "所求的El=1256.6371",
        "所求的m1=104.71976",
        "所求的f(0)=96.85646",
        "所求的f(1)=83.88016",
        "所求的f(2)=48.42823",
        "所求的f(3)=0",
        "所求的g(0)=48.42823",
        "所求的g(1)=41.94008",
        "所求的g(2)=24.214115",
        "所求的g(3)=0",
        "所求的E2=628.31854",
        "所求的m2=52.35988",
        "所求的R0=1381.1389",
        "所求的m3=112.939026",
        "所求的γ=56.22255",
        "所求的c(0)=193.71295",
        "所求的c(1)=182.45084",
        "所求的c(2)=150.56409",
        "所求的c(3)=104.16108",
        "所求的c(4)=54.12137",
        "所求的c(5)=14.930059",
        "所求的c(6)=0",
        "所求的d(0)=510.81848",
        "所求的d(1)=527.32355",
        "所求的d(2)=573.12854",
        "所求的d(3)=637.6373",
        "所求的d(4)=704.8123",
        "所求的d(5)=755.9764",
        "所求的d(6)=775.1744"
    };
    EXPECT_EQ(run(6, rightAngleTexts("400", "200", "300", "400", "300", "500", "12", "12", "12")), expected);
}

TEST(ReducingBends, DivisionPointsAndTheirZeroLines)
{
    struct Case {
        int item;
        Lines texts;
        const char* prefix;
        Lines points;
    };
    const std::vector<Case> cases = {
        // n1 = 28: f(7) lies 2.9e-6 below 90 and shows a number.
        {5, {"400", "200", "300", "400", "300", "500", "28", "10", "26"}, "所求的f(", {
            "所求的f(0)=96.85646",
            "所求的f(1)=94.42807",
            "所求的f(2)=87.264656",
            "所求的f(3)=75.72543",
            "所求的f(4)=60.38902",
            "所求的f(5)=42.02445",
            "所求的f(6)=21.552595",
            "所求的f(7)=4.8408056e-06"
         }},
        // n2 = 10: u = 0, 36, 72 and no zero line.
        {5, {"400", "200", "300", "400", "300", "500", "28", "10", "26"}, "所求的g(", {
            "所求的g(0)=48.42823",
            "所求的g(1)=39.179264",
            "所求的g(2)=14.965146"
         }},
        // n3 = 26: u at k = 13 lies 4.8e-6 above 180, so c(13) is a number.
        {5, {"400", "200", "300", "400", "300", "500", "28", "10", "26"}, "所求的c(", {
            "所求的c(0)=193.71295",
            "所求的c(1)=191.28828",
            "所求的c(2)=184.09743",
            "所求的c(3)=172.39502",
            "所求的c(4)=156.6214",
            "所求的c(5)=137.42201",
            "所求的c(6)=115.664856",
            "所求的c(7)=92.44623",
            "所求的c(8)=69.07226",
            "所求的c(9)=47.00459",
            "所求的c(10)=27.76259",
            "所求的c(11)=12.78476",
            "所求的c(12)=3.2658699",
            "所求的c(13)=-4.8116735e-06"
         }},
        {6, rightAngleTexts("600", "300", "200", "500", "250", "300", "16", "28", "12"), "所求的g(", {
            "所求的g(0)=42.314255",
            "所求的g(1)=41.253345",
            "所求的g(2)=38.123825",
            "所求的g(3)=33.082615",
            "所求的g(4)=26.382505",
            "所求的g(5)=18.359468",
            "所求的g(6)=9.415809",
            "所求的g(7)=2.1148312e-06"
         }},
        // n3 = 12: c(6) at 180 is a zero line; the d lines repeat k = 0 … 6,
        // all with numbers.
        {6, rightAngleTexts("600", "300", "200", "500", "250", "300", "16", "28", "12"), "所求的c(", {
            "所求的c(0)=169.25702",
            "所求的c(1)=159.35994",
            "所求的c(2)=131.37625",
            "所求的c(3)=90.75375",
            "所求的c(4)=47.08068",
            "所求的c(5)=12.971784",
            "所求的c(6)=0"
         }},
        {6, rightAngleTexts("600", "300", "200", "500", "250", "300", "16", "28", "12"), "所求的d(", {
            "所求的d(0)=408.2408",
            "所求的d(1)=433.44205",
            "所求的d(2)=499.9123",
            "所求的d(3)=586.4002",
            "所求的d(4)=669.6447",
            "所求的d(5)=729.4439",
            "所求的d(6)=751.2153"
         }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesStarting(run(c.item, c.texts), c.prefix), c.points) << c.item << " " << c.prefix;
}

// Page 6 reads its n3 from the foot of the left column.
TEST(ReducingBends, RightAngleBendTakesN3FromTheLeftColumn)
{
    const Lines lines = run(6, {"400", "200", "300", "400", "4", "300", "500", "12", "8"});
    EXPECT_EQ(linesStarting(lines, "所求的f(").size(), 4u);  // n1 = 12
    EXPECT_EQ(linesStarting(lines, "所求的g(").size(), 3u);  // n2 = 8
    EXPECT_EQ(linesStarting(lines, "所求的c(").size(), 3u);  // n3 = 4
    EXPECT_EQ(linesStarting(lines, "所求的d(").size(), 3u);
    EXPECT_EQ(valueOf(lines, "所求的m3="), 338.81708);
}

// With L = H2 the right-angle construction of the second joint meets the
// first joint's mirror: λx, λx1, λx2 are λ, λ2, λ1; Q1 = β2, Q2 = β1, q = β;
// and e2, h3 equal the parallel-mouth bend's.
TEST(ReducingBends, RightAngleBendWithEqualLegsMirrorsTheFirstJoint)
{
    const Lines right = run(6, rightAngleTexts("400", "200", "300", "400", "300", "400", "12", "12", "12"));
    const Lines parallel = run(5, {"400", "200", "300", "400", "300", "400", "12", "12", "12"});
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"所求的λx=", "所求的λ="}, {"所求的λx1=", "所求的λ2="}, {"所求的λx2=", "所求的λ1="},
        {"所求的Q1=", "所求的β2="}, {"所求的Q2=", "所求的β1="}, {"所求的q=", "所求的β="},
    };
    for (const auto& [x, y] : pairs)
        EXPECT_NEAR(valueOf(right, x), valueOf(right, y), 1e-9) << x;
    EXPECT_NEAR(valueOf(right, "所求的e2="), valueOf(parallel, "所求的e2="), 1e-3);
    EXPECT_NEAR(valueOf(right, "所求的h3="), valueOf(parallel, "所求的h3="), 1e-3);
    // b1, b2 are a2, a1 scaled by r / R.
    EXPECT_NEAR(valueOf(right, "所求的b1="), valueOf(right, "所求的a2=") / 2, 1e-3);
    EXPECT_NEAR(valueOf(right, "所求的b2="), valueOf(right, "所求的a1=") / 2, 1e-3);
    // The d lines still differ in the sign of the r1 term.
    EXPECT_NE(linesStarting(right, "所求的d("), linesStarting(parallel, "所求的d("));
}

TEST(ReducingBends, EqualDiametersAndZeroDivisions)
{
    // D = d: the apex lies at infinity, θ = 0 and λ1 = λ2 = λ.
    const Lines equal = run(5, {"400", "400", "300", "400", "300", "500", "12", "12", "12"});
    EXPECT_EQ(equal[2], "所求的H4=inf");
    EXPECT_EQ(equal[3], "所求的θ=0");
    EXPECT_EQ(equal[5].substr(equal[5].find('=')), equal[4].substr(equal[4].find('=')));
    EXPECT_EQ(equal[6].substr(equal[6].find('=')), equal[4].substr(equal[4].find('=')));
    EXPECT_EQ(valueOf(equal, "所求的R0="), INFINITY);
    EXPECT_EQ(linesStarting(equal, "所求的c(0)="), Lines{"所求的c(0)=nan"});
    EXPECT_EQ(linesStarting(equal, "所求的c(6)"), Lines{"所求的c(6)=0"});

    // n = 0: one pass per loop, at u = ∞·0 (a NaN: within the 90 and 180
    // tests). Negative n: no point lines.
    const Lines zero = run(5, {"400", "200", "300", "400", "300", "500", "0", "0", "0"});
    EXPECT_EQ(linesStarting(zero, "所求的f("), Lines{"所求的f(0)=0"});
    EXPECT_EQ(linesStarting(zero, "所求的g("), Lines{"所求的g(0)=0"});
    EXPECT_EQ(linesStarting(zero, "所求的c("), Lines{"所求的c(0)=0"});
    EXPECT_EQ(linesStarting(zero, "所求的d("), Lines{"所求的d(0)=nan"});
    EXPECT_EQ(valueOf(zero, "所求的m1="), INFINITY);
    const Lines negative = run(6, rightAngleTexts("400", "200", "300", "400", "300", "500", "-12", "-12", "-12"));
    EXPECT_EQ(negative.size(), 34u);  // every named line
    EXPECT_TRUE(linesStarting(negative, "所求的d(").empty());
    EXPECT_EQ(negative.back(), "所求的γ=56.22255");
}
