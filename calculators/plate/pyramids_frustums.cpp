// Pyramids and frustums: group 2 pages 0-4 (regular triangular, square and
// hexagonal pyramids, square frustum, rectangular frustum). Each page gives
// the true lengths needed to lay the faces out on flat plate; where a plate
// thickness is given the sizes are reduced by it.
#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {

// Half of w over cos 30°. It serves two regular polygons:
//  * the circumradius of an equilateral triangle of side w: the side is the
//    chord 2·R·cos 30° of the circle through the corners, so R = (w/2)/cos 30°;
//  * the side of a regular hexagon measured w across two parallel sides: the
//    distance between them is twice the apothem a·cos 30°, so a = (w/2)/cos 30°.
double halfOverCos30(double w)
{
    return (w / 2) / std::cos(PI_6);
}


// Regular triangular pyramid: the arc radius b of the development (the
// lateral edge of the pyramid reduced by the plate thickness) and the
// reduced base side a.
std::vector<std::string> calculateRegularTriangularPyramid(const Inputs& in)
{
    const Real H = in.real(0);
    const Real W = in.real(1);
    const Real t = in.real(2);

    ResultLines out;
    const Real R = halfOverCos30(W);
    const Real theta = std::atan(R / H);
    const Real H1 = H - t / std::sin(theta);
    const Real L1 = t / std::cos(theta);
    const Real L = R - L1;
    const Real a = W - L1 * std::cos(PI_6) * 2;
    const Real b = std::sqrt(L * L + H1 * H1);
    out.named("所求的R=", R);
    out.named("所求的θ=", shownInDegrees(theta));
    out.named("所求的H1=", H1);
    out.named("所求的L1=", L1);
    out.named("所求的L=", L);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    return out.take();
}

// Regular square pyramid: the reduced base side a and the reduced lateral
// edge b (the corner lies L·√2 from the axis).
std::vector<std::string> calculateRegularSquarePyramid(const Inputs& in)
{
    const Real H = in.real(0);
    const Real W = in.real(1);
    const Real t = in.real(2);

    ResultLines out;
    const Real theta = std::atan(W / (H * 2));
    const Real L1 = t / std::cos(theta);
    const Real L = W / 2 - L1;
    const Real H1 = H - t / std::sin(theta);
    const Real a = L * 2;
    const Real b = std::sqrt(L * L * 2 + H1 * H1);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    return out.take();
}

// Regular hexagonal pyramid: the base side a and the lateral edge b (the
// corners of a regular hexagon lie one side length from its centre).
std::vector<std::string> calculateRegularHexagonalPyramid(const Inputs& in)
{
    const Real H = in.real(0);
    const Real W = in.real(1);

    ResultLines out;
    const Real a = halfOverCos30(W);
    const Real b = std::sqrt(a * a + H * H);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    return out.take();
}

// Square frustum: the bottom and top sides a, b reduced by the thickness,
// the corner edge c and the face diagonal d of the development, and the
// lean θ of a side face.
std::vector<std::string> calculateSquareFrustum(const Inputs& in)
{
    const Real W = in.real(0);
    const Real L = in.real(1);
    const Real H = in.real(2);
    const Real t = in.real(3);

    ResultLines out;
    // In the front view a side face runs from the half bottom side L/2 up to
    // the half top side W/2 over the height H: it leans from the axis by
    // tan θ = ((L − W)/2)/H.
    const Real theta = std::atan((L - W) / (H * 2));
    const Real a = L - t * std::cos(theta) * 2;
    const Real b = W - t * std::cos(theta) * 2;
    const Real c = std::sqrt(sq((a - b) / 2) * 2 + sq(H - t * std::sin(theta)));
    const Real d = std::sqrt(sq(H - t * std::sin(theta)) + sq((a + b) / 2) + sq((a - b) / 2));
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    out.named("所求的θ=", shownInDegrees(theta));
    return out.take();
}

// Rectangular frustum: the heights a and b of the two developed trapezoids.
std::vector<std::string> calculateRectangularFrustum(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real W1 = in.real(1);
    const Real L2 = in.real(2);
    const Real W2 = in.real(3);
    const Real H = in.real(4);

    ResultLines out;
    // The faces with the parallel sides L1, L2 lean across the width: their
    // foot lies (W2 − W1)/2 out from their top edge in plan, H below it, so
    // their slant height is √(((W2 − W1)/2)² + H·H), as b is for the others.
    const Real a = std::sqrt(sq((W2 - W1) / 2) + H * H);
    const Real b = std::sqrt(sq((L2 - L1) / 2) + H * H);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    return out.take();
}

}  // namespace

void registerPyramidsAndFrustums(PageRegistry& r)
{
    r.define(ShapeId::RegularTriangularPyramid,
             {{"锥高H\r\n"}, {"底边长W"}, {"板厚t\r\n"}},
             calculateRegularTriangularPyramid);
    r.define(ShapeId::RegularSquarePyramid,
             {{"锥高H\r\n"}, {"底边长W"}, {"板厚t\r\n"}},
             calculateRegularSquarePyramid);
    r.define(ShapeId::RegularHexagonalPyramid,
             {{"锥高H\r\n"}, {"底边长W"}},
             calculateRegularHexagonalPyramid);
    r.define(ShapeId::SquareFrustum,
             {{"上口边长W"}, {"下口边长L"}, {"锥高H\r\n"}, {"板厚t\r\n"}},
             calculateSquareFrustum);
    r.define(ShapeId::RectangularFrustum,
             {{"上口边长L1"}, {"上口边长W1"}, {"下口边长L2"}, {"下口边长W2"}, right("高度H")},
             calculateRectangularFrustum);
}

}  // namespace tw
