// Side, oblique, rounded-square and saddle round-to-round connectors: group 9
// pages 5-9 (round side mouth over a round bottom, inclined round top over a
// round bottom, round top over the oblique cut of a round pipe, round top over
// a square bottom with rounded corners, round top over a saddle).
//
// The row counter i is a 4-byte real from 0; a row shown as i prints the
// counter, a row shown as i + 1 prints the double i + 1. The division angle
// of row i is s·i·π/180 with the step s held as a 4-byte real, and its sine
// and cosine are each held as 4-byte reals before they are used.
#include <cmath>

#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {


// Round mouth d standing in a side plane L from the centre of the round
// bottom D, its centre H high. A bottom point at angle θ lies at (R·cθ, R·sθ)
// in its plane; the mouth's point at the same angle lies L along, r·sθ
// across and H − r·cθ high.
std::vector<std::string> calculateRoundSideMouthRoundBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real L = in.real(2);
    const Real H = in.real(3);
    const Real N = in.real(4);
    const Real N1 = in.real(5);

    ResultLines out;
    const Real R = D / 2;
    out.named("所求的R＝", R);
    const Real r = d / 2;
    out.named("所求的r＝", r);
    const Real m = d * PI / N;
    out.named("所求的m＝", m);
    const Real m1 = D * PI / N1;
    out.named("所求的m1＝", m1);

    // Points of the same angle, 0 to 180 degrees.
    Real s = 360 / N;
    Real q = 180 / s + 1;
    forEachPoint(q, [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const Real a = std::sqrt(sq(L - R * t.cos) + sq(H - r * t.cos) + sq((R - r) * t.sin));
        out.point("所求的a", i, a, "=");
        s = 360 / N;
    });
    // The bottom's point i + 1 to the mouth's point i, at the bottom's step.
    s = 360 / N1;
    q = 180 / s;
    forEachPoint(q, [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const StoredTrig t1 = storedTrig(rowAngle(s, i + 1.0));
        const Real b = std::sqrt(sq(L - R * t1.cos) + sq(H - r * t.cos) + sq(R * t1.sin - r * t.sin));
        out.point("所求的b", i + 1.0, b, "=");
        s = 360 / N1;
    });
    return out.take();
}

// Round top r inclined at β over a round bottom R. The incline starts L from
// the bottom's centre and the top's centre lies L1 up it, so e = L − L1·cos β
// along and L1·sin β above the bottom's centre; a top point at angle θ lies
// r·cθ·cβ further along, r·sθ across and r·cθ·sβ lower.
std::vector<std::string> calculateObliqueRoundTopRoundBottom(const Inputs& in)
{
    const Real R = in.real(0);
    const Real r = in.real(1);
    const Real L = in.real(2);
    const Real L1 = in.real(3);
    const Real beta = in.real(4);
    const Real N = in.real(5);

    ResultLines out;
    const Real e = L - L1 * std::cos(rad(beta));
    out.named("所求的e＝", e);
    const Real m1 = R * TWO_PI / N;
    out.named("所求的m1＝", m1);
    const Real m = r * TWO_PI / N;
    out.named("所求的m＝", m);

    const Real cb = std::cos(rad(beta));
    const Real sb = std::sin(rad(beta));
    // Points of the same angle, 0 to 180 degrees.
    Real s = 360 / N;
    Real q = 180 / s + 1;
    forEachPoint(q, [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const Real a = std::sqrt(sq(e + r * t.cos * cb - R * t.cos) + sq(R * t.sin - r * t.sin) + sq((L1 - r * t.cos) * sb));
        out.point("所求的a", i, a, "=");
        s = 360 / N;
    });
    // The bottom's point i to the top's point i + 1.
    s = 360 / N;
    q = 180 / s;
    forEachPoint(q, [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const StoredTrig t1 = storedTrig(rowAngle(s, i + 1.0));
        const Real b = std::sqrt(sq(e + r * t1.cos * cb - R * t.cos) + sq(R * t.sin - r * t1.sin) + sq((L1 - r * t1.cos) * sb));
        out.point("所求的b", i + 1.0, b, "=");
        s = 360 / N;
    });
    return out.take();
}

