#include "catalogue.h"

namespace tw {

namespace {

// The tables take their sizes from their rows, so a row too many or too few
// shows in the checks below instead of an empty entry.
constexpr auto kGroups = std::to_array<GroupInfo>({
#include "catalogue_groups.inc"
});

constexpr auto kShapes = std::to_array<ShapeInfo>({
#include "catalogue_table.inc"
});

// The ShapeId enumerators once more, to count them.
enum class CountedIds {
#include "catalogue_ids.inc"
    Count
};

// The three tables agree with each other and with the counts: every group
// in order with as many rows as its item count, items numbered from 0 within
// their group, each row's id its own index.
constexpr bool tablesAgree()
{
    if (kGroups.size() != GROUP_COUNT || kShapes.size() != SHAPE_COUNT ||
        static_cast<int>(CountedIds::Count) != SHAPE_COUNT)
        return false;
    std::size_t row = 0;
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        if (static_cast<std::size_t>(kGroups[g].group) != g)
            return false;
        for (int item = 0; item < kGroups[g].itemCount; ++item, ++row) {
            if (row >= kShapes.size())
                return false;
            const ShapeInfo& s = kShapes[row];
            if (static_cast<std::size_t>(s.group) != g || s.item != item || static_cast<std::size_t>(s.id) != row)
                return false;
        }
    }
    return row == kShapes.size();
}
static_assert(tablesAgree(), "the catalogue tables disagree with each other or with GROUP_COUNT / SHAPE_COUNT");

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
