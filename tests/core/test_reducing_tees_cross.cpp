// Reducing oblique/offset tee (group 4 page 15, two calculations) and reducing
// offset cross (page 16). Expected lines were worked out separately from the
// formulas, with every stored value rounded to 4 bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numeric.h"
#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

constexpr int GROUP = 4;
constexpr int TEE = 15;
constexpr int CROSS = 16;
constexpr int GENERAL = 0;      // "普通型计算"
constexpr int RIGHT_ANGLE = 1;  // "角度θ=90度角计算"

const WindowPages run{ShapeGroup::CylinderConeBendBranch};

// Tee boxes: D, L, d, H | θ, e, L1, n.   Cross boxes: D, d, L, L1 | H, H1, e, n.
// Tee, "普通型计算": D 20, d 10, θ 60°, e 2, n 12; α and b end in ")=0" at u = 270°.
const std::vector<std::string> kTeeOrdinary = {
    "所求的R=10", "所求的r=5", "所求的a0=17.457603226572846", "所求的E=62.831852", "所求的A=12.6610365",
    "所求的E1=31.415926", "所求的m=2.6179938", "所求的α(0)=28.994562838883052", "所求的α(1)=44.20128576215033",
    "所求的α(2)=56.730349134453455", "所求的α(3)=61.88460795777833", "所求的α(4)=56.730349134453455",
    "所求的α(5)=44.20128576215033", "所求的α(6)=28.994562838883052", "所求的α(7)=14.591619992260439",
    "所求的α(8)=3.9830961047062425", "所求的α(9)=0", "所求的α(10)=3.9830961047062425",
    "所求的α(11)=14.591619992260439", "所求的α(12)=28.994562838883052", "所求的a(0)=-0.11664874",
    "所求的a(1)=0.15590256", "所求的a(2)=1.5827559", "所求的a(3)=4.1231055", "所求的a(4)=7.3562584",
    "所求的a(5)=10.155903", "所求的a(6)=11.430356", "所求的a(7)=10.766281", "所求的a(8)=8.50133",
    "所求的a(9)=5.5075703", "所求的a(10)=2.7278278", "所求的a(11)=0.766281", "所求的a(12)=-0.11664874",
    "所求的b(0)=5.060505939227304", "所求的b(1)=7.714579993213071", "所求的b(2)=9.901313721152992",
    "所求的b(3)=10.800901715061805", "所求的b(4)=9.901313721152992", "所求的b(5)=7.714579993213071",
    "所求的b(6)=5.060505939227304", "所求的b(7)=2.546718207825496", "所求的b(8)=0.6951814028596748",
    "所求的b(9)=0", "所求的b(10)=0.6951814028596748", "所求的b(11)=2.546718207825496",
    "所求的b(12)=5.060505939227304", "所求的f(0)=8.426957", "所求的f(1)=7.8118057", "所求的f(2)=7.4956393",
    "所求的f(3)=8.246211", "所求的f(4)=10.38239", "所求的f(5)=12.811807", "所求的f(6)=14.200459",
    "所求的f(7)=14.032563", "所求的f(8)=12.672534", "所求的f(9)=11.0151415", "所求的f(10)=9.785783",
    "所求的f(11)=9.032562", "所求的f(12)=8.426957",
};

// Tee, "角度θ=90度角计算": D 20, d 10, e 0, n 12; a also ends in ")=0" at u = 90°.
const std::vector<std::string> kTeeRightAngleCentred = {
    "所求的R=10", "所求的r=5", "所求的a0=30.000000835683515", "所求的E=62.831852", "所求的A=10.471975",
    "所求的E1=31.415926", "所求的m=2.6179938", "所求的α(0)=30.000000835683515", "所求的α(1)=44.47751227257188",
    "所求的α(2)=55.65890760460669", "所求的α(3)=60.00000167136703", "所求的α(4)=55.65890760460669",
    "所求的α(5)=44.47751227257188", "所求的α(6)=30.000000835683515", "所求的α(7)=15.522489398795157",
    "所求的α(8)=4.341094493647169", "所求的α(9)=0", "所求的α(10)=4.341094493647169",
    "所求的α(11)=15.522489398795157", "所求的α(12)=30.000000835683515", "所求的a(0)=-5",
    "所求的a(1)=-4.3301272", "所求的a(2)=-2.5", "所求的a(3)=0", "所求的a(4)=2.5", "所求的a(5)=4.3301272",
    "所求的a(6)=5", "所求的a(7)=4.3301272", "所求的a(8)=2.5", "所求的a(9)=0", "所求的a(10)=-2.5",
    "所求的a(11)=-4.3301272", "所求的a(12)=-5", "所求的b(0)=5.235988013161934", "所求的b(1)=7.762790029697339",
    "所求的b(2)=9.71431167940916", "所求的b(3)=10.471976026323867", "所求的b(4)=9.71431167940916",
    "所求的b(5)=7.762790029697339", "所求的b(6)=5.235988013161934", "所求的b(7)=2.7091855697397063",
    "所求的b(8)=0.7576639200278844", "所求的b(9)=0", "所求的b(10)=0.7576639200278844",
    "所求的b(11)=2.7091855697397063", "所求的b(12)=5.235988013161934", "所求的f(0)=10", "所求的f(1)=9.682458",
    "所求的f(2)=9.013878", "所求的f(3)=8.660254", "所求的f(4)=9.013878", "所求的f(5)=9.682458", "所求的f(6)=10",
    "所求的f(7)=9.682458", "所求的f(8)=9.013878", "所求的f(9)=8.6602545", "所求的f(10)=9.013878",
    "所求的f(11)=9.682458", "所求的f(12)=10",
};