// Round top d, H above the plane of reference, over the cut of a round pipe
// D by a plane inclined at β: the cut's point at angle θ lies at
// (R·cθ, R·sθ) in plan and R·cθ·tβ above the plane of reference.
std::vector<std::string> calculateRoundTopObliqueEllipticBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real H = in.real(2);
    const Real beta = in.real(3);
    const Real N = in.real(4);

    ResultLines out;
    const Real R = D / 2;
    out.named("所求的R＝", R);
    const Real r = d / 2;
    out.named("所求的r＝", r);
    const Real m = d * PI / N;
    out.named("所求的m＝", m);

    const Real cb = std::cos(rad(beta));
    const Real tb = std::tan(rad(beta));
    // Chords of one quarter of the cut.
    Real s = 360 / N;
    Real q = 90 / s;
    forEachPoint(q, [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const StoredTrig t1 = storedTrig(rowAngle(s, i + 1.0));
        const Real chord = inclinedCutChord(R, cb, t.cos, t.sin, t1.cos, t1.sin);
        out.point("所求的m", i + 1.0, chord, "=");
        s = 360 / N;
    });
    // Points of the same angle, 0 to 180 degrees.
    s = 360 / N;
    q = 180 / s + 1;
    forEachPoint(q, [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const Real a = std::sqrt(sq(R - r) + sq(H - R * t.cos * tb));
        out.point("所求的a", i, a, "=");
        s = 360 / N;
    });
    // The cut's point i to the top's point i + 1.
    s = 360 / N;
    q = 180 / s;
    forEachPoint(q, [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const StoredTrig t1 = storedTrig(rowAngle(s, i + 1.0));
        const Real b = std::sqrt(sq(r * t1.cos - R * t.cos) + sq(r * t1.sin - R * t.sin) + sq(R * t.cos * tb - H));
        out.point("所求的b", i + 1.0, b, "=");
        s = 360 / N;
    });
    return out.take();
}

// Round top D over a square bottom of side L whose corners are rounded to
// the radius r. Each corner and the top circle lie on one oblique cone: its
// apex lies H1 = H·R/(R − r) below the top and A along each side's direction
// from the top's centre, A1 from the corner's centre. The flat triangles on
// the straight parts B of the sides have the height h.
std::vector<std::string> calculateRoundTopRoundedSquareBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real r = in.real(1);  // the corners' radius
    const Real L = in.real(2);
    const Real H = in.real(3);
    const Real N = in.real(4);

    ResultLines out;
    const Real R = D / 2;
    out.named("所求的R＝", R);
    const Real H1 = H * R / (R - r);
    out.named("所求的H1＝", H1);
    const Real m = D * PI / N;
    out.named("所求的m＝", m);
    const Real A = H1 / H * (L / 2 - r);
    out.named("所求的A＝", A);
    const Real A1 = (A - L / 2) + r;
    out.named("所求的A1＝", A1);
    const Real h = std::sqrt(sq(L / 2 - R) + sq(H));
    out.named("所求的h＝", h);
    const Real B = L - r * 2;
    out.named("所求的B＝", B);

    // Rows from 0 degrees to the corner's diagonal: integer part of N/8, plus 1.
    Real s = 360 / N;
    Real eighths = intPart(N / 8);
    forEachPoint(eighths + 1.0, [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const Real la = std::sqrt(sq(A - R * t.cos) + sq(A - R * t.sin) + H1 * H1);
        out.point("所求的la-", i, la, "=");
        s = 360 / N;
    });
    // From the apex to the rounded corner.
    s = 360 / N;
    eighths = intPart(N / 8);
    forEachPoint(eighths + 1.0, [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const Real la = std::sqrt(sq(A1 - r * t.cos) + sq(A1 - r * t.sin) + sq(H1 - H));
        out.point("所求的la-", i, la, "^=");
        s = 360 / N;
    });
    return out.take();
}

