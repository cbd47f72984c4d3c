// Oblique and reorienting square transitions: group 2 pages 5-9 (square
// frustum with an inclined bottom mouth, rectangular prism pipe with an
// inclined top mouth, reorienting rectangular connector, square transitions
// with an inclined bottom or top mouth). Each page lists the true lengths of
// the edges and diagonals that split the faces into triangles for layout.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// Square frustum whose bottom is cut by a plane through one bottom edge,
// inclined at φ to the base; developed from the apex. In the front view the
// base runs from corner A to corner B (width W), the sides lean in at θ and
// the cut runs from A at φ up to the side through B.
std::vector<std::string> calculateObliqueBottomSquareFrustum(const Inputs& in)
{
    const Real L = in.real(0);
    const Real W = in.real(1);
    const Real H = in.real(2);
    const Real phi = in.real(3);  // degrees

    ResultLines out;
    // Apex height above the base line, by similar triangles.
    const Real H1 = (H * W) / (W - L);
    const Real theta = std::atan((H1 * 2) / W);
    // Length of the cut in the front view: the triangle A, B and the cut's
    // upper end has the angles φ at A and θ at B (law of sines).
    const Real F = (W * std::sin(theta)) / std::sin((PI - rad(phi)) - theta);
    // Apex to a top corner, and the whole lateral edge on the uncut side.
    const Real R = std::sqrt((L * L) / 2 + sq(H1 - H));
    const Real b = std::sqrt(sq(W - L) / 2 + H * H);
    // Width of the pyramid at the height of the cut's upper end.
    const Real d = (W / 2 - (F * std::sin(rad(phi))) / std::tan(theta)) * 2;
    // Lateral edge on the cut side, from the top corner down to the cut.
    const Real a = std::sqrt(sq(d - L) / 2 + sq(H - F * std::sin(rad(phi))));
    // True length of the cut across a side face.
    const Real c = std::sqrt(F * F + sq(W - d) / 4);
    out.named("所求的H1=", H1);
    out.named("所求的θ=", deg(theta));
    out.named("所求的F=", F);
    out.named("所求的R=", R);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    return out.take();
}

// Rectangular prism pipe whose top mouth rises from H1 at one end of the
// length L to H2 at the other: the inside widths of the strip and the
// heights of its corner lines, taken one plate thickness in from each end.
std::vector<std::string> calculateObliqueTopRectangularPrism(const Inputs& in)
{
    const Real L = in.real(0);
    const Real W = in.real(1);
    const Real H1 = in.real(2);
    const Real H2 = in.real(3);
    const Real t = in.real(4);

    ResultLines out;
    // The top edge of a long side climbs H2 − H1 over the length L.
    const Real theta = std::atan((H2 - H1) / L);
    const Real a = L - t * 2;
    const Real b = W - t * 2;
    const Real c = H1 + t * std::tan(theta);
    const Real d = H2 - t * std::tan(theta);
    const Real e = H1;
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    out.named("所求的θ=", deg(theta));
    out.named("所求的e=", e);
    return out.take();
}

// Rectangular connector whose top L1 × W1 is turned against its bottom
// L2 × W2: the heights of the two trapezoidal faces.
std::vector<std::string> calculateReorientingRectangularConnector(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real W1 = in.real(1);
    const Real L2 = in.real(2);
    const Real W2 = in.real(3);
    const Real H = in.real(4);

    ResultLines out;
    // The faces with the sides L1, L2 lean across the width: their top edge
    // lies half the width difference out from their foot in plan. The top is
    // the wider one across the width, so the difference is W1 − W2.
    const Real dW = W1 - W2;
    const Real dL = L2 - L1;
    const Real h1 = std::sqrt(sq(dW) / 4 + H * H);
    const Real h2 = std::sqrt(sq(dL) / 4 + H * H);
    out.named("所求的h1=", h1);
    out.named("所求的h2=", h2);
    return out.take();
}

