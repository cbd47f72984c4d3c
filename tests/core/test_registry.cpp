// Where a page's input rows lie: the window's usual rows, or the first row
// and spacing the page gives.
#include <gtest/gtest.h>

#include <vector>

#include "registry.h"

using namespace tw;

namespace {

std::vector<std::string> noLines(const Inputs&) { return {}; }

}  // namespace

// The cylinder-and-cone window's usual rows are 88, 120, 152, 184; a fifth
// row follows 32 below the fourth. Five left inputs and one right one: the
// right column starts on the first row again.
TEST(InputRows, PageRowsMoveBothColumns)
{
    struct Case {
        const char* name;
        InputRows rows;
        std::vector<int> leftTops;
        int rightTop;
    };
    const std::vector<Case> cases = {
        {"usual", {}, {88, 120, 152, 184, 216}, 88},
        {"top", {.top = 56}, {56, 88, 120, 152, 184}, 56},
        {"spacing", {.spacing = 26}, {88, 114, 140, 166, 192}, 88},
        {"both", {.top = 40, .spacing = 26}, {40, 66, 92, 118, 144}, 40},
    };
    for (const Case& c : cases) {
        PageRegistry reg;
        PageDescriptor& p = reg.define(ShapeId::ThreePieceParallelMouthReducingBend,
                                       {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, right("f")}, noLines);
        p.rows = c.rows;
        const std::vector<InputPlace> places = inputPlaces(p);
        ASSERT_EQ(places.size(), 6u) << c.name;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(places[i].label, (Rect{16, c.leftTops[i], 72, 24})) << c.name << " " << i;
            EXPECT_EQ(places[i].box, (Rect{88, c.leftTops[i], 64, 24})) << c.name << " " << i;
        }
        EXPECT_EQ(places[5].label, (Rect{160, c.rightTop, 72, 24})) << c.name;
        EXPECT_EQ(places[5].box, (Rect{232, c.rightTop, 64, 24})) << c.name;
    }
}
