// Golden lines of the single-section cylinder pages (group 0, pages 0-2).
// The expected values were worked out separately from the formulas, with
// 4-byte storage emulated at every stored result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registry.h"

using namespace tw;

namespace {

struct GoldenCase {
    const char* what;
    int item;
    std::vector<std::string> inputs;
    std::vector<std::string> lines;
};

const std::vector<GoldenCase> kCases = {
    {"ordinary member, n = 12: f(3) shows 0, f(4)..f(6) = r1·(0.5, 0.866, 1)", 0,
     {"200", "300", "45", "10", "12"},
     {"所求的L=596.9026",
      "所求的r=90",
      "所求的r1=100",
      "所求的f(0)=90",
      "所求的f(1)=77.94228",
      "所求的f(2)=45",
      "所求的f(3)=0",
      "所求的f(4)=50",
      "所求的f(5)=86.60254",
      "所求的f(6)=100"}},
    {"n = 9: five points (0, 40, 80, 120, 160), none of them 0", 0,
     {"200", "300", "45", "10", "9"},
     {"所求的L=596.9026",
      "所求的r=90",
      "所求的r1=100",
      "所求的f(0)=90",
      "所求的f(1)=68.944",
      "所求的f(2)=15.628336",
      "所求的f(3)=50",
      "所求的f(4)=93.96926"}},
    {"t = 0: r equals r1", 0,
     {"200", "", "30", "0", "12"},
     {"所求的L=628.31854",
      "所求的r=173.20508",
      "所求的r1=173.20508",
      "所求的f(0)=173.20508",
      "所求的f(1)=150",
      "所求的f(2)=86.60254",
      "所求的f(3)=0",
      "所求的f(4)=86.60254",
      "所求的f(5)=150",
      "所求的f(6)=173.20508"}},
    {"n = 28: k = 7 lies 2.9e-6 below 90 and prints r·cos u, not 0", 0,
     {"200", "", "60", "10", "28"},
     {"所求的L=596.9026",
      "所求的r=51.961525",
      "所求的r1=57.735027",
      "所求的f(0)=51.961525",
      "所求的f(1)=50.65874",
      "所求的f(2)=46.815716",
      "所求的f(3)=40.625156",
      "所求的f(4)=32.397484",
      "所求的f(5)=22.545263",
      "所求的f(6)=11.56253",
      "所求的f(7)=2.5969937e-06",
      "所求的f(8)=12.847249",
      "所求的f(9)=25.050285",
      "所求的f(10)=35.997196",
      "所求的f(11)=45.13906",
      "所求的f(12)=52.01746",
      "所求的f(13)=56.287487",
      "所求的f(14)=57.735027"}},
    {"n = 52: k = 13 lies above 90 (prints -r1·cos u); k = 26 lies above 180 and gets no line", 0,
     {"200", "", "60", "10", "52"},
     {"所求的L=596.9026",
      "所求的r=51.961525",
      "所求的r1=57.735027",
      "所求的f(0)=51.961525",
      "所求的f(1)=51.58267",
      "所求的f(2)=50.45162",
      "所求的f(3)=48.58487",
      "所求的f(4)=46.009644",
      "所求的f(5)=42.763496",
      "所求的f(6)=38.89376",
      "所求的f(7)=34.456863",
      "所求的f(8)=29.51751",
      "所求的f(9)=24.147724",
      "所求的f(10)=18.42581",
      "所求的f(11)=12.435205",
      "所求的f(12)=6.2632675",
      "所求的f(13)=2.3998716e-06",
      "所求的f(14)=6.9591913",
      "所求的f(15)=13.816899",
      "所求的f(16)=20.473125",
      "所求的f(17)=26.830809",
      "所求的f(18)=32.797237",
      "所求的f(19)=38.285408",
      "所求的f(20)=43.21529",
      "所求的f(21)=47.515",
      "所求的f(22)=51.12183",
      "所求的f(23)=53.98319",
      "所求的f(24)=56.057354",
      "所求的f(25)=57.314075"}},
    {"n = 0: one pass at the NaN angle, which lies within the 90° test", 0,
     {"200", "", "45", "10", "0"},
     {"所求的L=596.9026",
      "所求的r=90",
      "所求的r1=100",
      "所求的f(0)=0"}},
    {"negative n: no point lines", 0,
     {"200", "", "45", "10", "-4"},
     {"所求的L=596.9026",
      "所求的r=90",
      "所求的r1=100"}},
    {"ordinary member, n = 12: three chords, L = 4 Σ, f(3) as the fixed ')=0'", 1,
     {"300", "200", "45", "", "12"},
     {"所求的l(0)=53.887447",
      "所求的l(1)=65.98617",
      "所求的l(2)=76.18722",
      "所求的L=784.2432861328125",
      "所求的f(0)=150",
      "所求的f(1)=129.90381",
      "所求的f(2)=75",
      "所求的f(3)=0"}},
    {"n = 10: two chords of 36°, three f lines and no ')=0'", 1,
     {"300", "200", "60", "", "10"},
     {"所求的l(0)=65.38801",
      "所求的l(1)=83.334625",
      "所求的L=594.8905029296875",
      "所求的f(0)=86.60254",
      "所求的f(1)=70.06293",
      "所求的f(2)=26.761658"}},
    {"n = 28: k = 7 misses 90 and prints its f value", 1,
     {"300", "200", "60", "", "28"},
     {"所求的l(0)=22.567661",
      "所求的l(1)=23.870817",
      "所求的l(2)=26.055002",
      "所求的l(3)=28.545452",
      "所求的l(4)=30.83541",
      "所求的l(5)=32.555637",
      "所求的l(6)=33.47217",
      "所求的L=791.6085205078125",
      "所求的f(0)=86.60254",
      "所求的f(1)=84.43124",
      "所求的f(2)=78.02619",
      "所求的f(3)=67.708595",
      "所求的f(4)=53.9958",
      "所求的f(5)=37.575436",
      "所求的f(6)=19.270882",
      "所求的f(7)=4.328323e-06"}},
    {"negative n: no points, L from Σ = 0", 1,
     {"300", "200", "60", "", "-8"},
     {"所求的L=0"}},
    {"d1 = d2: chords of a circle, L close to π·d1", 1,
     {"200", "200", "45", "", "12"},
     {"所求的l(0)=51.76381",
      "所求的l(1)=51.76381",
      "所求的l(2)=51.76381",
      "所求的L=621.1657104492188",
      "所求的f(0)=100",
      "所求的f(1)=86.60254",
      "所求的f(2)=50",
      "所求的f(3)=0"}},
    {"ordinary member, n = 12: f(0) = 0 … f(6) = D·cos φ, then A, L and l(1)..l(6)", 2,
     {"200", "300", "60", "12"},
     {"所求的f(0)=0",
      "所求的f(1)=6.69873",
      "所求的f(2)=25",
      "所求的f(3)=50",
      "所求的f(4)=75",
      "所求的f(5)=93.30127",
      "所求的f(6)=100",
      "所求的A=52.35988",
      "所求的L=346.41016",
      "所求的l(1)=51.929604",
      "所求的l(2)=49.057316",
      "所求的l(3)=46.006054",
      "所求的l(4)=46.006054",
      "所求的l(5)=49.057316",
      "所求的l(6)=51.929604"}},
    {"φ = 90: tiny f values, every l equal to A", 2,
     {"200", "300", "90", "12"},
     {"所求的f(0)=0",
      "所求的f(1)=6.015003e-10",
      "所求的f(2)=2.2448297e-09",
      "所求的f(3)=4.4896593e-09",
      "所求的f(4)=6.734489e-09",
      "所求的f(5)=8.377818e-09",
      "所求的f(6)=8.979319e-09",
      "所求的A=52.35988",
      "所求的L=300",
      "所求的l(1)=52.35988",
      "所求的l(2)=52.35988",
      "所求的l(3)=52.35988",
      "所求的l(4)=52.35988",
      "所求的l(5)=52.35988",
      "所求的l(6)=52.35988"}},
    {"n = 0: one f line at the NaN angle, A infinite, no l lines", 2,
     {"200", "300", "60", "0"},
     {"所求的f(0)=nan",
      "所求的A=inf",
      "所求的L=346.41016"}},
};

}  // namespace

