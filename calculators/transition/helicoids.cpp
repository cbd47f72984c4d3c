// Helicoids and helical pipes: group 10 pages 3-7 (right helicoid between two
// cylinders, right helicoid between a cylinder and a cone, oblique helicoid
// between two cylinders, half-turn helical pipes of constant and of widening
// rectangular section). The helicoid between two cylinders develops into an
// annular sector; the others are laid out by triangles, one division at a time.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// A counted loop over division points from `start`: a whole-number counter j
// and a 4-byte real counter k that runs with it (same value), both growing by
// 1 each pass; trunc(passCount) passes, none below 1, capped.
template <class Body>
void forEachDivision(int start, double passCount, Body body)
{
    int j = start;
    Real k = start;
    for (int pass = 0, c = passes(passCount); pass < c; ++pass) {
        body(j, k);
        j = j + 1;
        k = k + 1;
    }
}

// Diagonal of one triangle of a plate between a cylinder of diameter D and an
// outer edge lying w outside it: from the inner point one division (angle a in
// degrees, rise `rise`) along to the outer point at the start of the division.
// In plan the inner point sits at (D/2)·(cos a, sin a), the outer one at
// (D/2 + w, 0).
double innerToOuterDiagonal(Real D, double a, double w, double rise)
{
    return std::sqrt(sq((D / 2) * std::sin(rad(a))) + sq((D / 2) * (1 - std::cos(rad(a))) + w) + sq(rise));
}

// One turn of a right helicoid between cylinders D1 and D2 over the height H.
// The inner and outer helices (lengths L1, L2) become concentric arcs of one
// annular sector of width w, so L1 / r = L2 / (r + w); α is the sector's gap.
std::vector<std::string> calculateRightHelicoidBetweenCylinders(const Inputs& in)
{
    const Real D1 = in.real(0);
    const Real D2 = in.real(1);
    const Real H = in.real(2);

    ResultLines out;
    const Real L1 = std::sqrt(sq(H) + sq(D1 * PI));
    const Real L2 = std::sqrt(sq(H) + sq(D2 * PI));
    const Real w = (D2 - D1) / 2;
    const Real r = (w * L1) / (L2 - L1);
    const Real alpha = 360 - (L1 * 180) / (r * PI);
    out.named("所求的L1=", L1);
    out.named("所求的L2=", L2);
    out.named("所求的w=", w);
    out.named("所求的r=", r);
    out.named("所求的α=", alpha);
    return out.take();
}

// One turn of a right helicoid between a cylinder D and a coaxial cone whose
// diameter runs from D1 at the start of the turn to D2 at its end, laid out in
// n divisions of angle a. The radial width falls evenly from a0 = (D1 - D)/2
// to an = (D2 - D)/2, so each division takes d = ((D1 - D2)/2) / n off it.
std::vector<std::string> calculateRightHelicoidBetweenCylinderAndCone(const Inputs& in)
{
    const Real D = in.real(0);
    const Real D1 = in.real(1);
    const Real D2 = in.real(2);
    const Real H = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real a = 360 / n;
    out.named("所求的a=", a);
    const Real d = ((D1 - D2) / 2) / n;
    out.named("所求的d=", d);
    const Real m = std::sqrt(sq(D * PI) + sq(H)) / n;  // inner helix step
    out.named("所求的m=", m);

    // Widths a0 … an at the division points.
    forEachDivision(0, n + 1, [&](int j, Real k) {
        const Real w = D1 / 2 - D / 2 - j * d;
        out.point("所求的a", k, w, "=");
    });
    // Outer sides: the cone's helix over one division (arc of radius D/2 + w
    // through a, radial fall d, rise H/n), all over n.
    forEachDivision(1, n, [&](int j, Real k) {
        const Real w = D1 / 2 - D / 2 - j * d;
        const Real b = std::sqrt(sq((D + 2 * w) * PI) + sq(n * d) + H * H) / n;
        out.point("所求的b", k, b, "=");
    });
    // Diagonals from inner point j to outer point j - 1.
    forEachDivision(1, n, [&](int j, Real k) {
        const Real w = D1 / 2 - D / 2 - (j - 1) * d;
        const Real c = innerToOuterDiagonal(D, a, w, H / n);
        out.point("所求的c", k, c, "=");
    });
    return out.take();
}

// Oblique helicoid between cylinders D1 and D2: one turn of height H in n
// divisions, the generator rising H1 across the width. One division is laid
// out as two triangles: generator p, inner and outer helix steps q and r,
// diagonal s.
std::vector<std::string> calculateObliqueHelicoidBetweenCylinders(const Inputs& in)
{
    const Real D1 = in.real(0);
    const Real D2 = in.real(1);
    const Real H = in.real(2);
    const Real H1 = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real alpha = 360 / n;
    const Real p = std::sqrt(sq(D2 - D1) / 4 + H1 * H1);
    const Real q = std::sqrt(sq(D1 * PI) + sq(H)) / n;
    const Real r = std::sqrt(sq(D2 * PI) + sq(H)) / n;
    const Real s = std::sqrt(sq((D1 / 2) * std::sin(rad(alpha))) + sq(D2 / 2 - (D1 / 2) * std::cos(rad(alpha)))
                             + sq(H1 + H / n));
    out.named("所求的α=", alpha);
    out.named("所求的p=", p);
    out.named("所求的q=", q);
    out.named("所求的r=", r);
    out.named("所求的s=", s);
    return out.take();
}

