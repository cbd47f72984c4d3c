// The page registry: one descriptor per calculation page. The windows are
// built from it generically; a calculator adds its descriptor, its
// calculation function(s) and its figure.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calculation.h"
#include "catalogue.h"
#include "geometry.h"
#include "windows.h"

namespace tw {

// One input of a page: its label and its box. The usual input is its label
// alone, in the left column on the next free row of that column:
//     {"直径D"}
// Anything else is said by name:
//     right("厚度t")                           right column
//     right("两管角度").wholeNumber()          the page truncates it to a whole number
//     InputField("等分数n").prefilled("12")    text in the box when the window opens
// A page whose rows stand apart from the window's usual ones says so by its
// descriptor's `rows`.
struct InputField {
    InputField(const char* text) : label(text) {}
    InputField(std::string text) : label(std::move(text)) {}

    InputField wholeNumber() const { InputField f = *this; f.whole = true; return f; }
    InputField prefilled(std::string text) const { InputField f = *this; f.prefill = std::move(text); return f; }

    std::string label;   // exactly as stored: trailing blanks, "\r\n" kept
    int column = 0;      // 0 = left column, 1 = right column
    bool whole = false;  // the page truncates it to a whole number
    std::string prefill; // text in the box when the window opens
};

// An input in the right column.
inline InputField right(std::string label)
{
    InputField f(std::move(label));
    f.column = 1;
    return f;
}

struct CalculateButton {
    std::string caption;
    Calculation calculate = nullptr;
    std::optional<Rect> place{};  // default: the window's usual calculate button
};

// Where a page's input rows start and how far apart they are, where they
// differ from the window's usual rows: row k lies at top + k·spacing. A
// missing value is the window's own (its first row, its row spacing).
//     p.rows = {.top = 40, .spacing = 26};
struct InputRows {
    std::optional<int> top{};
    std::optional<int> spacing{};
};

struct PageDescriptor {
    ShapeGroup group{};
    int item = 0;
    ShapeId id{};
    std::string caption;      // tab caption
    std::string reportTitle;  // first row of the printed report
    std::vector<InputField> inputs;     // screen order
    InputRows rows;                     // default: the window's usual rows
    std::vector<CalculateButton> buttons;   // empty until the page's calculator exists
    std::string figure;                // asset path under assets/, e.g. "figures/g0_0.svg"
    std::optional<Rect> figurePlace;
    std::optional<Rect> resultPlace;
    int pictureButtonWidth = 40;       // elbow-and-tee window only

    bool implemented() const { return !buttons.empty(); }
};

// Resolved places of one input: label and box.
struct InputPlace {
    Rect label;
    Rect box;
};

class PageRegistry {
public:
    // The program's registry: the 127 pages as captions only until the
    // program's start-up has filled it with setUp().
    static const PageRegistry& instance();
    // Fills the program's registry by calling `registerPages` on it, once:
    // later calls do nothing. The program and each test program call it at
    // start-up with the calculator list.
    static void setUp(void (*registerPages)(PageRegistry&));

    // An empty registry with the 127 pages as captions only.
    PageRegistry();

    // A page with its inputs (screen order), one "计算" button running
    // `calculate`, and its figure "figures/g<group>_<item>.svg". The
    // descriptor returned takes anything more (places, rows, result list).
    PageDescriptor& define(ShapeId id, std::vector<InputField> inputs, Calculation calculate);
    // The same with the page's own buttons, e.g. two calculations.
    PageDescriptor& define(ShapeId id, std::vector<InputField> inputs, std::vector<CalculateButton> buttons);
    const PageDescriptor* find(int group, int item) const;
    const std::vector<PageDescriptor>& pages() const { return pages_; }

    // Runs calculate button `button` of a page; empty when there is no such
    // page or button.
    std::vector<std::string> run(int group, int item, int button,
                                 const std::vector<std::string>& texts) const;

private:
    PageDescriptor& page(ShapeId id);

    std::vector<PageDescriptor> pages_;  // catalogue order
};

// Places of the page's inputs, in screen order, from the window's usual
// columns and rows unless the page gives its own.
std::vector<InputPlace> inputPlaces(const PageDescriptor& page);
Rect resultPlace(const PageDescriptor& page);
Rect figurePlace(const PageDescriptor& page);
Rect buttonPlace(const PageDescriptor& page, std::size_t button);

}  // namespace tw
