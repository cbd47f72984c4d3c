#include "catalogue.h"

namespace tw {

namespace {

const std::array<GroupInfo, GROUP_COUNT> kGroups = {{
#include "catalogue_groups.inc"
}};

const std::array<ShapeInfo, SHAPE_COUNT> kShapes = {{
#include "catalogue_table.inc"
}};

}  // namespace

const std::array<GroupInfo, GROUP_COUNT>& groups() { return kGroups; }
const std::array<ShapeInfo, SHAPE_COUNT>& shapes() { return kShapes; }

const GroupInfo* groupInfo(int group)
{
    if (group < 0 || group >= GROUP_COUNT)
        return nullptr;
    return &kGroups[static_cast<std::size_t>(group)];
}

const ShapeInfo* shapeAt(int group, int item)
{
    const GroupInfo* g = groupInfo(group);
    if (!g || item < 0 || item >= g->itemCount)
        return nullptr;
    for (const ShapeInfo& s : kShapes)
        if (static_cast<int>(s.group) == group && s.item == item)
            return &s;
    return nullptr;
}

const ShapeInfo& shapeInfo(ShapeId id)
{
    // The enumerators run in catalogue order, so the id is the table index.
    return kShapes[static_cast<std::size_t>(id)];
}

const std::vector<const ShapeInfo*>& thumbnailTiles()
{
    static const std::vector<const ShapeInfo*> tiles = [] {
        std::vector<const ShapeInfo*> t;
        for (int g : {1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10})
            for (int i = 0; i < kGroups[static_cast<std::size_t>(g)].itemCount; ++i)
                t.push_back(shapeAt(g, i));
        return t;
    }();
    return tiles;
}

}  // namespace tw
