/*
 * Passes one registry by reference through the registration function of each calculator family, in
 * the order in which pages.h declares them; the functions return nothing, so what they add is
 * found in the caller's registry.
 */
#include "calculators/pages.h"

namespace tw {

void registerAllCalculators(PageRegistry& r)
{
    // A family that is declared in pages.h but not called here still compiles, yet its pages never
    // arrive through this function, so a new family needs a call in this list as well as its
    // declaration.
    registerSingleSectionCylinders(r);
    registerSingleSectionCones(r);
    registerElbows(r);
    registerTeesAndTaperedElbow(r);
    registerSerpentinePipes(r);
    registerCylinderConeBends(r);
    registerThreePieceReducingBends(r);
    registerEqualDiameterTees(r);
    registerGussetTees(r);
    registerReducingTeesAndCross(r);
    registerConeCylinderTees(r);
    registerYTeesAndConeBranchCross(r);
    registerPyramidsAndFrustums(r);
    registerObliqueReorientingTransitions(r);
    registerTwistedRightAngleConnectors(r);
    registerRectangularBendsAndFunnels(r);
    registerThreeFourPieceRectangularConnectors(r);
    registerRectangularMultiWayPipes(r);
    registerRoundedCornerArchedBends(r);
    registerTransverseArchedOblong(r);
    registerCylindersMeetingRectangularPipes(r);
    registerSquarePipesMeetingConesCylinders(r);
    registerCylindersMeetingPyramidsCones(r);
    registerRoundTopRectangleBottom(r);
    registerObliqueSideRoundToRectangle(r);
    registerOblongElbowBreechesRoundToRectangle(r);
    registerRoundOblongRoundToRound(r);
    registerSideObliqueSaddleRoundToRound(r);
    registerSphericalHeadsTanks(r);
    registerHelicoidsHelicalPipes(r);
}

}  // namespace tw
