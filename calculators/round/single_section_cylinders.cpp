// Single-section cylinders: group 0 pages 0-2 (oblique-cut round pipe,
// oblique-cut elliptic pipe, inclined pipe between parallel round mouths).
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// Oblique-cut round pipe: developed length at the middle of the wall and the
// ordinates of the cut curve over half the circumference, measured at the
// inside of the wall below 90° and at the outside above it.
std::vector<std::string> calculateObliqueCutCylinder(const Inputs& in)
{
    const Real D = in.real(0);
    const Real H = in.real(1);  // read, not used by the development
    (void)H;
    const Real phi = in.real(2);
    const Real t = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real r = ((D - 2 * t) * 0.5) / std::tan(rad(phi));
    const Real r1 = (D * 0.5) / std::tan(rad(phi));
    const Real L = (D - t) * PI;
    const Real s = 360 / n;
    out.named("所求的L=", L);
    out.named("所求的r=", r);
    out.named("所求的r1=", r1);

    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        if (ge(u, -TOL) && lt(u - 90, -TOL)) {
            const Real f = r * std::cos(rad(u));
            out.point("所求的f(", k, f);
        } else if (le(std::fabs(u - 90), TOL)) {
            out.point("所求的f(", k, 0);  // f set to 0, shown as a whole number
        } else if (gt(u - 90, TOL) && le(u - 180, TOL)) {
            const Real f = -r1 * std::cos(rad(u));
            out.point("所求的f(", k, f);
        }
    });
    return out.take();
}

// Oblique-cut elliptic pipe: the chords of one quarter of the ellipse (axes
// d1, d2), the developed length L as the perimeter of the polygon through the
// division points, and the ordinates of the cut at the division points.
std::vector<std::string> calculateObliqueCutEllipticCylinder(const Inputs& in)
{
    const Real d1 = in.real(0);
    const Real d2 = in.real(1);
    const Real phi = in.real(2);
    const Real H = in.real(3);  // read, not used
    (void)H;
    const Real n = in.real(4);

    ResultLines out;
    Real s = 360 / n;
    // Chord of the ellipse between division points k and k + 1, the points
    // being (d1/2·cos, d2/2·sin) of the division angle.
    auto chord = [&](Real k) {
        const Real dc = std::cos(rad(s * (k + 1))) - std::cos(rad(s * k));
        const Real de = std::sin(rad(s * (k + 1))) - std::sin(rad(s * k));
        const Real l = std::sqrt(sq(d1 / 2) * sq(dc) + sq(d2 / 2) * sq(de));
        return l;
    };
    const double quarters = n / 4;
    if (quarters == intPart(quarters)) {
        // Whole chords per quarter: the quarter's chords, four times over.
        Real sum = 0;
        forEachPoint(quarters, [&](Real k) {
            const Real l = chord(k);
            out.point("所求的l(", k, l);
            sum = sum + l;
        });
        out.named("所求的L=", sum * 4.0);
    } else {
        // No division point on 90°: one more line for the chord across it,
        // and L adds every chord of the polygon, each stored, in double.
        forEachPoint(quarters + 1, [&](Real k) { out.point("所求的l(", k, chord(k)); });
        double perimeter = 0;
        forEachPoint(n, [&](Real k) { perimeter += chord(k); });
        out.named("所求的L=", perimeter);
    }

    s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = s * k;
        const Real q = std::cos(rad(u));
        const Real f = ((d1 / 2) * q) / std::tan(rad(phi));
        if (near(u, 90))
            out.pointText("所求的f(", k, ")=0");
        else
            out.point("所求的f(", k, f);
    });
    return out.take();
}

// Inclined round pipe between two parallel mouths a height H apart: the
// ordinates of the mouth curve, the arc A between division points, the axis
// length L and the spacings l across the development.
std::vector<std::string> calculateParallelMouthEllipticCylinder(const Inputs& in)
{
    const Real D = in.real(0);
    const Real H = in.real(1);
    const Real phi = in.real(2);
    const Real n = in.real(3);

    ResultLines out;
    Real s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        const Real f = (D / 2) * (1 - std::cos(rad(u))) * std::cos(rad(phi));
        out.point("所求的f(", k, f);
    });
    const Real A = (D * PI) / n;
    const Real L = H / std::sin(rad(phi));
    out.named("所求的A=", A);
    out.named("所求的L=", L);

    s = 360 / n;
    forEachPoint(n / 2, [&](Real k) {
        const Real fa = (D / 2) * (1 - std::cos(rad(s * k))) * std::cos(rad(phi));
        const Real fb = (D / 2) * (1 - std::cos(rad(s * (k + 1)))) * std::cos(rad(phi));
        const Real l = std::sqrt(sq(A) - sq(fb - fa));
        out.point("所求的l(", k + 1, l);  // index as the double k + 1
    });
    return out.take();
}

}  // namespace

void registerSingleSectionCylinders(PageRegistry& r)
{
    r.define(ShapeId::ObliqueCutCylinder, {{"直径D"}, {"高度H"}, {"角度φ"}, {"厚度t"}, right("等分数n")}, calculateObliqueCutCylinder);
    r.define(ShapeId::ObliqueCutEllipticCylinder, {{"长轴d1"}, {"短轴d2"}, {"角度φ"}, {"高度H"}, right("等分数n")}, calculateObliqueCutEllipticCylinder);
    r.define(ShapeId::ParallelMouthEllipticCylinder, {{"直径D"}, {"高度H"}, {"角度φ"}, {"等分数n"}}, calculateParallelMouthEllipticCylinder);
}

}  // namespace tw
