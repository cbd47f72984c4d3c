/*
 * Checks the number handling that the printed digits rest on: inverse trigonometry with a short π
 * literal, 4-byte storage with 8-byte arithmetic, truncation and loop counts, and conversion
 * between text and numbers. Together the tests follow a value from box text through Real and the
 * counted loops to a finished result line. Exact equality is used where the last digit matters,
 * with a tolerance for a few trigonometric results. The tests share one piece of state, the global
 * loopTally, which has to be cleared before a count is checked.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calculation.h"
#include "numeric.h"

using namespace tw;

TEST(SharedMath, ArcSinArcCosValues)
{
    EXPECT_DOUBLE_EQ(arcSin(0.5), 0.5235987755982989);
    EXPECT_DOUBLE_EQ(arcCos(0.5), 1.047197551151701);
    EXPECT_EQ(arcSin(1), 1.5707963267948966);
    EXPECT_EQ(arcSin(-1), -1.5707963267948966);
    // arcCos is the literal 1.57079632675 minus arcSin. At 1 the two values differ by about
    // 4.5e-11, so the result is slightly negative; std::acos would give exactly 0, which the next
    // check rules out.
    EXPECT_DOUBLE_EQ(arcCos(1), 1.57079632675 - 1.5707963267948966);
    EXPECT_NE(arcCos(1), 0.0);
    EXPECT_DOUBLE_EQ(arcCos(-1), 3.1415926535448966);
    EXPECT_EQ(arcCos(0), 1.57079632675);
}

TEST(SharedMath, ArcSinArcCosOutsideRangeGiveZero)
{
    // std::asin gives nan beyond ±1. Here such input gives 0, so a ratio that rounding has pushed
    // just past 1 does not turn later results into nan.
    EXPECT_EQ(arcSin(1.0000002), 0.0);
    EXPECT_EQ(arcSin(-1.0000002), 0.0);
    // arcCos needs a range check of its own: subtracting the 0 that arcSin returns here would give
    // 1.57079632675.
    EXPECT_EQ(arcCos(-1.0000002), 0.0);
    EXPECT_EQ(arcCos(1.0000002), 0.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(arcSin(nan), 0.0);
    EXPECT_EQ(arcCos(nan), 0.0);
    EXPECT_EQ(arcSin(std::numeric_limits<double>::infinity()), 0.0);
}

TEST(SharedMath, PiLiteralAndRad)
{
    EXPECT_EQ(PI, 3.1415926535);
    EXPECT_EQ(rad(90), 1.57079632675);
    // The literal is about 9e-11 short of π, so the cosine of 90 degrees is 4.5e-11, far above the
    // 6e-17 of a full-precision π. Terms that would vanish in exact geometry can therefore show up
    // as small numbers.
    EXPECT_NEAR(std::cos(rad(90)), 4.5e-11, 1e-12);
    EXPECT_EQ(FIVE_PI_24, 0.6544984694791667);
    EXPECT_EQ(PI_12, 0.26179938779166667);
    EXPECT_EQ(ELEVEN_PI_12, 2.8797932657083334);
    EXPECT_EQ(PI_3, 1.0471975511666667);
    EXPECT_EQ(deg(PI), 180.0);
    EXPECT_EQ(sq(3.0), 9.0);
}

TEST(Numbers, RealStoresFourBytesAndComputesInDouble)
{
    const Real a = 0.1;
    EXPECT_EQ(a.stored(), 0.1f);
    EXPECT_EQ(static_cast<double>(a), static_cast<double>(0.1f));
    // A product of two stored reals is taken in double precision.
    const Real b = 3.0f;
    const double p = a * b;
    EXPECT_EQ(p, static_cast<double>(0.1f) * 3.0);
    // In double the product is about 0.3000000045, while a 4-byte product rounds to about
    // 0.3000000119.
    EXPECT_NE(p, static_cast<double>(0.1f * 3.0f));
    // Assignment rounds once.
    const Real c = a * b;
    EXPECT_EQ(c.stored(), static_cast<float>(static_cast<double>(0.1f) * 3.0));
    // Beyond the 4-byte range the stored value is infinite.
    EXPECT_TRUE(std::isinf(Real(1e39).stored()));
}

TEST(Numbers, Trunc)
{
    EXPECT_EQ(trunc32(2.9), 2);
    EXPECT_EQ(trunc32(-2.9), -2);
    EXPECT_EQ(trunc32(-0.0), 0);
    EXPECT_EQ(trunc32(std::numeric_limits<double>::quiet_NaN()), 0);
    // Casting nan, infinity or a value outside the 64-bit range to an integer is undefined in C++,
    // so such input has to be caught before the cast.
    EXPECT_EQ(trunc32(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(trunc32(-std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(trunc32(9.3e18), 0);  // >= 2^63
    EXPECT_EQ(trunc32(-9.3e18), 0);
    // Low 32 bits of the 64-bit value.
    EXPECT_EQ(trunc32(4294967296.0 + 5), 5);
    // 2^31 sets only the top bit of the low 32, which reads as the most negative int. It is
    // written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(trunc32(2147483648.0), -2147483647 - 1);
    // 1e10 - 2·2^32 = 1410065408.
    EXPECT_EQ(trunc32(1e10), static_cast<std::int32_t>(1410065408));
}

TEST(Numbers, PassCounts)
{
    auto quarterPlusOne = [](double n) { return passes(n / 4 + 1); };
    // n = 6 gives trunc(2.5) = 2, n = 0 gives 1, and n = -8 gives -1, which counts as no pass.
    EXPECT_EQ(quarterPlusOne(6), 2);
    EXPECT_EQ(quarterPlusOne(0), 1);
    EXPECT_EQ(quarterPlusOne(-8), 0);
    EXPECT_EQ(passes(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(passes(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(passes(0.99), 0);
    // The cap is 10,000 passes, whatever the constant says.
    EXPECT_EQ(passes(1e6), 10000);
    EXPECT_EQ(passes(10001), 10000);
    EXPECT_EQ(passes(9999.9), 9999);
}

TEST(Numbers, CountedLoopsRunTheirPassesAndTallyThem)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double count;
        long passes;
    };
    // The count is truncated, wrapped to 32 bits and then capped: 1e9 fits and is capped at 10000,
    // while 2^32 + 5 wraps to 5 and runs five passes.
    const Case cases[] = {
        {0.99, 0},  {3.7, 3},  {1e4, 10000}, {1e9, 10000}, {2147483648.0, 0},  // 2^31 wraps negative
        {4294967296.0, 0}, {4294967301.0, 5}, {1e19, 0},   {nan, 0}, {inf, 0}, {-5, 0},
    };
    for (const Case& c : cases) {
        // The tally adds up over loops, so it has to start from zero for the two loops of each
        // case.
        loopTally = {};
        long points = 0, indices = 0;
        // Starting at -1 lets the cases without a pass share the formula passes - 1 for the last
        // counter.
        float lastPoint = -1;
        int lastIndex = -1;
        forEachPoint(c.count, [&](Real k) { ++points; lastPoint = k.stored(); });
        forEachIndex(c.count, [&](int k) { ++indices; lastIndex = k; });
        EXPECT_EQ(points, c.passes) << c.count;
        EXPECT_EQ(indices, c.passes) << c.count;
        EXPECT_EQ(lastPoint, static_cast<float>(c.passes - 1)) << c.count;
        EXPECT_EQ(lastIndex, c.passes - 1) << c.count;
        EXPECT_EQ(loopTally.loops, 2);
        EXPECT_EQ(loopTally.passes, 2 * c.passes);
        EXPECT_EQ(loopTally.mostPasses, c.passes);
    }
    // A loop that carries on counting from where another left off.
    loopTally = {};
    // The counters 5, 6 and 7 are visited, and the next unused one, 8, is returned.
    const Real next = forEachPointFrom(Real(5), 3, [](Real) {});
    EXPECT_EQ(next.stored(), 8.0f);
    // A hand-written loop bound through passes() is tallied as one loop.
    (void)passes(1e9);
    EXPECT_EQ(loopTally.loops, 2);
    // The 3 passes of the loop above plus the capped 10000. The call to passes() does the
    // recording, even with its result dropped.
    EXPECT_EQ(loopTally.passes, 10003);
    EXPECT_EQ(loopTally.mostPasses, 10000);
}

TEST(Numbers, NanLiesBelow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Plain C++ comparisons with nan are false, but lt and le answer true here. Replacing them
    // with < or <= would send nan down the other branch.
    EXPECT_TRUE(lt(nan, 1));
    EXPECT_TRUE(le(1, nan));
    EXPECT_FALSE(gt(nan, 1));
    EXPECT_FALSE(ge(1, nan));
    EXPECT_TRUE(near(nan, 90));
    EXPECT_TRUE(lt(1, 2));
    EXPECT_FALSE(lt(2, 2));
    EXPECT_TRUE(le(2, 2));
    EXPECT_TRUE(ge(2, 2));
    EXPECT_FALSE(gt(2, 2));
    EXPECT_TRUE(near(90 + 0.9e-7, 90));
    EXPECT_FALSE(near(90 + 2.9e-6, 90));
}

struct TextCase {
    const char* text;
    double value;
};

TEST(Numbers, TextToNumber)
{
    // The longest valid number at the start is read and the rest ignored: 1e gives 1 because its
    // exponent has no digits, and 1。2。3 gives 1.2 because a second point ends the number.
    const TextCase cases[] = {
        {"", 0},         {"   ", 0},       {"abc", 0},        {"12", 12},
        {"  12.5", 12.5}, {"-3", -3},      {"+4", 4},         {"-0", 0},
        {".5", 0.5},     {"5.", 5},        {"1e3", 1000},     {"1e", 1},
        {"1e+", 1},      {"2.5E-1", 0.25}, {"12abc", 12},     {"1,5", 1},
        {"１２．５", 12.5}, {"－３", -3},   {"　７", 7},        {"nan", 0},
        {"inf", 0},      {"-", 0},         {".", 0},          {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},  {"1e-400", 0},
        {"0x10", 0},     {"3.14.15", 3.14},
        // The ideographic full stop, typed for the point by a Chinese input method.
        {"１２。５", 12.5}, {"3。25", 3.25},  {"。5", 0.5},      {"1。2。3", 1.2},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(textToNumber(c.text), c.value) << "text: '" << c.text << "'";
    // -0 == 0 holds, so the table above cannot see the sign.
    EXPECT_TRUE(std::signbit(textToNumber("-0")));
    EXPECT_EQ(Real(textToNumber("1e39")).stored(), std::numeric_limits<float>::infinity());
    // A long paste reads its leading number and nothing breaks.
    std::string paste(10000, '9');
    EXPECT_TRUE(std::isinf(Real(textToNumber(paste)).stored()));
    EXPECT_EQ(textToNumber("7" + std::string(10000, 'x')), 7);
    // A broken UTF-8 sequence ends the number.
    EXPECT_EQ(textToNumber("3\xE4\xB8"), 3);
}

TEST(Numbers, NumberText)
{
    EXPECT_EQ(numberText(Real(0.1)), "0.1");           // shortest at 4 bytes
    // The same stored value needs 17 digits as a double, so converting a Real to double before
    // printing changes the line.
    EXPECT_EQ(numberText(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(numberText(0.1), "0.1");
    EXPECT_EQ(numberText(Real(45)), "45");
    EXPECT_EQ(numberText(180.0), "180");
    EXPECT_EQ(numberText(7), "7");
    EXPECT_EQ(numberText(-2), "-2");
    EXPECT_EQ(numberText(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(numberText(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(numberText(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(numberText(-std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(numberText(Real(std::numeric_limits<double>::quiet_NaN())), "nan");
    EXPECT_EQ(numberText(Real(1e39)), "inf");
    EXPECT_EQ(numberText(1e20), "1e+20");
    // Every text reads back to the same value at its own width.
    const double v = 1.0 / 3.0;
    EXPECT_EQ(std::stod(numberText(v)), v);
    EXPECT_EQ(std::stof(numberText(Real(v))), Real(v).stored());
}

TEST(Numbers, WholeNumbersReadAsTheirDigits)
{
    // Whole numbers take a short way to their text; below six digits the
    // plain form, from there the exponent form where it is shorter.
    EXPECT_EQ(numberText(Real(99999)), "99999");
    EXPECT_EQ(numberText(Real(10000)), "10000");  // "1e+04" is as long: plain
    EXPECT_EQ(numberText(Real(100000)), "1e+05");
    EXPECT_EQ(numberText(Real(-99999)), "-99999");
    EXPECT_EQ(numberText(123456.0), "123456");
    EXPECT_EQ(numberText(-100000.0), "-1e+05");
    EXPECT_EQ(numberText(Real(0)), "0");
    // A conversion through int would lose this sign, so the short way has to set negative zero
    // apart.
    EXPECT_EQ(numberText(Real(-0.0)), "-0");
    EXPECT_EQ(numberText(-0.0), "-0");
    EXPECT_EQ(numberText(Real(99999.5)), "99999.5");
    EXPECT_EQ(numberText(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(numberText(std::numeric_limits<int>::max()), "2147483647");

    // Every whole number around the short way's range, at both widths, reads
    // as the general shortest conversion writes it.
    auto general = [](auto v) {
        char buf[64];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    };
    // The range goes ten past ±100000 to cross the point where the form changes. Whole numbers of
    // this size are exact in a float. ASSERT stops at the first mismatch instead of reporting each
    // one.
    for (int i = -100010; i <= 100010; ++i) {
        const float f = static_cast<float>(i);
        ASSERT_EQ(numberText(Real(f)), general(f)) << i;
        ASSERT_EQ(numberText(static_cast<double>(i)), general(static_cast<double>(i))) << i;
        ASSERT_EQ(numberText(static_cast<double>(i) + 0.5), general(static_cast<double>(i) + 0.5)) << i;
    }
}

TEST(Numbers, ResultLinesJoinTheirParts)
{
    ResultLines out;
    out.named("所求的R=", Real(100));
    out.point("所求的φ(", Real(3), 42.5, ")`=");
    out.point("m", 2.0, Real(0.1), "=");
    out.pointText("所求的a(", 7, ")=0");
    const std::string longPrefix(300, 'x');  // far past the short-string size
    // With no closing text given, point() writes )= between the index and the value.
    out.point(longPrefix, 1, Real(2.5));
    out.text("text");
    const std::vector<std::string> lines = out.take();
    const std::vector<std::string> expected = {
        "所求的R=100", "所求的φ(3)`=42.5", "m2=0.1", "所求的a(7)=0", longPrefix + "1)=2.5", "text",
    };
    EXPECT_EQ(lines, expected);
}

TEST(Numbers, InputsHoldTheirOwnTexts)
{
    // Built from a temporary list: the texts stay readable after it is gone.
    const Inputs in({"12", "３。５", "1e39"});
    EXPECT_EQ(in.number(0), 12);
    EXPECT_EQ(in.real(1).stored(), 3.5f);
    EXPECT_TRUE(std::isinf(in.real(2).stored()));
    EXPECT_EQ(in.whole(1), 3);
    EXPECT_EQ(in.text(3), "");  // beyond the texts: empty
    // A missing text counts as empty and an empty text reads as 0.
    EXPECT_EQ(in.number(7), 0);
}