// n = 0: s = inf, the one point has u = inf·0 = NaN, which lies within 1e-7 of 270°.
const std::vector<std::string> kTeeNoDivisionsGeneral = {
    "所求的R=10", "所求的r=5", "所求的a0=17.457603226572846", "所求的E=62.831852", "所求的A=12.6610365",
    "所求的E1=31.415926", "所求的m=inf", "所求的α(0)=0", "所求的a(0)=nan", "所求的b(0)=0", "所求的f(0)=nan",
};

const std::vector<std::string> kTeeNoDivisionsRightAngle = {
    "所求的R=10", "所求的r=5", "所求的a0=17.457603226572846", "所求的E=62.831852", "所求的A=12.6610365",
    "所求的E1=31.415926", "所求的m=inf", "所求的α(0)=0", "所求的a(0)=0", "所求的b(0)=0", "所求的f(0)=10",
};

// Cross: D 10, d 4, e 5 = R, n 16: four points below u = 90°.
const std::vector<std::string> kCrossAxisOnSide = {
    "所求的R=5", "所求的r=2", "所求的E=31.415926", "所求的E1=12.566371", "所求的m=0.7853982", "所求的f(0)=4",
    "所求的f(1)=3.8811567", "所求的f(2)=3.4845567", "所求的f(3)=2.6585488", "所求的a0=90.00000250705055",
    "所求的F=6.2831855", "所求的φ(0)=53.130101781323475", "所求的φ(1)=50.91680288637968",
    "所求的φ(2)=44.179722854939975", "所求的φ(3)=32.121051195694484", "所求的a(0)=4.636476",
    "所求的a(1)=4.4433293", "所求的a(2)=3.8554082", "所求的a(3)=2.8030906", "所求的b(0)=0",
    "所求的b(1)=0.76536685", "所求的b(2)=1.4142135", "所求的b(3)=1.847759", "所求的be=2",
};

// Cross with e 0: (e − R)/r = −2.5 lies outside arcCos's range, so a0 = F = be = 0.
const std::vector<std::string> kCrossInsideOutline = {
    "所求的R=5", "所求的r=2", "所求的E=31.415926", "所求的E1=12.566371", "所求的m=1.5707964", "所求的f(0)=4.582576",
    "所求的f(1)=4.7958317", "所求的a0=0", "所求的F=0", "所求的φ(0)=66.42182749146662",
    "所求的φ(1)=73.57006442038532", "所求的a(0)=5.796398", "所求的a(1)=6.4201994", "所求的b(0)=0",
    "所求的b(1)=1.4142135", "所求的be=0",
};

std::vector<std::string> fixedZeroLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> z;
    for (const std::string& l : lines)
        if (l.size() >= 3 && l.compare(l.size() - 3, 3, ")=0") == 0)
            z.push_back(l);
    return z;
}

}  // namespace

TEST(ReducingTeesAndCross, GoldenLines)
{
    expectGolden(run,
                 {
                     {"tee, general", TEE, {"20", "100", "10", "50", "60", "2", "80", "12"}, kTeeOrdinary},
                     {"tee, general, n = 0", TEE, {"20", "100", "10", "50", "60", "2", "80", "0"},
                      kTeeNoDivisionsGeneral},
                     {"cross, axis on the side line", CROSS, {"10", "4", "1", "1", "1", "1", "5", "16"},
                      kCrossAxisOnSide},
                     {"cross, inside the outline", CROSS, {"10", "4", "1", "1", "1", "1", "0", "8"},
                      kCrossInsideOutline},
                 },
                 GENERAL);
    expectGolden(run,
                 {
                     {"tee, right angle, centred", TEE, {"20", "100", "10", "50", "60", "0", "80", "12"},
                      kTeeRightAngleCentred},
                     {"tee, right angle, n = 0", TEE, {"20", "100", "10", "50", "60", "2", "80", "0"},
                      kTeeNoDivisionsRightAngle},
                 },
                 RIGHT_ANGLE);
}

