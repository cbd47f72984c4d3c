// The eleven calculation windows: titles, sizes, print buttons and the usual
// places of the controls on their pages.
#pragma once

#include <array>
#include <vector>

#include "catalogue.h"
#include "geometry.h"

namespace tw {

struct ExtraButton {
    enum class Action { CloseWindow, EndProgram };
    const char* caption;
    Rect place;
    Action action;
};

struct WindowLayout {
    ShapeGroup group;
    const char* name;   // class name, e.g. "SingleSectionPipeWindow"
    const char* title;
    Rect design;        // design place and size
    const char* tabName;
    Rect tabs;          // tab control, window coordinates
    const char* printName;
    Rect printButton;   // window-level, over the tab control
    const char* printCaption;
    int gridNumber;     // N of the window's print grid / data source / provider
    std::vector<ExtraButton> extraButtons;

    // Usual places on the pages (page coordinates = tab control coordinates).
    Rect resultList;
    Rect calcButton;            // ignored where pictureCalculate is set
    bool pictureCalculate;      // picture button + "计算" label (elbow-and-tee)
    std::array<int, 2> labelX;  // left / right input column
    std::array<int, 2> boxX;
    Size box;
    std::vector<int> rowTops;   // the usual rows; further rows follow at the same spacing
    int figureLeft;
};

const std::array<WindowLayout, GROUP_COUNT>& windowLayouts();
const WindowLayout& windowLayout(ShapeGroup group);

// The elbow-and-tee window's picture calculate button and its label.
inline constexpr Rect PICTURE_BUTTON{152, 160, 40, 32};
inline constexpr Rect PICTURE_BUTTON_LABEL{64, 168, 80, 24};

}  // namespace tw
