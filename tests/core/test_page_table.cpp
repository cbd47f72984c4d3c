// Every page of the program against one table: its shape, tab caption, report
// title, input labels by column, the boxes it truncates or fills in, its
// calculate buttons and its figure, which must exist and keep to the house
// style of assets/figures/STYLE.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

// One expected page, written as a positional aggregate: a row gives its values in member order and
// may stop early, and the members left off take their defaults. A row that needs a later member
// must therefore spell out the ones before it. Page 2/10 writes {} for whole and {"计算"} for
// buttons just to reach its report title. An explicit {} for buttons would mean an empty list, not
// the default button.
struct Page {
    // Group and item together are the key of a page: they look up the descriptor and the catalogue
    // entry, and they also form the name of the figure file. Both count from 0, and items start
    // again at 0 in each group.
    int group;
    int item;
    // Checked twice, against the descriptor and against the catalogue entry, so a page registered
    // under the wrong shape shows up even when its captions match.
    ShapeId id;
    // Not unique: 2/5 and 2/8 share the caption 斜下口方锥管, so a page must be identified by group and
    // item, never by this text.
    const char* caption;  // the tab caption
    // The length of this list is also the boundary between the columns: box numbers below
    // left.size() belong here, and the rest index into right.
    Lines left;           // labels of the left column, top to bottom
    // Empty for a page with a single column. Moving a label from left to right keeps its box
    // number if the order stays the same, but changes the column the test expects.
    Lines right;          // then those of the right column
    // Zero-based numbers that run on from the left column into the right one. Page 1/3 has four
    // left labels, so its entry 5 is right[5 - 4] = right[1], the box 弯头角度. Inserting a label
    // ahead of a listed box means raising its number here. A box that is not listed is expected
    // not to be truncated, so an empty list is a check too.
    std::vector<std::size_t> whole = {};  // boxes (screen order) truncated to whole numbers
    // Captions in button order. Page 4/15 is the one row with two buttons; the other rows expect
    // the single default.
    Lines buttons = {"计算"};
    // Null means that the title equals the caption. An empty string is not null, so it would be
    // taken as an expected empty title. Five rows set it: 2/10, 2/11, 2/14, 4/20 and 7/1. The
    // title of 2/14 differs from its caption by a trailing blank alone, so trimming it would
    // change what is expected.
    const char* reportTitle = nullptr;  // the caption unless given
};