// The hole's angles and heights follow from the end view alone: with the
// branch centred (e = 0) and d = D/2, the hole's edge lies 30° from the top,
// the hole spans 60°, the side generator is 60° from its edge, and the cut of
// the right-angled branch is the height √(R² − x²) of the main pipe.
TEST(ReducingTeesAndCross, TeeHoleFollowsTheEndView)
{
    const auto lines = run(TEE, {"20", "", "10", "", "90", "0", "", "12"}, RIGHT_ANGLE);
    EXPECT_NEAR(valueOf(lines, "所求的a0="), 30, 1e-5);
    EXPECT_NEAR(valueOf(lines, "所求的α(3)="), 60, 1e-5);      // u = 90°, far edge
    EXPECT_NEAR(valueOf(lines, "所求的α(6)="), 30, 1e-5);      // u = 180°, below the axis
    EXPECT_NEAR(valueOf(lines, "所求的A="), 10 * std::acos(-1.0) / 3, 1e-5);
    EXPECT_NEAR(valueOf(lines, "所求的b(3)="), 10 * std::acos(-1.0) / 3, 1e-5);  // R·60°
    EXPECT_NEAR(valueOf(lines, "所求的f(0)="), 10, 1e-5);
    EXPECT_NEAR(valueOf(lines, "所求的f(3)="), std::sqrt(75.0), 1e-5);

    // Offset branch: the hole's near edge is at x = e − r, so a0 = arcsin((r − e)/R).
    const auto offset = run(TEE, {"20", "", "10", "", "60", "2", "", "12"}, GENERAL);
    EXPECT_NEAR(valueOf(offset, "所求的a0="), std::asin(0.3) * 180 / std::acos(-1.0), 1e-5);
    // Far edge u = 90°: x = r + e = 7, so α = arcsin(0.7) + a0.
    EXPECT_NEAR(valueOf(offset, "所求的α(3)="), (std::asin(0.7) + std::asin(0.3)) * 180 / std::acos(-1.0), 1e-5);
}

// The cross with the vertical axis on the side line (e = R), R = 5, r = 2:
// the nearest point is 3 from the axis, so it meets the pipe 4 above the axis
// plane, 53.13° above the side generator.
TEST(ReducingTeesAndCross, CrossOrdinatesFollowTheEndView)
{
    const auto lines = run(CROSS, {"10", "4", "", "", "", "", "5", "16"});
    EXPECT_EQ(valueOf(lines, "所求的f(0)="), 4);
    EXPECT_NEAR(valueOf(lines, "所求的φ(0)="), std::atan2(4.0, 3.0) * 180 / std::acos(-1.0), 1e-5);
    EXPECT_NEAR(valueOf(lines, "所求的a(0)="), 5 * std::atan2(4.0, 3.0), 1e-5);
    // u = 45°: y = 5 − 2·cos 45°.
    const double y = 5 - 2 * std::cos(std::acos(-1.0) / 4);
    EXPECT_NEAR(valueOf(lines, "所求的f(2)="), std::sqrt(25 - y * y), 1e-5);
    EXPECT_NEAR(valueOf(lines, "所求的a0="), 90, 1e-5);  // the side line at u = 90°
    EXPECT_NEAR(valueOf(lines, "所求的F="), 2 * std::acos(-1.0), 1e-5);
    EXPECT_EQ(valueOf(lines, "所求的be="), 2);
}

// Point counts and the fixed ")=0" endings: the test is on u = s·k with s a
// stored 4-byte real, so n = 28 and n = 52 miss 90° and 270°.
TEST(ReducingTeesAndCross, TeePointCountsAndFixedZeros)
{
    struct Case {
        int button;
        const char* n;
        int perLoop;
        std::vector<std::string> zeros;
    };
    const Case cases[] = {
        {GENERAL, "12", 13, {"所求的α(9)=0", "所求的b(9)=0"}},
        {RIGHT_ANGLE, "12", 13, {"所求的α(9)=0", "所求的a(3)=0", "所求的a(9)=0", "所求的b(9)=0"}},
        {RIGHT_ANGLE, "24", 25, {"所求的α(18)=0", "所求的a(6)=0", "所求的a(18)=0", "所求的b(18)=0"}},
        {GENERAL, "10", 11, {}},
        {RIGHT_ANGLE, "10", 11, {}},
        {GENERAL, "28", 29, {}},
        {RIGHT_ANGLE, "28", 29, {}},
        {RIGHT_ANGLE, "52", 53, {}},
        {GENERAL, "12.5", 13, {}},  // trunc(13.5) points; s = 28.8 meets neither 90° nor 270°
        {GENERAL, "-4", 0, {}},
        {RIGHT_ANGLE, "-1", 0, {}},
    };
    for (const Case& c : cases) {
        const auto lines = run(TEE, {"20", "100", "10", "50", "60", "2", "80", c.n}, c.button);
        const std::string what = std::string("n = ") + c.n + " button " + std::to_string(c.button);
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(7 + 4 * c.perLoop)) << what;
        for (const char* p : {"所求的α(", "所求的a(", "所求的b(", "所求的f("})
            EXPECT_EQ(linesStarting(lines, p).size(), static_cast<std::size_t>(c.perLoop)) << what << " " << p;
        EXPECT_EQ(fixedZeroLines(lines), c.zeros) << what;
    }
    // n = 28: u = s·21 = 269.9999914…, so α(21) and b(21) show their values.
    const auto n28 = run(TEE, {"20", "100", "10", "50", "60", "2", "80", "28"}, GENERAL);
    EXPECT_EQ(n28[7 + 21], "所求的α(21)=1.023521198185741e-07");
    EXPECT_EQ(n28[7 + 29 + 29 + 21], "所求的b(21)=1.786381436888749e-08");
}

