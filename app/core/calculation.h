// What a calculation page computes from: the input texts in screen order;
// and what it produces: its result lines, in order.
#pragma once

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
        std::string line = begin(prefix, 32);
        line += numberText(value);
        lines_.push_back(std::move(line));
    }

    // prefix + index + close + value, e.g. "所求的f(" k ")=" f.
    template <class I, class V>
    void point(std::string_view prefix, I index, V value, std::string_view close = ")=")
    {
        std::string line = begin(prefix, close.size() + 64);
        line += numberText(index);
        line += close;
        line += numberText(value);
        lines_.push_back(std::move(line));
    }

    // prefix + index + a fixed ending, e.g. "所求的f(" k ")=0".
    template <class I>
    void pointText(std::string_view prefix, I index, std::string_view fixedEnd)
    {
        std::string line = begin(prefix, fixedEnd.size() + 32);
        line += numberText(index);
        line += fixedEnd;
        lines_.push_back(std::move(line));
    }

    void text(std::string line) { lines_.push_back(std::move(line)); }

    std::vector<std::string> take() { return std::move(lines_); }

private:
    // A line starting with `prefix`, with room for `more` bytes after it, so
    // that the line is allocated once.
    static std::string begin(std::string_view prefix, std::size_t more)
    {
        std::string line;
        line.reserve(prefix.size() + more);
        line.append(prefix);
        return line;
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
