// Every registered calculation, fed hostile input, completes with bounded
// output (run under the sanitizer build as well).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "registry.h"

using namespace tw;

namespace {

std::vector<std::vector<std::string>> hostileInputSets(std::size_t boxes)
{
    const std::vector<std::string> singles = {
        "", "abc", "１２．５", "-0", "0", "-12", "1e39", "-1e39", "1e30", "nan", "inf",
        "1e-45", "2147483648", "9.3e18", "1e300", "7", std::string(10000, '9'),
        "12\xE4\xB8", "1e9",
    };
    std::vector<std::vector<std::string>> sets;
    for (const std::string& s : singles)
        sets.emplace_back(boxes, s);
    // An ordinary member with one box spoiled at a time.
    std::vector<std::string> ordinary(boxes, "12");
    sets.push_back(ordinary);
    for (std::size_t i = 0; i < boxes; ++i) {
        for (const char* bad : {"", "0", "-8", "1e39", "1e9"}) {
            std::vector<std::string> v = ordinary;
            v[i] = bad;
            sets.push_back(v);
        }
    }
    return sets;
}

}  // namespace

TEST(AllPages, HostileInputNeverBreaksACalculation)
{
    const PageRegistry& reg = PageRegistry::instance();
    for (const PageDescriptor& p : reg.pages()) {
        for (std::size_t b = 0; b < p.buttons.size(); ++b) {
            for (const auto& inputs : hostileInputSets(p.inputs.size())) {
                loopTally = {};
                const auto lines = reg.run(static_cast<int>(p.group), p.item, static_cast<int>(b), inputs);
                // No loop runs more than 10,000 passes, and every line beyond
                // the page's few dozen named ones comes from a counted loop,
                // at most two a pass.
                EXPECT_LE(loopTally.mostPasses, 10000) << p.caption << " button " << b;
                EXPECT_LE(static_cast<long>(lines.size()), 2 * loopTally.passes + 100)
                    << p.caption << " button " << b;
            }
            // Fewer texts than boxes read as empty.
            (void)reg.run(static_cast<int>(p.group), p.item, static_cast<int>(b), {});
        }
    }
}

TEST(AllPages, DescriptorsAreComplete)
{
    const PageRegistry& reg = PageRegistry::instance();
    ASSERT_EQ(reg.pages().size(), static_cast<std::size_t>(SHAPE_COUNT));
    for (const PageDescriptor& p : reg.pages()) {
        EXPECT_FALSE(p.caption.empty());
        if (!p.implemented())
            continue;
        EXPECT_FALSE(p.inputs.empty()) << p.caption;
        EXPECT_FALSE(p.figure.empty()) << p.caption;
        for (const CalculateButton& b : p.buttons)
            EXPECT_NE(b.calculate, nullptr) << p.caption;
        // The figure stays clear of the page's own controls.
        {
            const Rect f = figurePlace(p);
            auto clear = [&f](const Rect& r) { return !f.intersects(r); };
            for (const InputPlace& in : inputPlaces(p))
                EXPECT_TRUE(clear(in.box) && clear(in.label)) << p.caption;
            EXPECT_TRUE(clear(resultPlace(p))) << p.caption;
            for (std::size_t b = 0; b < p.buttons.size(); ++b)
                EXPECT_TRUE(clear(buttonPlace(p, b))) << p.caption;
            EXPECT_GT(f.w, 300) << p.caption;
        }
        // The figure stays clear of the window-level buttons.
        for (const ExtraButton& e : windowLayout(p.group).extraButtons) {
            const Rect f = figurePlace(p);
            const Rect b{e.place.x - windowLayout(p.group).tabs.x, e.place.y - windowLayout(p.group).tabs.y, e.place.w, e.place.h};
            EXPECT_FALSE(f.intersects(b)) << p.caption;
        }
        // Inputs stay clear of the calculate buttons and the window's own buttons.
        {
            std::vector<Rect> buttons = {windowLayout(p.group).printButton};
            for (std::size_t b = 0; b < p.buttons.size(); ++b)
                buttons.push_back(buttonPlace(p, b));
            for (const InputPlace& in : inputPlaces(p))
                for (const Rect& b : buttons)
                    EXPECT_FALSE(in.box.intersects(b) || in.label.intersects(b)) << p.caption;
        }
        // Inputs of one page never overlap each other or the result list;
        // each label sits on its box's row, just left of it.
        const auto places = inputPlaces(p);
        const Rect list = resultPlace(p);
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_FALSE(places[i].box.intersects(list)) << p.caption << " input " << i;
            EXPECT_EQ(places[i].label.y, places[i].box.y) << p.caption << " input " << i;
            EXPECT_EQ(places[i].label.x + places[i].label.w, places[i].box.x) << p.caption << " input " << i;
            for (std::size_t j = i + 1; j < places.size(); ++j)
                EXPECT_FALSE(places[i].box.intersects(places[j].box)) << p.caption << " inputs " << i << "," << j;
        }
    }
}

TEST(AllPages, FiguresStandEightClearOfEveryControlAndTakeTheRestOfThePage)
{
    for (const PageDescriptor& p : PageRegistry::instance().pages()) {
        if (!p.implemented())
            continue;
        const WindowLayout& w = windowLayout(p.group);
        auto onPage = [&w](const Rect& r) { return Rect{r.x - w.tabs.x, r.y - w.tabs.y, r.w, r.h}; };
        std::vector<Rect> left = {resultPlace(p), onPage(w.printButton)};
        for (const InputPlace& in : inputPlaces(p)) {
            left.push_back(in.label);
            left.push_back(in.box);
        }
        for (std::size_t b = 0; b < p.buttons.size(); ++b)
            left.push_back(buttonPlace(p, b));
        const Rect f = figurePlace(p);
        // 8 clear of every control to its left; no further right than that
        // or the window's usual figure edge asks.
        int start = w.figureLeft;
        for (const Rect& r : left) {
            EXPECT_GE(f.x - (r.x + r.w), 8) << p.caption;
            start = std::max(start, r.x + r.w + 8);
        }
        EXPECT_EQ(f.x, start) << p.caption;
        // The rest of the page: 32 from its top, 16 from its right and bottom
        // edges, 8 clear of the window-level buttons below it.
        int bottom = w.tabs.h - 16;
        for (const ExtraButton& e : w.extraButtons) {
            EXPECT_GE(onPage(e.place).y - (f.y + f.h), 8) << p.caption << " " << e.caption;
            bottom = std::min(bottom, onPage(e.place).y - 8);
        }
        EXPECT_EQ(f.y, 32) << p.caption;
        EXPECT_EQ(f.x + f.w, w.tabs.w - 16) << p.caption;
        EXPECT_EQ(f.y + f.h, bottom) << p.caption;
    }
}

TEST(AllPages, UnknownPageOrButtonGivesNothing)
{
    const PageRegistry& reg = PageRegistry::instance();
    EXPECT_TRUE(reg.run(11, 0, 0, {"1"}).empty());
    EXPECT_TRUE(reg.run(-1, 0, 0, {"1"}).empty());
    EXPECT_TRUE(reg.run(0, 7, 0, {"1"}).empty());
    EXPECT_TRUE(reg.run(0, 0, 1, {"1"}).empty());
    EXPECT_TRUE(reg.run(0, 0, -1, {"1"}).empty());
}