// With θ = 90° the general calculation divides by cos θ of the stored
// rad(90) (about −4.4e-8): a stays close, f loses its accuracy.
TEST(ReducingTeesAndCross, GeneralTeeAtRightAngleKeepsItsArithmetic)
{
    const auto lines = run(TEE, {"20", "100", "10", "50", "90", "2", "80", "12"}, GENERAL);
    ASSERT_EQ(lines.size(), 59u);
    EXPECT_EQ(lines[7 + 13 + 0], "所求的a(0)=-5.0000005");
    EXPECT_EQ(lines[7 + 13 + 3], "所求的a(3)=-3.1238625e-07");
    EXPECT_EQ(lines[7 + 39 + 0], "所求的f(0)=10.908762");
}

// Boxes the formulas leave alone change nothing; the right-angle calculation
// reads θ but no line depends on it.
TEST(ReducingTeesAndCross, UnusedBoxesChangeNothing)
{
    const std::vector<std::string> tee = {"20", "100", "10", "50", "60", "2", "80", "12"};
    EXPECT_EQ(run(TEE, {"20", "x", "10", "-7", "60", "2", "1e39", "12"}, GENERAL), run(TEE, tee, GENERAL));
    EXPECT_EQ(run(TEE, {"20", "100", "10", "50", "0", "2", "80", "12"}, RIGHT_ANGLE), run(TEE, tee, RIGHT_ANGLE));
    EXPECT_EQ(run(TEE, {"20", "100", "10", "50", "nan", "2", "80", "12"}, RIGHT_ANGLE), run(TEE, tee, RIGHT_ANGLE));
    EXPECT_EQ(run(CROSS, {"10", "4", "", "abc", "1e30", "-1", "5", "16"}),
              run(CROSS, {"10", "4", "1", "1", "1", "1", "5", "16"}));
}

// Every point loop of the cross runs trunc(n/4) points, below u = 90°.
TEST(ReducingTeesAndCross, CrossPointCounts)
{
    struct Case {
        const char* n;
        int perLoop;
    };
    for (const Case& c : {Case{"16", 4}, Case{"10", 2}, Case{"4", 1}, Case{"3", 0}, Case{"0", 0}, Case{"-8", 0}}) {
        const auto lines = run(CROSS, {"10", "4", "1", "1", "1", "1", "5", c.n});
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(8 + 4 * c.perLoop)) << "n = " << c.n;
        for (const char* p : {"所求的f(", "所求的φ(", "所求的a(", "所求的b("})
            EXPECT_EQ(linesStarting(lines, p).size(), static_cast<std::size_t>(c.perLoop)) << "n = " << c.n << " " << p;
        EXPECT_EQ(lines.back(), "所求的be=2") << "n = " << c.n;
    }
}

// The tee's two calculate buttons sit side by side on the button row; the
// cross keeps the window's usual button.
TEST(ReducingTeesAndCross, ButtonPlaces)
{
    const PageRegistry& reg = PageRegistry::instance();
    const PageDescriptor* tee = reg.find(GROUP, TEE);
    ASSERT_NE(tee, nullptr);
    ASSERT_EQ(tee->buttons.size(), 2u);
    EXPECT_EQ(buttonPlace(*tee, 0), (Rect{24, 216, 72, 24}));
    EXPECT_EQ(buttonPlace(*tee, 1), (Rect{104, 216, 120, 24}));
    const PageDescriptor* cross = reg.find(GROUP, CROSS);
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(buttonPlace(*cross, 0), windowLayout(ShapeGroup::CylinderConeBendBranch).calcButton);
}
