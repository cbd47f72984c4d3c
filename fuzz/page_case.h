// One press of a calculate button described by arbitrary bytes, and the
// checks every such press must pass. Shared by the fuzzer and by the core
// test that replays the seed corpus and every recorded finding.
//
// Byte layout: the page (a byte, modulo the number of pages), the button (a
// byte, modulo the page's buttons), then one text per input box in screen
// order, each built from a kind byte and what that kind reads (see
// page_case.cpp). When the bytes run out the remaining boxes get no text,
// which a page reads as empty. Cases recorded in fuzz/regressions/ depend on
// this layout and on the tables' sizes: extend the tables only at their end
// and re-check the recorded cases when a table grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "registry.h"

namespace tw::fuzz {

struct PageCase {
    const PageDescriptor* page = nullptr;  // none when the registry has no pages
    int button = 0;
    std::vector<std::string> texts;  // the input boxes, screen order
};

PageCase decodePageCase(const std::uint8_t* data, std::size_t size, const PageRegistry& registry);

// Runs the case twice and returns what went wrong, or an empty text: a loop
// past 10,000 passes, more lines than the counted loops and a page's named
// lines account for, or a second press listing other lines than the first.
// A crash, a sanitizer report, a hang or a leak shows up on its own.
std::string checkPageCase(const PageCase& c, const PageRegistry& registry);

// The page, the button and its texts, with bytes outside printable ASCII
// escaped: what a finding's report shows.
std::string describe(const PageCase& c);

// The bytes of an ordinary member of `page` (button 0): lengths of a few
// hundred, 45 degrees for an angle, 2 for a thickness, 12 divisions.
std::vector<std::uint8_t> seedBytes(const PageDescriptor& page, const PageRegistry& registry);

}  // namespace tw::fuzz
