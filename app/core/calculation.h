// What a calculation page computes from: the input texts in screen order;
// and what it produces: its result lines, in order.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numeric.h"

namespace tw {

// The page's input texts in screen order, held as a copy (a calculation
// reads a handful of short texts). A missing text reads as empty.
class Inputs {
public:
    explicit Inputs(std::vector<std::string> texts) : texts_(std::move(texts)) {}

    const std::string& text(std::size_t i) const;
    // The box converted by the text-to-number conversion, as a double.
    double number(std::size_t i) const { return textToNumber(text(i)); }
    // The box held as a 4-byte real.
    Real real(std::size_t i) const { return Real(number(i)); }
    // The box truncated toward zero to a whole number.
    int whole(std::size_t i) const { return trunc32(number(i)); }

private:
    std::vector<std::string> texts_;
};

// The lines a calculation appends to its page's result list.
class ResultLines {
public:
    // prefix + value, the value converted at its own width
    // (Real: 4-byte, double: double, int: whole number).
    template <class V>
    void named(std::string_view prefix, V value)
    {
        char number[NUMBER_TEXT_ROOM];
        add(prefix, textIn(number, value));
    }

    // prefix + index + close + value, e.g. "所求的f(" k ")=" f.
    template <class I, class V>
    void point(std::string_view prefix, I index, V value, std::string_view close = ")=")
    {
        char indexText[NUMBER_TEXT_ROOM];
        char number[NUMBER_TEXT_ROOM];
        add(prefix, textIn(indexText, index), close, textIn(number, value));
    }

    // prefix + index + a fixed ending, e.g. "所求的f(" k ")=0".
    template <class I>
    void pointText(std::string_view prefix, I index, std::string_view fixedEnd)
    {
        char indexText[NUMBER_TEXT_ROOM];
        add(prefix, textIn(indexText, index), fixedEnd);
    }

    void text(std::string line) { lines_.push_back(std::move(line)); }

    std::vector<std::string> take() { return std::move(lines_); }

private:
    template <class V>
    static std::string_view textIn(char* room, V value)
    {
        return std::string_view(room, static_cast<std::size_t>(writeNumberText(room, value) - room));
    }

    // One line of the parts joined, allocated once at its length.
    template <class... Parts>
    void add(const Parts&... parts)
    {
        std::string& line = lines_.emplace_back((parts.size() + ...), '\0');
        char* at = line.data();
        ((at = std::copy(parts.begin(), parts.end(), at)), ...);
    }

    std::vector<std::string> lines_;
};

using Calculation = std::vector<std::string> (*)(const Inputs& in);

// A counted loop over division points with a 4-byte real counter k that
// starts at `start` and grows by 1 (stored) each pass: trunc(passCount)
// passes, none below 1, at most MAX_PASSES. Returns the counter as the loop
// leaves it, for a later loop that carries on counting. The passes run are
// noted in the loop tally.
template <class Body>
Real forEachPointFrom(Real start, double passCount, Body body)
{
    Real k = start;
    const int c = detail::passCap(passCount);
    int pass = 0;
    for (; pass < c; ++pass) {
        body(k);
        k = k + 1;
    }
    loopTally.note(pass);
    return k;
}

// The same with the counter from 0.
template <class Body>
void forEachPoint(double passCount, Body body)
{
    forEachPointFrom(0, passCount, body);
}

// The same with a whole-number counter k from 0.
template <class Body>
void forEachIndex(double passCount, Body body)
{
    const int c = detail::passCap(passCount);
    int k = 0;
    for (; k < c; ++k)
        body(k);
    loopTally.note(k);
}

}  // namespace tw
