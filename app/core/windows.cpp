/*
 * Keeps the layout of the calculation windows in one constant table and gives access to it as a
 * whole or by shape group. Both functions return references into that table, so nothing is copied
 * and the references stay good until the program's static objects are destroyed. A lookup uses the
 * group's numeric value as the index, which ties the order of the entries to the order of the
 * enum.
 */
#include "windows.h"

namespace tw {

namespace {

using A = ExtraButton::Action;

// Entries are filled by position, so a field added to WindowLayout must be added at the same place
// in each entry. Too few entries would still compile, leaving null names at the end. Row tops also
// fix the spacing of later rows: 48, 74, 100, 126, 152 step by 26, so the next is 178. In the last
// entry both label columns are 8 and both box columns 104, so left and right inputs share one
// column. The vectors are filled at run time, so other files' static initialisers must not rely on
// this table.
const std::array<WindowLayout, GROUP_COUNT> kWindows = {{
    {ShapeGroup::SingleSectionPipe, "SingleSectionPipeWindow", "Tarnwick",
     {50, 50, 966, 636}, "高级选择夹1", {0, 0, 960, 608}, "按钮8", {240, 133, 64, 24}, "打印预览", 0, {},
     {16, 168, 288, 424}, {160, 133, 64, 24}, false, {16, 160}, {88, 232}, {64, 24}, {32, 64, 96, 128}, 304},
    {ShapeGroup::ElbowTee, "ElbowTeeWindow", "Tarnwick钣金展开计算（弯头三通类计算窗口）",
     {50, 50, 1011, 702}, "弯头夹", {0, 0, 1008, 672}, "按钮1", {216, 168, 64, 24}, "打印预览", 1,
     {{"返回主界面", {696, 632, 80, 24}, A::CloseWindow}, {"关闭本软件", {800, 632, 80, 24}, A::EndProgram}},
     {8, 208, 320, 456}, {152, 160, 40, 32}, true, {8, 184}, {96, 272}, {80, 24}, {32, 64, 96, 128}, 328},
    {ShapeGroup::PlateMember, "PlateMemberWindow", "Tarnwick（平板构件展开计算）",
     {50, 50, 911, 599}, "平板夹", {0, 0, 906, 570}, "按钮16", {224, 144, 64, 24}, "打印预览", 22, {},
     {8, 176, 280, 384}, {152, 144, 64, 24}, false, {8, 152}, {80, 224}, {64, 24}, {48, 80, 112, 144}, 288},
    {ShapeGroup::PlateBendBranch, "PlateBendBranchWindow", "Tarnwick（平板弯管和多通管窗口）",
     {50, 50, 947, 686}, "多通管夹", {0, 0, 952, 656}, "按钮16", {272, 184, 64, 24}, "打印预览", 2, {},
     {8, 216, 336, 432}, {184, 184, 72, 24}, false, {8, 184}, {88, 264}, {80, 24}, {48, 74, 100, 126, 152}, 344},
    {ShapeGroup::CylinderConeBendBranch, "CylinderConeBendBranchWindow", "Tarnwick（柱面管和锥面管）",
     {50, 50, 951, 684}, "柱面管和锥面管夹", {0, 0, 945, 656}, "按钮25", {232, 216, 56, 24}, "打印", 3, {},
     {16, 248, 280, 400}, {160, 216, 64, 24}, false, {16, 160}, {88, 232}, {64, 24}, {88, 120, 152, 184}, 296},
    {ShapeGroup::SerpentinePipe, "SerpentinePipeWindow", "Tarnwick（蛇形管窗口）",
     {50, 50, 919, 654}, "蛇形管夹", {0, 0, 914, 624}, "按钮3", {224, 128, 64, 24}, "打印", 4, {},
     {8, 160, 280, 456}, {152, 128, 64, 24}, false, {8, 152}, {80, 224}, {64, 24}, {32, 64, 96, 128}, 312},
    {ShapeGroup::FlatCurvedCombination, "FlatCurvedCombinationWindow", "Tarnwick（平面和曲面板组合构件窗口）",
     {50, 50, 910, 639}, "平曲组合夹", {0, 0, 904, 608}, "按钮11", {304, 144, 56, 24}, "打印", 6, {},
     {8, 176, 352, 424}, {216, 144, 64, 24}, false, {8, 176}, {96, 288}, {72, 24}, {48, 80, 112, 144}, 368},
    {ShapeGroup::FlatCurvedIntersection, "FlatCurvedIntersectionWindow", "Tarnwick（平面和曲面相贯窗口）",
     {50, 50, 924, 654}, "平曲相贯夹", {0, 0, 920, 624}, "按钮16", {256, 192, 64, 24}, "打印", 7, {},
     {8, 224, 312, 392}, {168, 192, 72, 24}, false, {8, 168}, {88, 248}, {72, 24}, {72, 104, 136, 168}, 328},
    {ShapeGroup::RoundToRectangle, "RoundToRectangleWindow", "Tarnwick（异形管连接口窗口）",
     {50, 50, 965, 629}, "方圆异形夹", {0, 0, 960, 600}, "按钮13", {240, 144, 64, 24}, "打印", 8, {},
     {8, 176, 304, 416}, {168, 144, 64, 24}, false, {8, 168}, {80, 240}, {72, 24}, {48, 80, 112, 144}, 320},
    {ShapeGroup::RoundToRound, "RoundToRoundWindow", "Tarnwick（圆与圆类异形窗口）",
     {50, 50, 905, 623}, "圆与圆类异形夹", {-8, 0, 912, 592}, "按钮11", {248, 144, 64, 24}, "打印", 9, {},
     {16, 176, 304, 408}, {176, 144, 64, 24}, false, {16, 176}, {88, 248}, {72, 24}, {48, 80, 112, 144}, 344},
    {ShapeGroup::NonDevelopableSurface, "NonDevelopableSurfaceWindow", "Tarnwick（不可展开曲面窗口）",
     {50, 50, 901, 647}, "不可展开曲面夹", {0, 0, 896, 616}, "按钮9", {224, 144, 64, 24}, "打印", 10,
     {{"返 回", {784, 576, 72, 24}, A::CloseWindow}},
     {8, 208, 280, 400}, {224, 176, 64, 24}, false, {8, 8}, {104, 104}, {80, 24}, {48, 80, 112, 144, 176}, 304},
}};

}  // namespace

const std::array<WindowLayout, GROUP_COUNT>& windowLayouts() { return kWindows; }

// The entry's own group field is not compared with the argument, so an entry out of enum order
// would return another window's layout. There is no range check either: the value must be below
// GROUP_COUNT.
const WindowLayout& windowLayout(ShapeGroup group) { return kWindows[static_cast<std::size_t>(group)]; }

}  // namespace tw
