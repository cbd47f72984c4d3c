// Registration of every calculator's pages into the page registry.
#pragma once

namespace tw {
// The forward declaration is enough because the functions below take the registry by reference
// only; a source that calls a member such as define needs the full class from registry.h, as the
// plate sources do.
class PageRegistry;

void registerSingleSectionCylinders(PageRegistry& r);  // round/single_section_cylinders.cpp
void registerSingleSectionCones(PageRegistry& r);  // round/single_section_cones.cpp
void registerElbows(PageRegistry& r);  // round/elbows.cpp
void registerTeesAndTaperedElbow(PageRegistry& r);  // round/tees_tapered_elbow.cpp
void registerSerpentinePipes(PageRegistry& r);  // round/serpentine_pipes.cpp
void registerCylinderConeBends(PageRegistry& r);  // round/cylinder_cone_bends.cpp
void registerThreePieceReducingBends(PageRegistry& r);  // round/reducing_bends.cpp
void registerEqualDiameterTees(PageRegistry& r);  // round/equal_diameter_tees.cpp
void registerGussetTees(PageRegistry& r);  // round/gusset_tees.cpp
void registerReducingTeesAndCross(PageRegistry& r);  // round/reducing_tees_cross.cpp
void registerConeCylinderTees(PageRegistry& r);  // round/cone_cylinder_tees.cpp
void registerYTeesAndConeBranchCross(PageRegistry& r);  // round/y_tees_cone_cross.cpp
// Each define call binds a ShapeId to a list of input fields and a calculation. The calculation
// reads its fields by position, so list and calculation must change together: the square frustum
// lists W, L, H, t and reads them as in.real(0) to in.real(3).
void registerPyramidsAndFrustums(PageRegistry& r);  // plate/pyramids_frustums.cpp
void registerObliqueReorientingTransitions(PageRegistry& r);  // plate/square_transitions.cpp
void registerTwistedRightAngleConnectors(PageRegistry& r);  // plate/twisted_connectors.cpp
// Fields wrapped in right(...) count in the same sequence as the plain ones: the angle α of the
// any-angle square bend stands seventh in its list and is read as in.real(6).
void registerRectangularBendsAndFunnels(PageRegistry& r);  // plate/rectangular_bends_funnels.cpp
// Fields that feed no result still hold their place. In the three-piece offset connector H2 has
// index 5; dropping it from the list would move H4 from 6 to 5 while the calculation still reads
// 6.
void registerThreeFourPieceRectangularConnectors(PageRegistry& r);  // plate/rectangular_connectors_bends.cpp
void registerRectangularMultiWayPipes(PageRegistry& r);  // plate/rectangular_multiway.cpp
void registerRoundedCornerArchedBends(PageRegistry& r);  // plate/rounded_corner_arched.cpp
void registerTransverseArchedOblong(PageRegistry& r);  // plate/transverse_oblong.cpp
void registerCylindersMeetingRectangularPipes(PageRegistry& r);  // transition/cylinders_rectangular.cpp
void registerSquarePipesMeetingConesCylinders(PageRegistry& r);  // transition/square_pipes_cones.cpp
void registerCylindersMeetingPyramidsCones(PageRegistry& r);  // transition/cylinders_pyramids.cpp
void registerRoundTopRectangleBottom(PageRegistry& r);  // transition/round_top_rect_bottom.cpp
void registerObliqueSideRoundToRectangle(PageRegistry& r);  // transition/oblique_side_round_rect.cpp
void registerOblongElbowBreechesRoundToRectangle(PageRegistry& r);  // transition/oblong_elbow_breeches.cpp
void registerRoundOblongRoundToRound(PageRegistry& r);  // transition/round_oblong_round.cpp
void registerSideObliqueSaddleRoundToRound(PageRegistry& r);  // transition/side_oblique_saddle.cpp
void registerSphericalHeadsTanks(PageRegistry& r);  // transition/spherical_heads_tanks.cpp
void registerHelicoidsHelicalPipes(PageRegistry& r);  // transition/helicoids.cpp

// Calls every registration function above.
void registerAllCalculators(PageRegistry& r);
}  // namespace tw
