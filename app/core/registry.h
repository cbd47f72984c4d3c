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

struct InputField {
    std::string label;   // exactly as stored: trailing blanks, "\r\n" kept
    int column = 0;      // 0 = left column, 1 = right column
    int row = -1;        // -1: next free row of its column
    bool whole = false;  // the page truncates it to a whole number
    std::string prefill; // text in the box when the window opens
    std::optional<Rect> labelPlace;  // explicit places, where a page differs
    std::optional<Rect> boxPlace;
};

struct CalculateButton {
    std::string caption;
    Calculation calculate = nullptr;
    std::optional<Rect> place;  // default: the window's usual calculate button
};

struct PageDescriptor {
    ShapeGroup group{};
    int item = 0;
    ShapeId id{};
    std::string caption;      // tab caption
    std::string reportTitle;  // first row of the printed report
    std::vector<InputField> inputs;     // screen order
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

    PageDescriptor& page(ShapeId id);
    // A page with its inputs (screen order), one "计算" button running
    // `calculate`, and its figure "figures/g<group>_<item>.svg".
    PageDescriptor& define(ShapeId id, std::vector<InputField> inputs, Calculation calculate);
    const PageDescriptor* find(int group, int item) const;
    const std::vector<PageDescriptor>& pages() const { return pages_; }

    // Runs calculate button `button` of a page; empty when there is no such
    // page or button.
    std::vector<std::string> run(int group, int item, int button,
                                 const std::vector<std::string>& texts) const;

private:
    std::vector<PageDescriptor> pages_;  // catalogue order
};

// Places of the page's inputs, in screen order, from the window's usual
// columns and rows unless the page gives its own.
std::vector<InputPlace> inputPlaces(const PageDescriptor& page);
Rect resultPlace(const PageDescriptor& page);
Rect figurePlace(const PageDescriptor& page);
Rect buttonPlace(const PageDescriptor& page, std::size_t button);

}  // namespace tw
