#include "numeric.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace tw {

double arcSin(double x)
{
    if (lt(x + 1, -TOL))
        return 0;
    if (gt(x - 1, TOL))
        return 0;
    const double p = x * x;
    const double q = 1 - p;
    const double s = std::sqrt(q);
    const double t = x / s;
    return std::atan(t);
}

double arcCos(double x)
{
    if (gt(x - 1, TOL))
        return 0;
    if (lt(x + 1, -TOL))
        return 0;
    return HALF_PI - arcSin(x);
}

std::int32_t trunc32(double x)
{
    // 2^63 is exactly representable; anything at or beyond it (or NaN) is 0.
    constexpr double limit = 9223372036854775808.0;
    if (!(std::fabs(x) < limit))
        return 0;
    const auto wide = static_cast<std::int64_t>(x);
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide) & 0xffffffffu);
    return static_cast<std::int32_t>(low);  // two's complement since C++20
}

int detail::passCap(double x)
{
    const std::int32_t c = trunc32(x);
    if (c < 1)
        return 0;
    return c > MAX_PASSES ? MAX_PASSES : static_cast<int>(c);
}

int passes(double x)
{
    const int c = detail::passCap(x);
    loopTally.note(c);
    return c;
}

namespace {

// Reads one UTF-8 code point at text[i]; returns its length (0 at the end).
std::size_t decode(std::string_view text, std::size_t i, char32_t& cp)
{
    if (i >= text.size())
        return 0;
    const auto b0 = static_cast<unsigned char>(text[i]);
    auto cont = [&](std::size_t k) -> int {
        if (i + k >= text.size())
            return -1;
        const auto b = static_cast<unsigned char>(text[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    if ((b0 & 0xE0) == 0xC0) {
        const int c1 = cont(1);
        if (c1 < 0) { cp = 0xFFFD; return 1; }
        cp = (char32_t(b0 & 0x1F) << 6) | char32_t(c1);
        return 2;
    }
    if ((b0 & 0xF0) == 0xE0) {
        const int c1 = cont(1), c2 = cont(2);
        if (c1 < 0 || c2 < 0) { cp = 0xFFFD; return 1; }
        cp = (char32_t(b0 & 0x0F) << 12) | (char32_t(c1) << 6) | char32_t(c2);
        return 3;
    }
    if ((b0 & 0xF8) == 0xF0) {
        const int c1 = cont(1), c2 = cont(2), c3 = cont(3);
        if (c1 < 0 || c2 < 0 || c3 < 0) { cp = 0xFFFD; return 1; }
        cp = (char32_t(b0 & 0x07) << 18) | (char32_t(c1) << 12) | (char32_t(c2) << 6) | char32_t(c3);
        return 4;
    }
    cp = 0xFFFD;
    return 1;
}

// Full-width forms typed by a Chinese input method, as ASCII; 0 for others.
char asciiOf(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<char>(cp);
    if (cp >= 0xFF10 && cp <= 0xFF19)
        return static_cast<char>('0' + (cp - 0xFF10));
    switch (cp) {
    case 0xFF0B: return '+';
    case 0xFF0D: return '-';
    case 0x2212: return '-';  // minus sign
    case 0xFF0E: return '.';
    case 0x3002: return '.';  // ideographic full stop, typed for the point
    case 0xFF45: return 'e';
    case 0xFF25: return 'E';
    case 0x3000: return ' ';
    default: return 0;
    }
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double textToNumber(std::string_view text)
{
    // Normalise to ASCII, stopping at the first character that has no ASCII
    // form; only the leading number matters.
    std::string s;
    s.reserve(64);
    std::size_t i = 0;
    char32_t cp = 0;
    while (std::size_t len = decode(text, i, cp)) {
        const char c = asciiOf(cp);
        if (c == 0)
            break;
        s.push_back(c);
        i += len;
    }

    std::size_t p = 0;
    while (p < s.size() && isBlank(s[p]))
        ++p;
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
        negative = s[p] == '-';
        ++p;
    }
    // Longest prefix of the form digits [. digits] [e [sign] digits].
    const std::size_t start = p;
    std::size_t digits = 0;
    while (p < s.size() && isDigit(s[p])) { ++p; ++digits; }
    if (p < s.size() && s[p] == '.') {
        std::size_t q = p + 1;
        std::size_t frac = 0;
        while (q < s.size() && isDigit(s[q])) { ++q; ++frac; }
        if (digits + frac > 0) {
            p = q;
            digits += frac;
        }
    }
    if (digits == 0)
        return 0;
    bool negativeExponent = false;
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
        std::size_t q = p + 1;
        bool neg = false;
        if (q < s.size() && (s[q] == '+' || s[q] == '-')) {
            neg = s[q] == '-';
            ++q;
        }
        if (q < s.size() && isDigit(s[q])) {
            while (q < s.size() && isDigit(s[q]))
                ++q;
            p = q;
            negativeExponent = neg;
        }
    }
    double value = 0;
    const char* first = s.data() + start;
    const char* last = s.data() + p;
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large becomes an infinity, too small a zero.
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (res.ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

namespace {

// The decimal digits of u, most significant first, two at a time.
char* writeDigits(char* out, std::uint32_t u)
{
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char reversed[10];
    char* at = reversed + sizeof reversed;
    while (u >= 100) {
        const std::uint32_t pair = (u % 100) * 2;
        u /= 100;
        *--at = pairs[pair + 1];
        *--at = pairs[pair];
    }
    if (u >= 10) {
        *--at = pairs[u * 2 + 1];
        *--at = pairs[u * 2];
    } else {
        *--at = static_cast<char>('0' + u);
    }
    return std::copy(at, reversed + sizeof reversed, out);
}

char* writeWhole(char* out, std::int32_t v)
{
    if (v < 0) {
        *out++ = '-';
        return writeDigits(out, 0u - static_cast<std::uint32_t>(v));
    }
    return writeDigits(out, static_cast<std::uint32_t>(v));
}

char* writeWord(char* out, std::string_view word)
{
    for (char c : word)
        *out++ = c;
    return out;
}

template <class T>
char* writeShortest(char* out, T v)
{
    // A whole number of at most five digits (the division points' indices,
    // most often) is its digits: nothing shorter reads back to it, and the
    // exponent form ("1e+04") is never shorter than the plain one. Minus zero
    // keeps its sign and takes the general way.
    if (v > T(-100000) && v < T(100000)) {
        const auto whole = static_cast<std::int32_t>(v);
        if (static_cast<T>(whole) == v && (whole != 0 || !std::signbit(v)))
            return writeWhole(out, whole);
    }
    if (std::isnan(v))
        return writeWord(out, "nan");
    if (std::isinf(v))
        return writeWord(out, v > 0 ? "inf" : "-inf");
    return std::to_chars(out, out + NUMBER_TEXT_ROOM, v).ptr;
}

template <class T>
std::string textOf(T v)
{
    char buf[NUMBER_TEXT_ROOM];
    return std::string(buf, writeNumberText(buf, v));
}

}  // namespace

char* writeNumberText(char* out, float v) { return writeShortest(out, v); }
char* writeNumberText(char* out, double v) { return writeShortest(out, v); }
char* writeNumberText(char* out, int v) { return writeWhole(out, v); }

std::string numberText(Real v) { return textOf(v.stored()); }
std::string numberText(float v) { return textOf(v); }
std::string numberText(double v) { return textOf(v); }
std::string numberText(int v) { return textOf(v); }

}  // namespace tw
