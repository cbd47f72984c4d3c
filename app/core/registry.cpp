/*
 * Builds one descriptor per catalogue shape, lets a start-up callback add inputs, buttons and
 * figures, then runs calculations and resolves screen places from the result. Descriptors stay in
 * catalogue order, so a ShapeId doubles as the index into pages_. Until setUp() has filled the
 * program's registry its pages have no buttons, and run() returns an empty list for them. The
 * place functions let a page's own values override its window's layout, and figurePlace() builds
 * on the other three.
 */
#include "registry.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

PageRegistry::PageRegistry()
{
    pages_.reserve(SHAPE_COUNT);
    for (const ShapeInfo& s : shapes()) {
        PageDescriptor p;
        p.group = s.group;
        p.item = s.item;
        p.id = s.id;
        p.caption = s.tabCaption;
        p.reportTitle = s.reportTitle;
        pages_.push_back(std::move(p));
    }
    // Picture-button widths of the elbow-and-tee pages that differ from 40.
    page(ShapeId::MultiPieceRightAngleElbow).pictureButtonWidth = 48;
    page(ShapeId::ReducingPerpendicularTee).pictureButtonWidth = 80;
}

namespace {

PageRegistry& programRegistry()
{
    // Built on first use and shared by the read-only instance() and the filling setUp().
    static PageRegistry registry;
    return registry;
}

}  // namespace

const PageRegistry& PageRegistry::instance() { return programRegistry(); }

void PageRegistry::setUp(void (*registerPages)(PageRegistry&))
{
    static bool filled = false;
    if (filled || !registerPages)
        return;
    // Set before the call, so a nested setUp() returns at once; a null callback leaves it unset.
    filled = true;
    registerPages(programRegistry());
}

PageDescriptor& PageRegistry::page(ShapeId id)
{
    // at() throws std::out_of_range for an id beyond the table.
    return pages_.at(static_cast<std::size_t>(id));
}

PageDescriptor& PageRegistry::define(ShapeId id, std::vector<InputField> inputs, Calculation calculate)
{
    return define(id, std::move(inputs), std::vector<CalculateButton>{{"计算", calculate}});
}

PageDescriptor& PageRegistry::define(ShapeId id, std::vector<InputField> inputs, std::vector<CalculateButton> buttons)
{
    PageDescriptor& p = page(id);
    p.inputs = std::move(inputs);
    p.buttons = std::move(buttons);
    p.figure = "figures/g" + std::to_string(static_cast<int>(p.group)) + "_" + std::to_string(p.item) + ".svg";
    return p;
}

const PageDescriptor* PageRegistry::find(int group, int item) const
{
    const ShapeInfo* s = shapeAt(group, item);
    // shapeAt() has already rejected bad groups and items, so the index needs no check of its own.
    return s ? &pages_[static_cast<std::size_t>(s->id)] : nullptr;
}

std::vector<std::string> PageRegistry::run(int group, int item, int button,
                                           const std::vector<std::string>& texts) const
{
    const PageDescriptor* p = find(group, item);
    if (!p || button < 0 || static_cast<std::size_t>(button) >= p->buttons.size())
        return {};
    const CalculateButton& b = p->buttons[static_cast<std::size_t>(button)];
    // A button may be listed without a function, and calling a null pointer would be undefined.
    if (!b.calculate)
        return {};
    return b.calculate(Inputs(texts));
}

namespace {

// Top of a row of the page's inputs: the window's usual rows, further rows
// at the same spacing, unless the page gives its own first row or spacing.
int rowTop(const WindowLayout& w, const InputRows& rows, int row)
{
    const int rowCount = static_cast<int>(w.rowTops.size());
    const int usualSpacing = rowCount > 1 ? w.rowTops[1] - w.rowTops[0] : 32;
    // One given value is enough, the window supplies the other: top 40 and spacing 26 put row 2 at
    // 92.
    if (rows.top || rows.spacing)
        return rows.top.value_or(w.rowTops.front()) + row * rows.spacing.value_or(usualSpacing);
    // With usual tops 10 and 42, row 3 lies at 42 + 2 * 32 = 106.
    return row < rowCount ? w.rowTops[static_cast<std::size_t>(row)]
                          : w.rowTops.back() + (row - rowCount + 1) * usualSpacing;
}

}  // namespace

std::vector<InputPlace> inputPlaces(const PageDescriptor& page)
{
    const WindowLayout& w = windowLayout(page.group);
    std::vector<InputPlace> places;
    int nextRow[2] = {0, 0};
    for (const InputField& in : page.inputs) {
        const int col = in.column == 1 ? 1 : 0;
        // Each column counts its own rows: inputs left, right, left take rows 0, 0 and 1.
        const int row = nextRow[col]++;
        const int top = rowTop(w, page.rows, row);
        const int labelX = w.labelX[static_cast<std::size_t>(col)];
        const int boxX = w.boxX[static_cast<std::size_t>(col)];
        InputPlace pl;
        pl.label = Rect{labelX, top, boxX - labelX, w.box.h};
        pl.box = Rect{boxX, top, w.box.w, w.box.h};
        places.push_back(pl);
    }
    return places;
}

Rect resultPlace(const PageDescriptor& page)
{
    return page.resultPlace.value_or(windowLayout(page.group).resultList);
}

Rect figurePlace(const PageDescriptor& page)
{
    if (page.figurePlace)
        return *page.figurePlace;
    const WindowLayout& w = windowLayout(page.group);
    // To the right of the inputs, the buttons and the list.
    int left = w.figureLeft;
    // Each item pushes the left edge to at least 8 past its right side: a box at 100, 60 wide,
    // gives 168.
    for (const InputPlace& in : inputPlaces(page))
        left = std::max(left, std::max(in.box.x + in.box.w, in.label.x + in.label.w) + 8);
    for (std::size_t b = 0; b < page.buttons.size(); ++b) {
        const Rect r = buttonPlace(page, b);
        left = std::max(left, r.x + r.w + 8);
    }
    const Rect list = resultPlace(page);
    left = std::max(left, list.x + list.w + 8);
    const int top = 32;
    // Measured from the top of the tabs, hence the subtraction of w.tabs.y from the window-level
    // buttons below: with tabs.y 10, a button at 380 limits the bottom to 362.
    int bottom = w.tabs.h - 16;
    // Keep clear of the window-level buttons along the bottom.
    for (const ExtraButton& b : w.extraButtons)
        bottom = std::min(bottom, b.place.y - w.tabs.y - 8);
    return Rect{left, top, w.tabs.w - left - 16, bottom - top};
}

Rect buttonPlace(const PageDescriptor& page, std::size_t button)
{
    // An index past the end falls through to the window's default, a spot shared by all buttons
    // without their own place.
    if (button < page.buttons.size() && page.buttons[button].place)
        return *page.buttons[button].place;
    const WindowLayout& w = windowLayout(page.group);
    if (w.pictureCalculate)
        return Rect{PICTURE_BUTTON.x, PICTURE_BUTTON.y, page.pictureButtonWidth, PICTURE_BUTTON.h};
    return w.calcButton;
}

}  // namespace tw