// Labels are stored exactly: some end in a blank or a line break, one holds a
// line break inside.
const std::vector<Page> kPages = {
    // --- Single-section cylinders and cones ---------------------------------
    {0, 0, ShapeId::ObliqueCutCylinder, "斜截圆柱管", {"直径D", "高度H", "角度φ", "厚度t"}, {"等分数n"}},
    {0, 1, ShapeId::ObliqueCutEllipticCylinder, "斜截椭圆柱管", {"长轴d1", "短轴d2", "角度φ", "高度H"}, {"等分数n"}},
    {0, 2, ShapeId::ParallelMouthEllipticCylinder, "平行圆口椭圆柱连接管", {"直径D", "高度H", "角度φ", "等分数n"}, {}},
    {0, 3, ShapeId::RightConeFrustum, "截头正圆锥管", {"直径D", "直径d", "高度H", "料厚t"}, {}},
    {0, 4, ShapeId::ObliqueCutRightCone, "斜截正圆锥管", {"半径R", "高度H1", "高度H", "角度β"}, {"多少等分n"}},
    {0, 5, ShapeId::RightEllipticCone, "正椭圆锥", {"长轴2a", "短轴2b ", "锥高度H", "多少等分n"}, {}},
    {0, 6, ShapeId::ParallelMouthObliqueEllipticCone, "平行圆口斜椭圆锥管", {"直径D", "直径d", "高度H", "高度H1"},
     {"长度L", "长度L1", "多少等分n"}},

    // --- Elbows, tees and the tapered elbow --------------------------------
    {1, 0, ShapeId::TwoPieceRightAngleElbow, "两节弯头", {"圆柱管外径", "材料厚度", "多少等分"}, {}, {2}},
    {1, 1, ShapeId::TwoPieceAnyAngleElbow, "任意角弯头", {"圆柱管外径", "材料厚度", "两管轴线夹角", "多少等分"}, {}},
    {1, 2, ShapeId::MultiPieceRightAngleElbow, "多节等径直角", {"圆柱管外径", "材料厚度", "弯头节数", "多少等分"},
     {"弯头半径"}},
    {1, 3, ShapeId::MultiPieceAnyAngleElbow, "多节任意角", {"圆柱管外径", "材料厚度", "弯头节数", "多少等分"},
     {"弯头半径", "弯头角度"}, {5}},
    {1, 4, ShapeId::EqualDiameterTee, "等径三通", {"圆柱管外径", "多少等分", "两管角度", "材料厚度"}, {}, {2}},
    {1, 5, ShapeId::EqualDiameterYTee, "Y形三通", {"圆柱管外径", "多少等分", "两管角度", "材料厚度"}, {}, {2}},
    {1, 6, ShapeId::ReducingPerpendicularTee, "异径正交三通", {"大圆柱管外径", "小圆柱管外径", "材料厚度", "多少等分"},
     {}, {2}},
    {1, 7, ShapeId::ReducingObliqueTee, "异径斜交三通", {"大圆柱管外径", "小圆柱管外径", "多少等分", "两管角度"},
     {"大管材料厚度", "小管材料厚度"}, {2}},
    {1, 8, ShapeId::TaperedElbow, "渐缩弯头", {"大圆柱管外径D", "小圆柱管外径d", "弯曲中心线半径R", "端口平面夹角λ "},
     {"节数N", "多少等分n"}, {3}},

    // --- Plate members -----------------------------------------------------
    {2, 0, ShapeId::RegularTriangularPyramid, "正三棱锥", {"锥高H\r\n", "底边长W", "板厚t\r\n"}, {}},
    {2, 1, ShapeId::RegularSquarePyramid, "正四棱锥", {"锥高H\r\n", "底边长W", "板厚t\r\n"}, {}},
    {2, 2, ShapeId::RegularHexagonalPyramid, "正六棱锥", {"锥高H\r\n", "底边长W"}, {}},
    {2, 3, ShapeId::SquareFrustum, "方锥管", {"上口边长W", "下口边长L", "锥高H\r\n", "板厚t\r\n"}, {}},
    {2, 4, ShapeId::RectangularFrustum, "矩形锥管", {"上口边长L1", "上口边长W1", "下口边长L2", "下口边长W2"}, {"高度H"}},
    {2, 5, ShapeId::ObliqueBottomSquareFrustum, "斜下口方锥管", {"上口边长L", "下口边长W", "高度H", "上下口夹角a"}, {}},
    {2, 6, ShapeId::ObliqueTopRectangularPrism, "斜上口矩形棱柱管", {"长度L", "宽度W", "高度H1", "高度H2"}, {"厚度t"}},
    {2, 7, ShapeId::ReorientingRectangularConnector, "矩形换向连接管",
     {"上口边长L1", "上口边长W1", "下口边长L2", "下口边长W2"}, {"高度H"}},
    {2, 8, ShapeId::ObliqueBottomSquareTransition, "斜下口方锥管", {"上口边长L1", "下口边长L2", "下部宽W", "下部宽W1"},
     {"高度H", "两面角度a"}},
    {2, 9, ShapeId::ObliqueTopSquareTransition, "斜上口方锥管", {"上口宽度L1", "上口宽度L2", "高度H1", "高度H2"}, {}},
    {2, 10, ShapeId::Twisted45SquareTransition, "上口扭45度方锥管", {"边长A", "下口边长L", "高度H\r\n"}, {}, {}, {"计算"},
     "上口扭转45度的方锥管"},
    {2, 11, ShapeId::Twisted45EccentricConnector, "上口扭45度连接管", {"边长A", "下口边长L", "偏心距E", "高度H\r\n"}, {},
     {}, {"计算"}, "上口扭转45度的连接管"},
    {2, 12, ShapeId::SquareRightAngleConnector, "方口直角连接管", {"上口边长L", "下口宽W", "高度H\r\n", "宽度A"}, {}},
    {2, 13, ShapeId::SquareObliqueFunnel, "方口斜漏斗", {"上口边长L", "上口宽W", "宽度A", "高度H\r\n", "斜长B\r\n"}, {}},
    {2, 14, ShapeId::SquareRightAngleEccentricConnector, "方口直角偏心连接管", {"上口边长L", "下口宽W", "高度H\r\n"}, {},
     {}, {"计算"}, "方口直角偏心连接管 "},

    // --- Plate bends and multi-way pipes -----------------------------------
    {3, 0, ShapeId::TwoPieceRightAngleRectangularBend, "两节直角矩形弯管", {"上口边长L", "宽度W", "高度H\r\n", "板厚t\r\n"},
     {}},
    {3, 1, ShapeId::SquareFunnel, "方漏斗", {"下口边长L1", "上口边长L2", "宽度W", "宽度W1", "宽度W2"},
     {"宽度W3", "宽度W4", "高度H1", "高度H2", "高度H3"}},
    {3, 2, ShapeId::TwoPieceRightAngleSquareBend, "两节直角方弯管", {"边长L", "高度H\r\n", "板厚t\r\n"}, {}},
    {3, 3, ShapeId::TwoPieceRectangularObliqueFunnel, "两节矩形口斜漏斗", {"上口边长L1", "边长L2", "宽度W1", "宽度W2", "高度H1"},
     {"高度H2", "长度A", "长度B"}},
    {3, 4, ShapeId::TwoPieceAnyAngleSquareBend, "两节方形任意角弯管", {"上口边长L1", "下口边长L2", "边长L3", "宽度W", "高度H1"},
     {"高度H2", "角度α"}},
    {3, 5, ShapeId::ThreePieceRectangularConnector, "三节矩形连接管", {"边长L1", "边长L2", "宽度W", "板厚t", "高度H1"},
     {"高度H2", "高度H4", "高度H5", "高度H6"}},
    {3, 6, ShapeId::ThreePieceReorientingRectangularBend, "三节直角换向矩形弯管",
     {"边长L1", "边长L2", "边长L3", "边长L4", "宽度W1"}, {"宽度W2", "高度H1", "高度H2", "高度H3", "高度H4"}},
    {3, 7, ShapeId::ThreePieceRightAngleRectangularConnector, "三节直角矩形口连接管",
     {"上口边长L1", "边长L2", "边长L3", "边长L4", "宽度W1", "宽度W2"}, {"宽度W3", "高度H1", "高度H2", "高度H3", "高度H4"}},
    {3, 8, ShapeId::ThreePieceStaggeredRectangularConnector, "三节错位矩形口连接管",
     {"长度L1", "长度L2", "长度L3", "长度L4", "宽度W1", "宽度W2"}, {"高度H1", "高度H2", "高度H3", "高度H4"}},
    {3, 9, ShapeId::FourPieceTaperedRightAngleBend, "四节渐变直角弯管", {"长度L", "高度H\r\n", "半径R", "板厚t\r\n"}, {}},
    {3, 10, ShapeId::ThreePieceReorientingBendWithThickness, "直角换向三节矩形弯管",
     {"上口边长L1", "下口边长L2", "下口边长L3", "下口边长L4", "高度H1", "高度H2"}, {"高度H3", "高度H4", "板厚T"}},
    {3, 11, ShapeId::SquareBreechesTee, "方口裤形三通管", {"上口边长L1", "下口边长L2", "两件距L3", "高度H1", "高度H2"},
     {"板厚T"}},
    {3, 12, ShapeId::RectangularBreechesTee, "矩形口裤形三通管", {"上口边长L1", "下口边长L2", "两件距L3", "高度H1", "高度H2"},
     {"板厚T"}},
    {3, 13, ShapeId::SquareRightAngleTee, "方口直角三通管", {"上口边长L", "下口边长L1", "中线长L2", "高度H"}, {}},
    {3, 14, ShapeId::RectangularForkedTee, "矩形口叉形三通管",
     {"上口边长L1", "下口边长L2", "斜长L3", "斜长L4", "高度H1", "高度H2"}, {"高度H3", "高度H4", "板厚T", "两件角度α", "两件角度β"}},

    // --- Cylinder and cone bends and multi-way pipes -----------------------
    {4, 0, ShapeId::ThreePieceParallelMouthCylinderBend, "三节平行口等径圆柱弯管", {"直径D", "长度L1", "长度L2", "角度φ"},
     {"厚度t", "等分数n"}},
    {4, 1, ShapeId::TwoPieceAnyAngleConeBend, "两节任意角圆锥弯管", {"直径D", "直径d", "长度H1", "长度H2"},
     {"角度φ", "等分数n"}},
    {4, 2, ShapeId::TwoPieceRightAngleCylinderConeBend, "两节直角圆柱圆锥弯管", {"直径D", "直径d", "高度H", "长度L"},
     {"等分数n1", "等分数n2"}},
    {4, 3, ShapeId::TwoPieceAnyAngleCylinderConeBend, "两节任意角圆柱圆锥弯管", {"直径D", "直径d", "高度H", "长度L"},
     {"角度λ", "等分数n1", "等分数n2"}},
    {4, 4, ShapeId::TwoPieceAnyAngleConeCylinderBend, "两节任意角圆锥圆柱弯管", {"直径D", "直径d", "高度H", "长度L"},
     {"角度λ", "等分数n1", "等分数n2"}},
    {4, 5, ShapeId::ThreePieceParallelMouthReducingBend, "三节平行口异径圆柱圆锥弯管",
     {"直径D", "直径d", "高度H1", "高度H2", "高度H3"}, {"长度L", "等分数n1", "等分数n2", "等分数n3"}},
    {4, 6, ShapeId::ThreePieceRightAngleReducingBend, "三节直角异径圆柱圆锥弯管",
     {"直径D", "直径d", "高度H1", "高度H2", "等分数n3"}, {"高度H3", "长度L", "等分数n1", "等分数n2"}},
    {4, 7, ShapeId::EqualDiameterBreechesTee, "等径裤形圆柱三通管", {"直径D", "直径d", "长度L", "高度H1"}, {"料厚t", "等分数n"}},
    {4, 8, ShapeId::EqualDiameterObliqueInsertTee, "带斜插管的等径圆柱三通管", {"直径D", "长度L", "半径R", "等分数n"}, {}},
    {4, 9, ShapeId::FourPieceRightAngleTwoWayTee, "四节等径直角双向圆柱三通管", {"直径D", "半径R", "等分数n"}, {}},
    {4, 10, ShapeId::EqualDiameterYGussetTee, "等径Y形补料圆柱三通管", {"直径D", "高度H", "高度H1", "高度H2", "等分数n"}, {}},
    {4, 11, ShapeId::EqualDiameterGussetTee, "等径补料圆柱三通管", {"直径D", "高度H", "高度H1"}, {"等分数n"}},
    {4, 12, ShapeId::EqualDiameterPerpendicularGussetTee, "等径正交补料圆柱三通管", {"直径D", "高度H", "高度H1", "长度L"},
     {"长度L1", "等分数n"}},
    {4, 13, ShapeId::TShapedEqualDiameterGussetTee, "丁字形等径补料圆柱三通管", {"直径D", "长度L", "长度L1", "高度H"},
     {"高度H1", "高度H2", "等分数n"}},
    {4, 14, ShapeId::PerpendicularSpindleGussetTee, "带补料正交等径圆柱三通管", {"直径D", "高度H", "长度L", "高度H1"},
     {"长度L1", "等分数n"}},
    {4, 15, ShapeId::ReducingObliqueOffsetTee, "异径斜、偏交圆柱三通管", {"直径D", "长度L", "直径d", "高度H"},
     {"角度θ", "偏距e", "长度L1", "等分数n"}, {}, {"普通型计算", "角度θ=90度角计算"}},
    {4, 16, ShapeId::ReducingOffsetCross, "异径偏交圆柱四通管", {"直径D", "直径d", "长度L", "长度L1"},
     {"高度H", "高度H1", "偏距e", "等分数n"}},
    {4, 17, ShapeId::PerpendicularConeCylinderTee, "正交圆锥圆柱三通管", {"直径D", "直径d", "高度H", "高度H1"}, {"等分数n"}},
    {4, 18, ShapeId::EllipticConeBreechesTee, "裤形椭圆锥三通管", {"直径D", "直径d", "角度β", "高度H"}, {"等分数n"}},
    {4, 19, ShapeId::ConePerpendicularCylinderBranch, "圆锥正交圆柱支管", {"直径D", "高度H", "高度H1", "直径d"},
     {"长度L", "等分数n"}},
    {4, 20, ShapeId::CylinderMainThreeConeBranchCross, "圆柱主管接三圆锥支管四通管", {"直径D", "直径d", "高度H", "高度H1"},
     {"等分数n"}, {}, {"计算"}, "圆柱主管接三锥支管四通管"},
    {4, 21, ShapeId::YConeCylinderTee, "Y形圆锥圆柱三通管", {"直径D", "高度H", "角度β", "直径d"},
     {"长度L", "等分数n", "等分数n1"}},
    {4, 22, ShapeId::YCylinderConeTee, "Y形圆柱圆锥三通管", {"直径D", "高度H", "直径d", "长度L"},
     {"角度β", "等分数n", "等分数n1"}},

    // --- Serpentine pipes --------------------------------------------------
    {5, 0, ShapeId::ThreePieceSerpentineBend, "三节等径蛇形弯管", {"直径D", "长度L", "高度H1", "高度H2"},
     {"宽度W1", "宽度W2", "等分数n"}},
    {5, 1, ShapeId::ThreePieceRightAngleSerpentineBend, "三节等径直角蛇形弯管", {"直径D", "长度L", "高度H", "等分数n"}, {}},
    {5, 2, ShapeId::FivePieceSerpentineTee, "五节等径蛇形三通管", {"直径D", "半径R1", "半径R2", "长度L3"}, {"等分数n"}},

    // --- Flat and curved plates combined -----------------------------------
    {6, 0, ShapeId::SingleRoundedCornerSquareConnector, "单圆角方形连接管", {"中心宽L", "高度H\r\n", "上口半径r", "下口半径R "},
     {"材料厚度t"}},
    {6, 1, ShapeId::RoundedCornerSquareConnector, "带圆角方形连接管", {"上口宽L", "高度H\r\n", "上口圆角r", "下口圆角R1 "}, {}},
    {6, 2, ShapeId::TwoPieceArchedBend, "两节拱形弯管", {"中心长L\r\n", "半径R", "高度H\r\n", "两管角度a"},
     {"材料厚度t", "拱形半圆周等分数N\r\n"}},
    {6, 3, ShapeId::ThreePieceRightAngleArchedBend, "三节直角拱形弯管", {"半径R", "拱形半径r", "高度H\r\n"},
     {"材料厚度t", "拱形半圆周等分数N\r\n"}},
    {6, 4, ShapeId::FourPieceRightAngleArchedBend, "四节直角拱形弯管", {"半径R", "拱形半径r", "高度H\r\n"},
     {"材料厚度t", "拱形半圆周等分数N\r\n"}},
    {6, 5, ShapeId::TwoPieceTransverseArchedBend, "两节横拱形弯管", {"中心长L\r\n", "拱形半径r", "宽度W", "两管角度a"},
     {"材料厚度t", "拱形半圆周等分数N\r\n"}},
    {6, 6, ShapeId::ThreePieceRightAngleTransverseArchedBend, "三节直角横拱形弯管", {"半径R\r\n", "拱形半径r", "宽度W"},
     {"拱形半圆周等分数N\r\n"}},
    {6, 7, ShapeId::FourPieceRightAngleOblongBend, "四节直角长圆形弯管", {"半径R\r\n", "拱形半径r", "宽度L"},
     {"拱形半圆周等分数N\r\n"}},
    {6, 8, ShapeId::RightAngleOblongTee, "直角长圆三通管", {"拱形半径r", "高度H\r\n", "上口宽度L"},
     {"下口宽度L1", "拱形半圆周等分数N\r\n"}},
    {6, 9, ShapeId::ParallelMouthOblongBreechesTee, "平行口长圆裤形三通管", {"半径r", "宽度L", "高度H\r\n1"},
     {"高度H2", "高度H3", "多少等分数N\r\n"}},

    // --- Flat and curved surfaces meeting ----------------------------------
    {7, 0, ShapeId::CylinderOnTwoPieceRectangularBend, "圆柱管正交两节矩形弯管",
     {"上口直径D", "上口高H\r\n", "两管角度B", "下管长L\r\n", "多少等分n"}, {"下口宽H1", "下部宽W\r\n", "材料厚t"}},
    {7, 1, ShapeId::SmallCylinderIntoVTopLargeCylinder, "小圆柱管直插V形顶大圆柱管",
     {"下口直径D", "上口直径d", "高度H1 ", "高度H2"}, {"高度H3", "上部多少等分n1", "下部多少等分n2"}, {}, {"计算"},
     "小圆柱管直叉V形顶大圆柱管"},
    {7, 2, ShapeId::SquarePipePerpendicularCylinderTee, "方管正交圆柱三通管", {"下口直径D", "上口宽L", "下口宽L1"},
     {"材料厚度t", "高度H"}},
    {7, 3, ShapeId::RectangularPipeObliqueCylinderTee, "矩形管斜交圆柱三通管",
     {"上口直径L", "上口宽W", "两管角度O", "高度H", "长度L1"}, {"下口直径D", "下部宽L2", "材料厚t", "多少等分n"}},
    {7, 4, ShapeId::RectangularPipeOffsetObliqueCylinderTee, "矩形管偏、斜交圆柱三通管",
     {"上口直径L1", "上口宽l2", "下部宽l3", "宽度W", "长度H"}, {"两管角度θ", "下部直径D", "上部偏心距e", "多少等分n"}},
    {7, 5, ShapeId::SquarePipePerpendicularCone, "方管正交圆锥管", {"上口宽A", "高度H", "下部半径R"}, {"下部虚高H1", "多少等分n"}},
    {7, 6, ShapeId::Twisted45SquarePipeCylinderTee, "扭转45度方管正交圆柱三通管", {"上口宽L", "高度H", "下部半径D"},
     {"下部宽度L1", "多少等分n"}},
    {7, 7, ShapeId::RoundPipePerpendicularSquarePrismTee, "圆管正交方柱三通管", {"上部直径D", "高度H", "下口宽W", "多少等分n"},
     {"下部宽度L", "材料厚度t"}},
    {7, 8, ShapeId::RoundPipeObliqueSquarePrismTee, "圆管斜交方柱三通管", {"上部直径D", "两件角度θ", "高度H", "交线宽度L"},
     {"下部宽度L1", "下口宽W", "多少等分n"}},
    {7, 9, ShapeId::InvertedPyramidPerpendicularCylinderTee, "倒四棱锥正交圆柱三通管",
     {"上部长度L", "上部宽度W", "高度H", "高度H1"}, {"柱管直径D", "下部宽度L1", "多少等分n"}},
    {7, 10, ShapeId::CylinderPerpendicularPyramid, "圆柱管正交四棱锥管", {"上部直径D", "高度H", "下部宽度L", "棱锥角度β"},
     {"材料厚度t", "多少等分n"}},
    {7, 11, ShapeId::CylinderHorizontalPyramid, "圆柱管平交四棱锥管", {"柱管直径D", "宽度L", "高度H1", "高度H"},
     {"下部宽度W", "多少等分n"}},
    {7, 12, ShapeId::CylinderOffsetPyramid, "圆柱管偏交四棱锥管", {"下口宽W", "高度H1", "上部直径D", "高度H"},
     {"上部宽度L", "多少等分n"}},
    {7, 13, ShapeId::CylinderObliquePyramid, "圆柱管斜交四棱锥管", {"下部宽度L", "高度H", "斜管高度H1", "交线高度H2"},
     {"两件角度β", "上部直径D", "多少等分n"}},
    {7, 14, ShapeId::RectangularPipeTransverseRightCone, "矩形管横交正圆锥管",
     {"下部直径D", "上口直径d", "高度H1", "高度H2", "高度H3"}, {"长度W", "宽度L", "材料厚度t"}},

    // --- Round-to-rectangle connectors -------------------------------------
    {8, 0, ShapeId::RoundTopSquareBottom, "圆顶方底连接管", {"上口直径", "下口边长", "高度", "材料厚度"}, {"多少等分"}},
    {8, 1, ShapeId::RoundTopRectangleBottom, "圆顶矩形底连接管", {"上口直径", "下口长", "下口宽", "高度"}, {"多少等分"}},
    {8, 2, ShapeId::RoundTopRectangleBottomEccentric, "圆顶矩形底偏心连接管", {"上口直径", "下口长", "下口宽", "高度"},
     {"多少等分", "下口长方向偏心值", "下口宽方向偏心值"}},
    {8, 3, ShapeId::RectangleTopRoundBottom, "矩形顶圆底连接管", {"上口长", "上口宽", "下口直径", "高度"},
     {"多少等分", "上口长方向偏心值"}},
    {8, 4, ShapeId::OblongTopRectangleBottom, "长圆顶矩形底连接管", {"下口长", "上口长", "下口宽", "高度"},
     {"多少等分", "上口半径"}},
    {8, 5, ShapeId::RoundTopObliqueRectangleBottom, "圆顶矩形斜底连接管", {"上口直径", "下口长", "上口中长", "下口宽"},
     {"多少等分", "斜高长", "斜高短"}},
    {8, 6, ShapeId::RoundTopRectangleSideBottom, "圆顶矩形侧底连接管", {"上口直径", "上口中长", "下口宽"},
     {"下口高", "上部高", "多少等分"}},
    {8, 7, ShapeId::ObliqueRectangleTopRoundSideBottom, "矩形斜顶圆侧底连接管", {"上口直径D ", "上口宽W", "上部宽L ", "总宽L1"},
     {"余宽L2", "上口中长H", "多少等分"}},
    {8, 8, ShapeId::ObliqueRoundTopSquareBottom, "斜圆顶方底连接管", {"上口直径D ", "下部宽L ", "中心高H", "角度β"}, {"多少等分"}},
    {8, 9, ShapeId::ObliqueRectangleTopOblongSideBottom, "矩形斜顶长圆侧底连接管", {"上口长L ", "总长L1", "斜长L2", "下底宽W"},
     {"上底中长H", "上口半径R", "多少等分"}},
    {8, 10, ShapeId::RoundTopRectangleBottomTwoPieceElbow, "圆顶矩形底两节弯头",
     {"上口直径D ", "下口宽W", "下底宽L", "下底中心宽L1", "多少等分"}, {"上部高H1", "下部高H2", "角度β"}},
    {8, 11, ShapeId::RoundTopSquareBottomBreechesTee, "圆顶方底裤形三通管", {"上口直径D ", "下部宽L ", "中心高H", "两腿中心距"},
     {"多少等分"}},

    // --- Round-to-round connectors -----------------------------------------
    {9, 0, ShapeId::OblongTopRoundBottom, "长圆顶圆底连接管", {"下口直径D ", "上部半径R ", "上口长L", "中心高H"}, {"多少等分"}},
    {9, 1, ShapeId::RoundTopOblongBottom, "圆顶长圆底连接管", {"上口直径D ", "下部半径R ", "下口长L", "中心高H"}, {"多少等分"}},
    {9, 2, ShapeId::OblongTopRoundBottomEccentric, "长圆顶圆底偏心连接管", {"上口半径R  ", "上口长度L", "高度H", "偏心距E "},
     {"多少等分"}},
    {9, 3, ShapeId::OblongTopOblongBottomReorienting, "长圆顶长圆底换向连接管", {"上口半径R  ", "上口长度L", "高度H", "偏心距E "},
     {"多少等分"}},
    {9, 4, ShapeId::RoundTopEllipticBottom, "圆顶椭圆底连接管", {"上口直径D ", "椭圆长轴A", "椭圆短轴B", "高度H"}, {"多少等分"}},
    {9, 5, ShapeId::RoundSideMouthRoundBottom, "圆侧口圆底连接管", {"下口直径D ", "上口直径d", "上口中心距L", "高度H"},
     {"上口多少等分N", "下口多少等分N1"}},
    {9, 6, ShapeId::ObliqueRoundTopRoundBottom, "圆斜顶圆底连接管", {"下口半径R  ", "上口半径r", "下口中心距L", "上口中心距L1"},
     {"上下口夹角β", "多少等分N"}},
    {9, 7, ShapeId::RoundTopObliqueEllipticBottom, "圆顶斜椭圆底连接管", {"下口直径D  ", "上口直径d", "中心高H"},
     {"上下口夹角β", "多少等分N"}},
    {9, 8, ShapeId::RoundTopRoundedSquareBottom, "圆顶带圆角方底连接管", {"上口直径D  ", "下口直径r", "下口边长L"},
     {"中心高H", "多少等分N"}},
    {9, 9, ShapeId::RoundTopSaddleBottom, "圆顶马鞍底连接管", {"上口直径D  ", "马鞍底直径d", "马鞍宽W"},
     {"马鞍高H\r\n", "多少等分N"}},

    // --- Spheres and helical surfaces: one column --------------------------
    {10, 0, ShapeId::HemisphericalHead, "半球封头", {"半径R", "主视图半圆周等分数n", "俯视图圆周等分数n1"}, {}},
    {10, 1, ShapeId::SphericalTank, "球罐", {"直径D", "温带板等分数n1", "赤道带板等分数n2"}, {}},
    {10, 2, ShapeId::FlatTopToroidalHead, "平顶环形封头", {"直径D", "半径R", "高度H", "n", "n1"}, {}},
    {10, 3, ShapeId::RightHelicoidBetweenCylinders, "同轴两圆柱面截断的正螺旋面", {"直径D1", "直径D2", "高度H"}, {}},
    {10, 4, ShapeId::RightHelicoidBetweenCylinderAndCone, "同轴圆柱面和圆锥面截断的正螺旋面",
     {"直径D", "直径D1", "直径D2", "高度H", "n"}, {}},
    {10, 5, ShapeId::ObliqueHelicoidBetweenCylinders, "同轴两圆柱面截断的斜螺旋面", {"直径D1", "直径D2", "高度H", "高度H1", "n"},
     {}},
    {10, 6, ShapeId::HalfTurnRectangularHelix, "矩形等截面180度螺旋管", {"直径D1", "直径D2", "高度H", "高度H1", "n"}, {}},
    {10, 7, ShapeId::HalfTurnTaperedRectangularHelix, "矩形变截面180度螺旋管",
     {"直径D", "长度L1", "长度L2", "高度H", "高度H1", "n"}, {}},
};

