/*
 * Pins the shape catalogue, and the page registry's view of it, against hand-kept counts and
 * texts. Lookups by group and item number are walked to just past their ends, then shapes whose
 * four texts differ are counted and sampled, then the flat tile order is probed at chosen
 * positions. The last test reads the registry instance, which the test program's main sets up
 * before the tests run; the others call the catalogue functions directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue.h"
#include "registry.h"

using namespace tw;

TEST(Catalogue, GroupsAndCounts)
{
    // The counts add up to 127, which must equal SHAPE_COUNT, so a shape added to a group needs
    // that group's count raised here too.
    const int expected[GROUP_COUNT] = {7, 9, 15, 15, 23, 3, 10, 15, 12, 10, 8};
    int total = 0;
    for (int g = 0; g < GROUP_COUNT; ++g) {
        ASSERT_NE(groupInfo(g), nullptr);
        EXPECT_EQ(groupInfo(g)->itemCount, expected[g]);
        total += groupInfo(g)->itemCount;
        for (int i = 0; i < expected[g]; ++i) {
            const ShapeInfo* s = shapeAt(g, i);
            ASSERT_NE(s, nullptr);
            // Compares addresses, not contents: lookup by id and lookup by position must lead to
            // the same entry.
            EXPECT_EQ(&shapeInfo(s->id), s);
        }
        EXPECT_EQ(shapeAt(g, expected[g]), nullptr);
    }
    EXPECT_EQ(total, SHAPE_COUNT);
    EXPECT_EQ(groupInfo(11), nullptr);
    EXPECT_EQ(groupInfo(-1), nullptr);
    EXPECT_STREQ(groupInfo(10)->caption, "不可展开曲面（球与螺旋面）展开计算");
    EXPECT_STREQ(groupInfo(1)->description, "对常见的弯头类工件进行展开计算");
    EXPECT_STREQ(groupInfo(3)->description, "");
}

TEST(Catalogue, ShapesWhoseTextsDiffer)
{
    int differing = 0;
    for (const ShapeInfo& s : shapes()) {
        // The set holds std::string, so texts are compared by content, and a trailing blank alone
        // makes a shape count as differing.
        const std::set<std::string> texts = {s.catalogueCaption, s.tabCaption, s.thumbnailLabel, s.reportTitle};
        if (texts.size() > 1)
            ++differing;
    }
    EXPECT_EQ(differing, 16);

    const ShapeInfo& hex = shapeInfo(ShapeId::RegularHexagonalPyramid);
    EXPECT_STREQ(hex.catalogueCaption, "正六棱椎 ");  // trailing blank
    EXPECT_STREQ(hex.tabCaption, "正六棱锥");
    const ShapeInfo& ecc = shapeInfo(ShapeId::SquareRightAngleEccentricConnector);
    EXPECT_STREQ(ecc.tabCaption, "方口直角偏心连接管");
    EXPECT_STREQ(ecc.reportTitle, "方口直角偏心连接管 ");
    EXPECT_STREQ(ecc.thumbnailLabel, "方口直角偏心连接管 ");
    const ShapeInfo& arch = *shapeAt(6, 5);
    EXPECT_STREQ(arch.catalogueCaption, "四节横拱形弯管");
    EXPECT_STREQ(arch.tabCaption, "两节横拱形弯管");
    EXPECT_STREQ(shapeAt(1, 0)->tabCaption, "两节弯头");
    EXPECT_STREQ(shapeAt(1, 0)->thumbnailLabel, "两节等径直角圆柱弯头");
    // The repeated caption of group 2 items 5 and 8.
    EXPECT_STREQ(shapeAt(2, 5)->catalogueCaption, shapeAt(2, 8)->catalogueCaption);
    EXPECT_NE(shapeAt(2, 5)->id, shapeAt(2, 8)->id);
    EXPECT_STREQ(shapeAt(1, 8)->hint, "渐缩弯头");
    EXPECT_STREQ(shapeAt(2, 1)->hint, "正四棱锥");
    EXPECT_STREQ(shapeAt(2, 0)->hint, "");
}

TEST(Catalogue, ThumbnailTileOrder)
{
    // Tile numbers in the remarks below start at 1, so tile 40 is index 39. The ASSERT on the size
    // keeps index 126 in range.
    const auto& tiles = thumbnailTiles();
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(SHAPE_COUNT));
    EXPECT_EQ(tiles[0]->id, ShapeId::TwoPieceRightAngleElbow);          // tile 1
    EXPECT_EQ(tiles[39]->id, ShapeId::ObliqueCutCylinder);              // tile 40
    EXPECT_EQ(tiles[77]->id, ShapeId::TwoPieceTransverseArchedBend);    // tile 78
    EXPECT_STREQ(tiles[77]->thumbnailLabel, "两节横拱形弯管");
    EXPECT_EQ(tiles[119]->id, ShapeId::HemisphericalHead);              // tile 120
    EXPECT_EQ(tiles[126]->id, ShapeId::HalfTurnTaperedRectangularHelix); // tile 127
}

TEST(Catalogue, RegistryHasEveryPageWithItsCaption)
{
    const PageRegistry& reg = PageRegistry::instance();
    // The registry's caption is the tab text: this shape's catalogue caption begins with 四节, its
    // tab caption with 两节.
    EXPECT_EQ(reg.find(6, 5)->caption, "两节横拱形弯管");
    EXPECT_EQ(reg.find(2, 14)->reportTitle, "方口直角偏心连接管 ");
    EXPECT_EQ(reg.find(2, 14)->caption, "方口直角偏心连接管");
    EXPECT_EQ(reg.find(4, 20)->reportTitle, "圆柱主管接三锥支管四通管");
    EXPECT_EQ(reg.find(7, 1)->reportTitle, "小圆柱管直叉V形顶大圆柱管");
    EXPECT_EQ(reg.find(1, 2)->pictureButtonWidth, 48);
    EXPECT_EQ(reg.find(1, 6)->pictureButtonWidth, 80);
    EXPECT_EQ(reg.find(1, 0)->pictureButtonWidth, 40);
    EXPECT_EQ(reg.find(11, 0), nullptr);
}