TEST(SingleSectionCylinders, GoldenLines)
{
    const PageRegistry& reg = PageRegistry::instance();
    for (const GoldenCase& c : kCases)
        EXPECT_EQ(reg.run(0, c.item, 0, c.inputs), c.lines) << "page " << c.item << ": " << c.what;
}

TEST(SingleSectionCylinders, UnusedHeightMayBeAnything)
{
    const PageRegistry& reg = PageRegistry::instance();
    EXPECT_EQ(reg.run(0, 0, 0, {"200", "", "45", "10", "12"}), reg.run(0, 0, 0, {"200", "abc", "45", "10", "12"}));
    EXPECT_EQ(reg.run(0, 1, 0, {"300", "200", "45", "", "12"}), reg.run(0, 1, 0, {"300", "200", "45", "1e39", "12"}));
}

TEST(SingleSectionCylinders, FractionalAndFullWidthInput)
{
    const PageRegistry& reg = PageRegistry::instance();
    // n is not truncated here: 12.5 gives s = 28.8 and trunc(12.5/2 + 1) = 7 points.
    const auto lines = reg.run(0, 0, 0, {"200", "", "45", "10", "12.5"});
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[4], "所求的f(1)=" + numberText(Real(Real(90) * std::cos(rad(Real(360 / 12.5) * 1.0)))));
    // Full-width digits read as their ASCII forms.
    EXPECT_EQ(reg.run(0, 0, 0, {"２００", "", "４５", "１０", "１２"}), reg.run(0, 0, 0, {"200", "", "45", "10", "12"}));
}

TEST(SingleSectionCylinders, PageDescriptors)
{
    const PageRegistry& reg = PageRegistry::instance();
    const PageDescriptor& p0 = *reg.find(0, 0);
    ASSERT_EQ(p0.inputs.size(), 5u);
    EXPECT_EQ(p0.inputs[0].label, "直径D");
    EXPECT_EQ(p0.inputs[2].label, "角度φ");
    EXPECT_EQ(p0.inputs[4].label, "等分数n");
    EXPECT_EQ(p0.inputs[4].column, 1);
    EXPECT_EQ(reg.find(0, 1)->inputs[1].label, "短轴d2");
    EXPECT_EQ(reg.find(0, 2)->inputs.size(), 4u);
    EXPECT_EQ(reg.find(0, 2)->inputs[3].column, 0);
    for (int item = 0; item < 3; ++item) {
        ASSERT_EQ(reg.find(0, item)->buttons.size(), 1u);
        EXPECT_EQ(reg.find(0, item)->buttons[0].caption, "计算");
    }
}
