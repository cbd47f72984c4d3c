#include "page_case.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

namespace tw::fuzz {

namespace {

// Reads the case's bytes front to back; past the end every read is 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint64_t word(int bytes)
    {
        std::uint64_t w = 0;
        for (int i = 0; i < bytes; ++i)
            w |= std::uint64_t(byte()) << (8 * i);
        return w;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Numbers a page meets at its edges: zero and near it, the 4-byte and the
// double ranges and their subnormals, whole numbers at 2^31, 2^32 and 2^63,
// division counts far past the loop cap, and ordinary members.
constexpr std::array<std::string_view, 80> NUMBERS = {
    "0", "-0", "1", "-1", "2", "3", "4", "6", "8", "12",
    "16", "24", "28", "36", "45", "60", "90", "120", "180", "270",
    "360", "0.5", "1e-7", "-1e-7", "1e-45", "1.4e-45", "-1.4e-45", "1e-38", "1.1754942e-38", "-1e-38",
    "3.4028235e38", "3.5e38", "1e38", "-1e38", "1e39", "-1e39", "1e-308", "2.2250738585072014e-308", "4.9e-324", "1e-320",
    "1e308", "-1e308", "1.7976931348623157e308", "1e309", "1e9", "-1e9", "2147483647", "2147483648", "-2147483648", "-2147483649",
    "4294967295", "4294967296", "4294967297", "1e19", "-1e19", "9.3e18", "9223372036854775807", "9223372036854775808", "1e15", "0.1",
    "100", "200", "300", "500", "1000", "99999", "1e6", "1e4", "10000", "10001",
    "9999", "20000", "40000", "0.0001", "89.9999999", "90.0000001", "179.99999", "1.0000001", "0.9999999", "-360",
};

// Texts that are no plain number: the words a conversion might take for
// one, lone signs and points, other bases, and broken or unusual UTF-8.
constexpr std::array<std::string_view, 32> WORDS = {
    "nan", "NaN", "-nan", "inf", "-inf", "Infinity", "", " ", "-", "+",
    ".", "\xE3\x80\x82", "1e", "e5", "0x10", "1,5", "\xEF\xBC\x91\xEF\xBC\x92\xE3\x80\x82\xEF\xBC\x95", "\xFF\xFE",
    "12\xE4\xB8", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x88\x92" "5", "\xE3\x80\x80" "7", "1e+", "--1",
    "+-1", "1..2", "\t12", "12\n", "\xEF\xBC\x8D\xEF\xBC\x93", "\xEF\xBD\x85",
};

// The full-width form of an ASCII number text, as a Chinese input method
// types it; the point as "．" or "。".
std::string fullWidth(std::string_view ascii, bool ideographicPoint)
{
    std::string out;
    for (char c : ascii) {
        if (c >= '0' && c <= '9') {
            out += "\xEF\xBC";
            out += static_cast<char>(0x90 + (c - '0'));
        } else if (c == '.') {
            out += ideographicPoint ? "\xE3\x80\x82" : "\xEF\xBC\x8E";
        } else if (c == '-') {
            out += "\xEF\xBC\x8D";
        } else if (c == '+') {
            out += "\xEF\xBC\x8B";
        } else if (c == 'e') {
            out += "\xEF\xBD\x85";
        } else {
            out += c;
        }
    }
    return out;
}

std::string_view pick(std::string_view const* table, std::size_t size, std::uint8_t b) { return table[b % size]; }

// One input box's text.
std::string text(Bytes& in)
{
    switch (in.byte() % 10) {
    case 0:  // a number at an edge
        return std::string(pick(NUMBERS.data(), NUMBERS.size(), in.byte()));
    case 1: {  // the same, full-width
        const std::uint8_t b = in.byte();
        return fullWidth(pick(NUMBERS.data(), NUMBERS.size(), b), in.byte() & 1);
    }
    case 2: {  // raw bytes, valid UTF-8 or not
        const std::size_t n = in.byte() % 32;
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s.push_back(static_cast<char>(in.byte()));
        return s;
    }
    case 3:  // no plain number
        return std::string(pick(WORDS.data(), WORDS.size(), in.byte()));
    case 4: {  // a very long text: a lead, then up to 20,000 of one piece
        static constexpr std::array<std::string_view, 6> leads = {"", "0.", "1e", "-", "1", "\xEF\xBC\x90."};
        static constexpr std::array<std::string_view, 6> pieces = {"9", "0", "1", "x", "\xEF\xBC\x99", "\xE4"};
        const std::string_view lead = pick(leads.data(), leads.size(), in.byte());
        const std::string_view piece = pick(pieces.data(), pieces.size(), in.byte());
        const std::size_t count = in.word(2) % 20001;
        std::string s(lead);
        s.reserve(s.size() + count * piece.size());
        for (std::size_t i = 0; i < count; ++i)
            s += piece;
        return s;
    }
    case 5: {  // any double, subnormals, NaNs and infinities included
        const std::uint64_t bits = in.word(8);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return numberText(v);
    }
    case 6: {  // any 4-byte real
        const auto bits = static_cast<std::uint32_t>(in.word(4));
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return numberText(v);
    }
    case 7:  // a small whole number
        return std::to_string(static_cast<std::int8_t>(in.byte()));
    case 8: {  // a power of two and its neighbours, up to 2^69
        const int k = in.byte() % 70;
        const int step = in.byte() % 3 - 1;
        return numberText(std::ldexp(1.0, k) + step);
    }
    default: {  // mantissa and exponent
        const auto m = static_cast<std::int16_t>(in.word(2));
        const auto e = static_cast<std::int16_t>(in.word(2) % 701) - 350;
        return std::to_string(m) + "e" + std::to_string(e);
    }
    }
}

std::string escaped(std::string_view s)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            out.push_back(ch);
        } else {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// A page's named lines outside its loops: a few dozen at most.
constexpr long NAMED_LINES = 100;
// Lines one pass of a counted loop appends, at most.
constexpr long LINES_PER_PASS = 2;

}  // namespace

PageCase decodePageCase(const std::uint8_t* data, std::size_t size, const PageRegistry& registry)
{
    PageCase c;
    const auto& pages = registry.pages();
    if (pages.empty())
        return c;
    Bytes in(data, size);
    c.page = &pages[in.byte() % pages.size()];
    const std::uint8_t button = in.byte();
    c.button = c.page->buttons.empty() ? 0 : static_cast<int>(button % c.page->buttons.size());
    for (std::size_t i = 0; i < c.page->inputs.size() && !in.empty(); ++i)
        c.texts.push_back(text(in));
    return c;
}

std::string checkPageCase(const PageCase& c, const PageRegistry& registry)
{
    if (!c.page)
        return {};
    const int group = static_cast<int>(c.page->group);
    loopTally = {};
    const std::vector<std::string> lines = registry.run(group, c.page->item, c.button, c.texts);
    const LoopTally tally = loopTally;
    if (tally.mostPasses > 10000)
        return "a loop ran " + std::to_string(tally.mostPasses) + " passes: " + describe(c);
    const long allowed = LINES_PER_PASS * tally.passes + NAMED_LINES;
    if (static_cast<long>(lines.size()) > allowed)
        return std::to_string(lines.size()) + " lines from " + std::to_string(tally.passes) +
               " counted passes: " + describe(c);
    if (registry.run(group, c.page->item, c.button, c.texts) != lines)
        return "a second press listed other lines: " + describe(c);
    return {};
}

std::string describe(const PageCase& c)
{
    if (!c.page)
        return "no page";
    std::string s = "group " + std::to_string(static_cast<int>(c.page->group)) + " page " +
                    std::to_string(c.page->item) + " (" + c.page->caption + ") button " + std::to_string(c.button) +
                    " texts";
    for (const std::string& t : c.texts)
        s += " \"" + escaped(t.size() > 80 ? t.substr(0, 40) + "..." + t.substr(t.size() - 20) : t) + "\"" +
             (t.size() > 80 ? "(" + std::to_string(t.size()) + " bytes)" : "");
    return s;
}

std::vector<std::uint8_t> seedBytes(const PageDescriptor& page, const PageRegistry& registry)
{
    auto numberIndex = [](std::string_view v) {
        for (std::size_t i = 0; i < NUMBERS.size(); ++i)
            if (NUMBERS[i] == v)
                return static_cast<std::uint8_t>(i);
        return std::uint8_t{0};
    };
    std::vector<std::uint8_t> bytes;
    const auto& pages = registry.pages();
    bytes.push_back(static_cast<std::uint8_t>(&page - pages.data()));
    bytes.push_back(0);
    static constexpr std::array<std::string_view, 4> lengths = {"300", "200", "100", "500"};
    std::size_t nextLength = 0;
    for (const InputField& f : page.inputs) {
        const std::string& l = f.label;
        std::string_view v;
        if (l.find("等分") != std::string::npos || l.rfind("n", 0) == 0)
            v = "12";
        else if (l.find("节数") != std::string::npos)
            v = "3";
        else if (l.find("角") != std::string::npos)
            v = "45";
        else if (l.find("厚") != std::string::npos)
            v = "2";
        else
            v = lengths[nextLength++ % lengths.size()];
        bytes.push_back(0);  // a number from the table
        bytes.push_back(numberIndex(v));
    }
    return bytes;
}

}  // namespace tw::fuzz