// The one box of the program that holds a text when its window opens.
constexpr int kPrefilledGroup = 4, kPrefilledItem = 19;
// Counted like the numbers in Page::whole. Page 4/19 has four left labels, so box 5 is right[1],
// 等分数n. If the labels of that page are reordered or one is added before it, this number has to
// move along.
constexpr std::size_t kPrefilledBox = 5;

// Returns the bytes of a file given by its path below the assets directory. A file that can't be
// opened raises no error here: the stream yields nothing and the result is an empty string, the
// same as for an empty file. Callers that must tell the two apart have to check for the file
// first, as the figure test does.
std::string figureText(const std::string& figure)
{
    // Binary mode keeps line ends as they are on disk, so the length of the returned string is the
    // true file size on each platform, which the size limit below depends on.
    std::ifstream file(std::filesystem::path(TARNWICK_ASSETS_DIR) / figure, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// The assertions come in two strengths. EXPECT records a mismatch and goes on, so one run can
// report several differences. ASSERT guards what later lines dereference or index, and it leaves
// the whole test function, not just the current page, so the pages after such a failure are not
// looked at in that run.
TEST(AllPages, DescriptorsFollowThePageTable)
{
    const PageRegistry& reg = PageRegistry::instance();
    // A new shape without a row here, or a row without a shape, fails before the loop starts. The
    // cast gives both sides the same unsigned type for the comparison.
    ASSERT_EQ(kPages.size(), static_cast<std::size_t>(SHAPE_COUNT));
    // k is both the row number and the expected position in the registry. A row inserted in the
    // wrong place therefore shifts the ones after it and makes their position checks fail, and a
    // repeated row can't match its own position either.
    for (std::size_t k = 0; k < kPages.size(); ++k) {
        const Page& want = kPages[k];
        // Adds the page to the message of each failure in this pass of the loop. It stands before
        // the first lookup so that a page that isn't found is named as well.
        SCOPED_TRACE("page " + std::to_string(want.group) + "/" + std::to_string(want.item) + " " + want.caption);
        const PageDescriptor* p = reg.find(want.group, want.item);
        // p is dereferenced from here on, so a missing page has to end the test instead of
        // crashing it.
        ASSERT_NE(p, nullptr);
        // Catalogue order: the table runs through the groups item by item.
        EXPECT_EQ(p, &reg.pages()[k]);
        // The descriptor was found by this key, but its own stored group and item are separate
        // data and could disagree with it. The cast makes the group comparable with the plain int
        // of the table.
        EXPECT_EQ(static_cast<int>(p->group), want.group);
        EXPECT_EQ(p->item, want.item);
        EXPECT_EQ(p->id, want.id);
        // The catalogue's item leads to this page.
        const ShapeInfo* shape = shapeAt(want.group, want.item);
        // The same guard as for p: the next lines read through shape.
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->id, want.id);
        // Together with the next line this ties three sources to one text. If this line fails
        // while the next passes, the catalogue's tab caption is the one that differs from the
        // table.
        EXPECT_EQ(p->caption, shape->tabCaption);
        EXPECT_EQ(p->caption, want.caption);
        // Page 4/20 shows why the two texts are kept apart: its tab reads 三圆锥支管 while its report
        // title reads 三锥支管. For a row without a title the caption itself is expected.
        EXPECT_EQ(p->reportTitle, want.reportTitle ? want.reportTitle : want.caption);

        const std::size_t boxes = want.left.size() + want.right.size();
        // Must hold before the loop, which indexes p->inputs by the table's count. It also catches
        // surplus boxes, which the loop would never reach.
        ASSERT_EQ(p->inputs.size(), boxes);
        for (std::size_t i = 0; i < boxes; ++i) {
            const InputField& in = p->inputs[i];
            // Page 0/6 has four left and three right labels: box 3 is left[3], 高度H1, and box 5 is
            // right[5 - 4] = right[1], 长度L1, expected in column 1.
            const bool right = i >= want.left.size();
            EXPECT_EQ(in.label, right ? want.right[i - want.left.size()] : want.left[i]) << "box " << i;
            EXPECT_EQ(in.column, right ? 1 : 0) << "box " << i;
            // The flag is compared in both directions: a listed box that isn't truncated fails,
            // and so does a truncated box that isn't listed.
            const bool whole = std::find(want.whole.begin(), want.whole.end(), i) != want.whole.end();
            EXPECT_EQ(in.whole, whole) << "box " << i;
            // All three parts must match, because box 5 exists on many other pages, where it has
            // to start empty like the rest.
            const bool prefilled = want.group == kPrefilledGroup && want.item == kPrefilledItem && i == kPrefilledBox;
            EXPECT_EQ(in.prefill, prefilled ? "12" : "") << "box " << i;
        }

        // Guards the indexing below. Order counts as well: on page 4/15 普通型计算 must come first and
        // the 90 degree button second.
        ASSERT_EQ(p->buttons.size(), want.buttons.size());
        for (std::size_t b = 0; b < want.buttons.size(); ++b) {
            EXPECT_EQ(p->buttons[b].caption, want.buttons[b]) << "button " << b;
            // Checks that a handler is attached; it is not called here, so no calculation runs in
            // this test.
            EXPECT_NE(p->buttons[b].calculate, nullptr) << "button " << b;
        }

        // The numbers go in without padding, so page 2/10 expects figures/g2_10.svg. Giving a page
        // another group or item therefore also means renaming its figure. The path is relative to
        // the assets directory, which the figure test puts in front.
        const std::string figure =
            "figures/g" + std::to_string(want.group) + "_" + std::to_string(want.item) + ".svg";
        EXPECT_EQ(p->figure, figure);
    }
}

// Every page's figure is a file of the house style: plain SVG on the
// 600 x 560 canvas, presentation attributes only, small.
TEST(AllPages, FiguresKeepTheHouseStyle)
{
    // Walks the registry, not the table above, so it opens the very paths the pages carry.
    for (const PageDescriptor& p : PageRegistry::instance().pages()) {
        SCOPED_TRACE(p.figure);
        // Without this check a missing file would read as an empty string: the two searches for
        // required text would fail with a misleading message, while the banned elements and the
        // size limit would pass. Being an ASSERT, it ends the test at the first missing figure.
        ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(TARNWICK_ASSETS_DIR) / p.figure));
        const std::string svg = figureText(p.figure);
        // rfind with position 0 can match at the very start alone, so this is a "starts with"
        // test. An XML declaration, a byte order mark or a blank line before the root element
        // makes it fail.
        EXPECT_EQ(svg.rfind("<svg", 0), 0u);
        // Compared as raw text: single quotes or other spacing fail even where the canvas is the
        // same.
        EXPECT_NE(svg.find("viewBox=\"0 0 600 560\""), std::string::npos);
        // The names have no closing bracket so that elements with attributes are found too. As
        // this is a plain text search, a name inside an SVG comment counts as well.
        for (const char* banned : {"<marker", "<style", "<filter", "<foreignObject", "<image"})
            EXPECT_EQ(svg.find(banned), std::string::npos) << banned;
        // The limit is 30 * 1024 = 30720 bytes and is itself excluded: 30719 passes, 30720 fails.
        // Bytes are counted, not characters, so a label character stored in several bytes adds
        // that many.
        EXPECT_LT(svg.size(), 30u * 1024u);
    }
}
