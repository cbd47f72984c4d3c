// The shape catalogue: 11 groups, 127 shapes, their texts, and the
// navigation state (current group and item) the catalogue menu holds.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tw {

enum class ShapeGroup : int {
    SingleSectionPipe = 0,
    ElbowTee = 1,
    PlateMember = 2,
    PlateBendBranch = 3,
    CylinderConeBendBranch = 4,
    SerpentinePipe = 5,
    FlatCurvedCombination = 6,
    FlatCurvedIntersection = 7,
    RoundToRectangle = 8,
    RoundToRound = 9,
    NonDevelopableSurface = 10,
};

inline constexpr int GROUP_COUNT = 11;
inline constexpr int SHAPE_COUNT = 127;

enum class ShapeId : int {
#include "catalogue_ids.inc"
};

struct GroupInfo {
    ShapeGroup group;
    const char* caption;
    const char* description;  // empty where the group has none
    int itemCount;
    const char* windowName;
};

struct ShapeInfo {
    ShapeGroup group;
    int item;  // index within the group = tab page index
    ShapeId id;
    const char* name;              // the ShapeId enumerator's name
    const char* catalogueCaption;  // shown in the catalogue menu
    const char* tabCaption;        // the calculation page's tab
    const char* thumbnailLabel;    // under the quick-select thumbnail
    const char* reportTitle;       // first row of the printed report
    const char* hint;              // empty where the item has none
};

const std::array<GroupInfo, GROUP_COUNT>& groups();
const std::array<ShapeInfo, SHAPE_COUNT>& shapes();

// nullptr when the group or item is out of range.
const GroupInfo* groupInfo(int group);
const ShapeInfo* shapeAt(int group, int item);
const ShapeInfo& shapeInfo(ShapeId id);

// Quick-select tiles: tile n (1..127) in the group order 1, 2, 3, 0, 4..10,
// each group's shapes in item order. Index 0 of the result is tile 1.
const std::vector<const ShapeInfo*>& thumbnailTiles();

// The catalogue's navigation state: what the menu or a thumbnail last chose.
struct NavigationState {
    int currentGroup = -1;
    int currentItem = -1;
};

}  // namespace tw
