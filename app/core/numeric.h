// Numeric model shared by every calculation page.
//
//  * `Real` is a 4-byte storage cell. It converts to double on every read and
//    rounds to 4 bytes on every write, so `a * b` with two Reals is double
//    arithmetic and `Real r = expr;` stores once, at the end of the formula.
//  * PI and the constants derived from it are the literals of the program,
//    never the full-precision value.
//  * Comparisons go through lt/le/gt/ge: a NaN operand lies "below", so
//    < and <= hold with a NaN and > and >= fail.
//  * Real-to-whole conversion is trunc32 (never a plain cast: a cast of NaN,
//    inf or a huge value is undefined behaviour); loop pass counts go through
//    passes(), which also caps them.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// --- Constants -------------------------------------------------------------
inline constexpr double PI = 3.1415926535;
inline constexpr double HALF_PI = 1.57079632675;
inline constexpr double THREE_HALF_PI = 4.71238898025;
inline constexpr double TWO_PI = 6.283185307;
inline constexpr double PI_3 = PI / 3;           // 1.0471975511666667
inline constexpr double PI_4 = PI / 4;           // 0.785398163375
inline constexpr double PI_6 = PI / 6;           // 0.5235987755833333
inline constexpr double PI_8 = PI / 8;           // 0.3926990816875
inline constexpr double THREE_PI_8 = 3 * PI / 8; // 1.1780972450625
inline constexpr double PI_12 = PI / 12;         // 0.26179938779166667
inline constexpr double FIVE_PI_24 = 5 * PI / 24; // 0.6544984694791667
inline constexpr double ELEVEN_PI_12 = 11 * PI / 12; // 2.8797932657083334
inline constexpr double PI_180 = 565.48667763;   // 180·π
inline constexpr double PI_360 = 1130.97335526;  // 360·π

inline constexpr double TOL = 1e-7;

// Upper bound on the passes of any one loop of a calculation.
inline constexpr int MAX_PASSES = 10000;

// --- The 4-byte stored real --------------------------------------------------
class Real {
public:
    constexpr Real() = default;
    constexpr Real(double v) : v_(static_cast<float>(v)) {}  // NOLINT: implicit by design
    constexpr operator double() const { return v_; }         // NOLINT: implicit by design
    constexpr float stored() const { return v_; }

private:
    float v_ = 0.0f;
};

// --- Angles and powers -------------------------------------------------------
// Degrees to radians, multiplication first.
inline double rad(double degrees) { return (degrees * PI) / 180; }
// Radians to degrees.
inline double deg(double radians) { return (radians * 180) / PI; }
// x² as the platform's power function with exponent 2 (distinct from x * x).
inline double sq(double x) { return std::pow(x, 2); }

// Arcsine and arccosine of the program, 0 outside [-1 - 1e-7, 1 + 1e-7].
double arcSin(double x);
double arcCos(double x);

// --- Comparisons: a NaN operand lies below ----------------------------------
inline bool lt(double a, double b) { return !(a >= b); }
inline bool le(double a, double b) { return !(a > b); }
inline bool gt(double a, double b) { return a > b; }
inline bool ge(double a, double b) { return a >= b; }
// |x - target| <= 1e-7, with the NaN rule (a NaN is within).
inline bool near(double x, double target) { return le(std::fabs(x - target), TOL); }

// --- Real to whole number ----------------------------------------------------
// Toward zero through a 64-bit integer, keeping the low 32 bits; NaN, inf and
// |x| >= 2^63 give 0.
std::int32_t trunc32(double x);
// The integer part of a real, as a real (toward zero; NaN and infinities
// pass through): the same as trunc32 for 0 <= x < 2^31. A loop bound built
// from it still goes through passes().
inline double intPart(double x) { return std::trunc(x); }
// Pass count of a counted loop: trunc32(x), no passes below 1, at most
// MAX_PASSES. Each call is tallied as one loop granted that many passes.
int passes(double x);

// --- Loop tally --------------------------------------------------------------
// What the counted loops have run since the tally was last cleared: the
// fuzzer and the tests read it to see that no loop ran past the cap and that
// no result line came from a loop outside the counted forms. Noting costs a
// few additions per loop, not per pass; nothing in a calculation reads it.
struct LoopTally {
    long loops = 0;       // counted loops run (or granted by passes())
    long passes = 0;      // their passes together
    long mostPasses = 0;  // the most passes of any one loop

    void note(long count)
    {
        ++loops;
        passes += count;
        if (count > mostPasses)
            mostPasses = count;
    }
};
// The program's tally (calculations run on one thread).
inline LoopTally loopTally;

namespace detail {
// passes() without the tally, for the loop forms that tally what they run.
int passCap(double x);
}  // namespace detail

// --- Text <-> number ---------------------------------------------------------
// The text-to-number conversion of the input boxes: leading blanks skipped,
// full-width digits/signs/point/blank read as ASCII, the longest decimal
// prefix is the value, no number gives 0. Never throws.
double textToNumber(std::string_view text);

// Number to text: the shortest text that reads back at the value's own width.
std::string numberText(Real v);
std::string numberText(float v);
std::string numberText(double v);
std::string numberText(int v);

// Room for any number's text: a signed double with 17 digits and a
// three-digit exponent has 24 characters.
inline constexpr std::size_t NUMBER_TEXT_ROOM = 32;
// The same texts written to out (NUMBER_TEXT_ROOM chars of room), without a
// string of their own; each returns the end of the text.
char* writeNumberText(char* out, float v);
char* writeNumberText(char* out, double v);
char* writeNumberText(char* out, int v);
inline char* writeNumberText(char* out, Real v) { return writeNumberText(out, v.stored()); }

}  // namespace tw