// Square transition from the top square L1 (centred over the bottom) down to
// a bottom mouth that starts on the bottom edge of width W and rises at φ
// over the horizontal length L2 to the edge of width W1. The low-end face is
// L1 by W with the edges c1; each side face is split by its diagonal d1;
// the high-end face is halved along c3 and split by d2.
std::vector<std::string> calculateObliqueBottomSquareTransition(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);
    const Real W = in.real(2);
    const Real W1 = in.real(3);
    const Real H = in.real(4);
    const Real phi = in.real(5);  // degrees

    ResultLines out;
    const Real a1 = L1;
    const Real b1 = std::sqrt(sq(L2) * (std::tan(rad(phi)) * std::tan(rad(phi)) + 1) + sq(W - W1) / 4);
    const Real c1 = std::sqrt(sq(W - L1) / 2 + H * H);
    const Real d1 = std::sqrt(sq((L2 * 2 + L1) - W) / 4 + sq(W1 - L1) / 4 + sq(H - L2 * std::tan(rad(phi))));
    const Real a2 = L1 / 2;
    const Real b2 = W1 / 2;
    const Real c2 = std::sqrt(sq((L2 * 2 - L1) - W) / 4 + sq(W1 - L1) / 4 + sq(H - L2 * std::tan(rad(phi))));
    const Real d2 = std::sqrt(sq((L2 * 2 - L1) - W) / 4 + sq(L1) / 4 + sq(H - L2 * std::tan(rad(phi))));
    const Real c3 = std::sqrt(sq((L2 * 2 - L1) - W) / 4 + sq(H - L2 * std::tan(rad(phi))));
    out.named("所求的a1=", a1);
    out.named("所求的b1=", b1);
    out.named("所求的c1=", c1);
    out.named("所求的d1=", d1);
    out.named("所求的a2=", a2);
    out.named("所求的b2=", b2);
    out.named("所求的c2=", c2);
    out.named("所求的d2=", d2);
    out.named("所求的c3=", c3);
    return out.take();
}

// Square transition on the bottom square L2 whose top L1 (square in plan) is
// inclined, its one edge at H2 and the other at H1. The H2-end face has the
// edges c1; each side face is split by its diagonal d1 and has the sloping
// top side L3; the H1-end face is halved along c3 and split by d2.
std::vector<std::string> calculateObliqueTopSquareTransition(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);
    const Real H1 = in.real(2);
    const Real H2 = in.real(3);

    ResultLines out;
    const Real c1 = std::sqrt(sq(L2 - L1) / 2 + H2 * H2);
    const Real d1 = std::sqrt(sq(L1 + L2) / 4 + sq(L2 - L1) / 4 + H1 * H1);
    const Real a2 = L1 / 2;
    const Real b2 = L2 / 2;
    const Real c2 = std::sqrt(sq(L2 - L1) / 2 + H1 * H1);
    const Real d2 = std::sqrt(sq(L1 - L2) / 4 + sq(L2) / 4 + H1 * H1);
    const Real c3 = std::sqrt(sq(L2 - L1) / 4 + H1 * H1);
    const Real L3 = std::sqrt(L1 * L1 + sq(H2 - H1));
    out.named("所求的c1=", c1);
    out.named("所求的d1=", d1);
    out.named("所求的a2=", a2);
    out.named("所求的b2=", b2);
    out.named("所求的c2=", c2);
    out.named("所求的d2=", d2);
    out.named("所求的c3=", c3);
    out.named("所求的L3=", L3);
    return out.take();
}

}  // namespace

void registerObliqueReorientingTransitions(PageRegistry& r)
{
    r.define(ShapeId::ObliqueBottomSquareFrustum,
             {{"上口边长L"}, {"下口边长W"}, {"高度H"}, {"上下口夹角a"}},
             calculateObliqueBottomSquareFrustum);
    r.define(ShapeId::ObliqueTopRectangularPrism,
             {{"长度L"}, {"宽度W"}, {"高度H1"}, {"高度H2"}, right("厚度t")},
             calculateObliqueTopRectangularPrism);
    r.define(ShapeId::ReorientingRectangularConnector,
             {{"上口边长L1"}, {"上口边长W1"}, {"下口边长L2"}, {"下口边长W2"}, right("高度H")},
             calculateReorientingRectangularConnector);
    r.define(ShapeId::ObliqueBottomSquareTransition,
             {{"上口边长L1"}, {"下口边长L2"}, {"下部宽W"}, {"下部宽W1"}, right("高度H"), right("两面角度a")},
             calculateObliqueBottomSquareTransition);
    r.define(ShapeId::ObliqueTopSquareTransition,
             {{"上口宽度L1"}, {"上口宽度L2"}, {"高度H1"}, {"高度H2"}},
             calculateObliqueTopSquareTransition);
}

}  // namespace tw
