// Support for the calculator tests: running a page from the registry, the
// golden case (one press and the whole list it gives) with its check,
// reading the number of a result line and picking lines by their names.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "registry.h"

namespace tw::test {

using Lines = std::vector<std::string>;

// The pages of one window: run(item, texts) is the result list that
// calculate button `button` (the first by default) of page `item` gives for
// the box texts in screen order; missing texts read as empty boxes.
struct WindowPages {
    ShapeGroup group;

    Lines operator()(int item, const Lines& texts, int button = 0) const
    {
        return PageRegistry::instance().run(static_cast<int>(group), item, button, texts);
    }
};

// One press of a page and every line it must list, in order.
struct GoldenCase {
    const char* what;
    int item;
    Lines inputs;
    Lines lines;
};

// The texts in quotes, comma-separated, for a failure message.
inline std::string quoted(const Lines& texts)
{
    std::string s;
    for (const std::string& t : texts)
        s += (s.empty() ? "\"" : ", \"") + t + "\"";
    return s;
}

// Each case's whole list, pressed on calculate button `button`.
inline void expectGolden(const WindowPages& run, const std::vector<GoldenCase>& cases, int button = 0)
{
    for (const GoldenCase& c : cases)
        EXPECT_EQ(run(c.item, c.inputs, button), c.lines)
            << "page " << c.item << " (" << quoted(c.inputs) << "): " << c.what;
}

// The number after the last "=" or "＝" of a line; NaN when it has neither.
inline double valueOf(const std::string& line)
{
    static const std::string wide = "＝";
    const std::size_t ascii = line.rfind('=');
    const std::size_t full = line.rfind(wide);
    if (ascii == std::string::npos && full == std::string::npos)
        return std::nan("");
    const std::size_t start = full == std::string::npos || (ascii != std::string::npos && ascii > full)
                                  ? ascii + 1
                                  : full + wide.size();
    return std::stod(line.substr(start));
}

// The 4-byte value a line shows: its text read back to the stored real.
inline float storedValueOf(const std::string& line)
{
    return static_cast<float>(valueOf(line));
}

// The lines that start with `prefix`, in order.
inline Lines linesStarting(const Lines& lines, std::string_view prefix)
{
    Lines picked;
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0)
            picked.push_back(l);
    return picked;
}

// The number of the first line that starts with `prefix`; a failure when no
// line does.
inline double valueOf(const Lines& lines, std::string_view prefix)
{
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0)
            return valueOf(l);
    ADD_FAILURE() << "no line " << prefix;
    return std::nan("");
}

// The parts one after the other.
inline Lines join(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The name of each line: the text before its first "＝" (named lines) or,
// without one, before its first "=".
inline Lines lineNames(const Lines& lines)
{
    Lines names;
    for (const std::string& l : lines) {
        const std::size_t full = l.find("＝");
        names.push_back(l.substr(0, full != std::string::npos ? full : l.find('=')));
    }
    return names;
}

// prefix + first … prefix + last.
inline Lines rowNames(const std::string& prefix, int first, int last)
{
    Lines names;
    for (int i = first; i <= last; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

}  // namespace tw::test