// Half turn of a helical pipe of constant rectangular section between D1 and
// D2, rising H. The side plates develop into parallelograms on half the
// circumferences E1, E2; the top and bottom plates into triangles of one
// division (angle α of the half turn): width p, helix steps q and r, diagonal s.
std::vector<std::string> calculateHalfTurnRectangularHelix(const Inputs& in)
{
    const Real D1 = in.real(0);
    const Real D2 = in.real(1);
    const Real H = in.real(2);
    const Real H1 = in.real(3);  // plate height: read, not needed by the layout
    (void)H1;
    const Real n = in.real(4);

    ResultLines out;
    const Real E1 = D1 * HALF_PI;
    const Real E2 = D2 * HALF_PI;
    const Real p = (D2 - D1) * 0.5;
    const Real q = std::sqrt(sq(D1 * PI) / 4 + H * H) / n;
    const Real r = std::sqrt(sq(D2 * PI) / 4 + H * H) / n;
    const Real alpha = 180 / n;
    const Real s = std::sqrt(sq((D1 / 2) * std::sin(rad(alpha))) + sq(D2 / 2 - (D1 / 2) * std::cos(rad(alpha)))
                             + sq(H / n));
    out.named("所求的E1=", E1);
    out.named("所求的E2=", E2);
    out.named("所求的α=", alpha);
    out.named("所求的p=", p);
    out.named("所求的q=", q);
    out.named("所求的r=", r);
    out.named("所求的s=", s);
    return out.take();
}

// Half turn of a helical pipe about an inner cylinder D whose section widens
// evenly from L1 to L2 over n divisions, rising H. The top and bottom plates
// are laid out by triangles: widths p0 (the L1 end) … pn (the L2 end), each
// division adding S, so the width at point j is L2 - (n - j)·S; outer sides q,
// diagonals r from inner point j to outer point j - 1, inner steps m; the side
// plates rise h at each point.
std::vector<std::string> calculateHalfTurnTaperedRectangularHelix(const Inputs& in)
{
    const Real D = in.real(0);
    const Real L1 = in.real(1);
    const Real L2 = in.real(2);
    const Real H = in.real(3);
    const Real H1 = in.real(4);  // plate height: read, not needed by the layout
    (void)H1;
    const Real n = in.real(5);

    ResultLines out;
    const Real E = D * HALF_PI;
    const Real alpha = 180 / n;
    const Real m = std::sqrt(sq(D * PI) / 4 + H * H) / n;
    const Real S = (L2 - L1) / n;
    out.named("所求的α=", alpha);
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的S=", S);

    forEachDivision(0, n + 1, [&](int j, Real) {
        const Real w = L2 - (n - j) * S;
        out.point("所求的p", j, w, "=");
    });
    // Outer sides: the outer helix over one division (arc of radius w + D/2
    // through π/n, radial growth S, rise H/n), all over n.
    forEachDivision(1, n, [&](int j, Real) {
        const Real w = L2 - (n - j) * S;
        const Real q = std::sqrt(sq((w + D / 2) * PI) + sq(n * S) + sq(H)) / n;
        out.point("所求的q", j, q, "=");
    });
    forEachDivision(1, n, [&](int j, Real) {
        const Real w = L2 - ((n - j) + 1) * S;
        const Real r = innerToOuterDiagonal(D, alpha, w, H / n);
        out.point("所求的r", j, r, "=");
    });
    forEachDivision(1, n, [&](int j, Real) {
        const Real h = j * H / n;
        out.point("所求的h", j, h, "=");
    });
    return out.take();
}

}  // namespace

void registerHelicoidsHelicalPipes(PageRegistry& r)
{
    // Three inputs: the calculate button sits beside the fourth row and the
    // list rises to just below it.
    PageDescriptor& p3 = r.define(ShapeId::RightHelicoidBetweenCylinders, {{"直径D1"}, {"直径D2"}, {"高度H"}},
                            calculateRightHelicoidBetweenCylinders);
    p3.buttons[0].place = Rect{144, 144, 64, 24};
    p3.resultPlace = Rect{8, 176, 280, 432};

    r.define(ShapeId::RightHelicoidBetweenCylinderAndCone, {{"直径D"}, {"直径D1"}, {"直径D2"}, {"高度H"}, {"n"}},
             calculateRightHelicoidBetweenCylinderAndCone);
    r.define(ShapeId::ObliqueHelicoidBetweenCylinders, {{"直径D1"}, {"直径D2"}, {"高度H"}, {"高度H1"}, {"n"}},
             calculateObliqueHelicoidBetweenCylinders);
    r.define(ShapeId::HalfTurnRectangularHelix, {{"直径D1"}, {"直径D2"}, {"高度H"}, {"高度H1"}, {"n"}},
             calculateHalfTurnRectangularHelix);

    // Six inputs: the sixth row lies below the usual five, the list below it.
    PageDescriptor& p7 = r.define(ShapeId::HalfTurnTaperedRectangularHelix,
                            {{"直径D"}, {"长度L1"}, {"长度L2"}, {"高度H"}, {"高度H1"},
                             {"n"}},
                            calculateHalfTurnTaperedRectangularHelix);
    p7.resultPlace = Rect{8, 240, 280, 368};
}

}  // namespace tw