// Round top D, H above the saddle pipe's axis, over a saddle of width W on a
// round pipe of diameter d. In the front view the side of the connector runs
// from the top's edge tangent to the pipe: β1 = atan(R/H) is the angle of the
// top's edge from the vertical, β2 the angle between that line to the edge
// and the radius to the tangent point, so the saddle's arc spans β1 + β2 from
// its crown (φ above the horizontal). The arc lies in the plane W1 from the
// top's centre line; its point k lies r·sin(δ·k) along and r·cos(δ·k) above
// the axis; the top's point at angle θ lies at (R·sθ, R·cθ) in plan.
std::vector<std::string> calculateRoundTopSaddleBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real W = in.real(2);
    const Real H = in.real(3);
    const Real N = in.real(4);

    ResultLines out;
    const Real R = D / 2;
    out.named("所求的R＝", R);
    const Real r = d / 2;
    out.named("所求的r＝", r);
    const Real W1 = W / 2;
    out.named("所求的W1＝", W1);
    const Real beta1 = std::atan(R / H);
    out.named("所求的β1＝", deg(beta1));
    const Real beta2 = arcCos(r / std::sqrt(R * R + H * H));
    out.named("所求的β2＝", deg(beta2));
    const Real phi = HALF_PI - beta1 - beta2;
    out.named("所求的φ＝", deg(phi));
    const Real m = R * PI / (N * 2);
    out.named("所求的m＝", m);
    const Real m1 = r * (beta1 + beta2) * PI / (N * PI);
    out.named("所求的m1＝", m1);

    // N divides one quarter of the top circle (0 to 90 degrees) and the
    // saddle's arc alike: the top's arc of one step, R·s·π/180, is the
    // R·π/(2N) above, so s = 90/N; the last row i = 90/s = N then meets the
    // saddle's point N·δ = β1 + β2, its tangent point.
    Real delta = (HALF_PI - phi) / N;
    Real s = 90 / N;
    Real q = 90 / s + 1;
    forEachPoint(q, [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const StoredTrig e = storedTrig(delta * i);
        const Real a = std::sqrt(sq(r * e.sin - R * t.sin) + sq(W1 - R * t.cos) + sq(H - r * e.cos));
        out.point("所求的a", i, a, "=");
    });
    // The top's point i + 1 to the saddle's point i.
    delta = (HALF_PI - phi) / N;
    s = 90 / N;
    q = 90 / s;
    forEachPoint(q, [&](Real i) {
        const StoredTrig t1 = storedTrig(rowAngle(s, i + 1.0));
        const StoredTrig e = storedTrig(delta * i);
        const Real b = std::sqrt(sq(R * t1.sin - r * e.sin) + sq(W1 - R * t1.cos) + sq(H - r * e.cos));
        out.point("所求的b", i + 1.0, b, "=");
    });
    return out.take();
}

}  // namespace

void registerSideObliqueSaddleRoundToRound(PageRegistry& r)
{
    r.define(ShapeId::RoundSideMouthRoundBottom,
             {{"下口直径D "}, {"上口直径d"}, {"上口中心距L"}, {"高度H"}, right("上口多少等分N"), right("下口多少等分N1")},
             calculateRoundSideMouthRoundBottom);
    r.define(ShapeId::ObliqueRoundTopRoundBottom,
             {{"下口半径R  "}, {"上口半径r"}, {"下口中心距L"}, {"上口中心距L1"}, right("上下口夹角β"), right("多少等分N")},
             calculateObliqueRoundTopRoundBottom);
    r.define(ShapeId::RoundTopObliqueEllipticBottom,
             {{"下口直径D  "}, {"上口直径d"}, {"中心高H"}, right("上下口夹角β"), right("多少等分N")},
             calculateRoundTopObliqueEllipticBottom);
    r.define(ShapeId::RoundTopRoundedSquareBottom,
             {{"上口直径D  "}, {"下口直径r"}, {"下口边长L"}, right("中心高H"), right("多少等分N")},
             calculateRoundTopRoundedSquareBottom);
    r.define(ShapeId::RoundTopSaddleBottom,
             {{"上口直径D  "}, {"马鞍底直径d"}, {"马鞍宽W"}, right("马鞍高H\r\n"), right("多少等分N")},
             calculateRoundTopSaddleBottom);
}

}  // namespace tw
