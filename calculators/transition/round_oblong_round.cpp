// Round and oblong round-to-round connectors: group 9 pages 0-4 (oblong top
// over round bottom, round top over oblong bottom, eccentric oblong top over
// round bottom, oblong over oblong turned 90°, round top over elliptic bottom).
//
// The row counter i is a 4-byte real from 0; a row shown as i prints the
// counter, a row shown as i + 1 prints the double i + 1.
#include <cmath>

#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {


// The flat triangle at each end of the eccentric and reorienting connectors
// stands on the top's straight side (length L, at the height H) with its apex
// at the bottom's division point that lies E across from that side; its
// height is the hypotenuse of the offset E and the height H.
Real endTriangleHeight(Real E, Real H)
{
    return std::sqrt(E * E + H * H);
}

// Oblong top (end radius R, straight part L) over a round bottom D. Each end
// of the top and the bottom circle lie on one oblique cone; its apex lies H1
// above the bottom and L1 beyond the centre of the top's end.
std::vector<std::string> calculateOblongTopRoundBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real R = in.real(1);
    const Real L = in.real(2);
    const Real H = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real L1 = L / 2 * (D / (D - R * 2) - 1);
    out.named("所求的L1＝", L1);
    // Apex height by similar triangles: the cone narrows from D/2 at the
    // bottom to R at the height H, to nothing at H1. It does not depend on L.
    const Real H1 = (H * D) / (D - R * 2);
    out.named("所求的H1＝", H1);
    const Real m = D * PI / n;
    out.named("所求的m＝", m);
    const Real h = std::sqrt(sq(D / 2 - R) + sq(H));
    out.named("所求的h＝", h);

    // Apex to the bottom circle.
    Real s = 360 / n;
    forEachPoint(Real(90 / s + 1), [&](Real i) {
        const Real theta = rowAngle(s, i);
        const Real a = std::sqrt(sq((L1 + L / 2) - D / 2 * std::cos(theta)) + sq(D / 2 * std::sin(theta)) + sq(H1));
        out.point("所求的a", i, a, "=");
        s = 360 / n;
    });
    // Apex to the top's semicircular end.
    s = 360 / n;
    forEachPoint(Real(90 / s + 1), [&](Real i) {
        const Real theta = rowAngle(s, i);
        const Real b = std::sqrt(sq(L1 - R * std::cos(theta)) + sq(R * std::sin(theta)) + sq(H1 - H));
        out.point("所求的b", i, b, "=");
        s = 360 / n;
    });
    return out.take();
}

// Round top D over an oblong bottom of end radius R whose end centres lie L
// from the top's centre. The top circle and each end lie on one oblique cone
// with its apex H1 above the bottom and L1 from the top's centre, on the far
// side from that end.
std::vector<std::string> calculateRoundTopOblongBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real R = in.real(1);
    const Real L = in.real(2);
    const Real H = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real r = D / 2;
    out.named("所求的r＝", r);
    const Real H1 = H * R / (R - r);
    out.named("所求的H1＝", H1);
    const Real L1 = r * L / (R - r);
    out.named("所求的L1＝", L1);
    const Real m = R * PI / n;
    out.named("所求的m＝", m);
    const Real R0 = std::sqrt(sq(R) + sq(H1));
    out.named("所求的R0＝", R0);
    const Real R1 = std::sqrt(sq(r) + sq(H1 - H));
    out.named("所求的R1＝", R1);
    const Real h = R0 - R1;
    out.named("所求的h＝", h);

    // Apex to the bottom's semicircular end.
    Real s = 180 / n;
    forEachPoint(Real(90 / s + 1), [&](Real i) {
        const Real theta = rowAngle(s, i);
        const Real a = std::sqrt(sq((L1 + L) + R * std::cos(theta)) + sq(R * std::sin(theta)) + sq(H1));
        out.point("所求的a", i, a, "=");
        s = 180 / n;
    });
    // Apex to the top circle.
    s = 180 / n;
    forEachPoint(Real(90 / s + 1), [&](Real i) {
        const Real theta = rowAngle(s, i);
        const Real b = std::sqrt(sq(L1 + r * std::cos(theta)) + sq(r * std::sin(theta)) + sq(H1 - H));
        out.point("所求的b", i, b, "=");
        s = 180 / n;
    });
    return out.take();
}

// Oblong top (R, L) over a round bottom of the same radius R set off by E
// across the top's long axis. Half development: the top's end semicircle
// against the bottom's half circle, rows b from top point i to bottom point
// i + 1 over the whole half circle (n rows).
std::vector<std::string> calculateOblongTopRoundBottomEccentric(const Inputs& in)
{
    const Real R = in.real(0);
    const Real L = in.real(1);
    const Real H = in.real(2);
    const Real E = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real m = R * PI / n;
    out.named("所求的m＝", m);
    const Real h = endTriangleHeight(E, H);
    out.named("所求的h＝", h);
    const Real a = std::sqrt(h * h + L * L / 4);
    out.named("所求的a＝", a);

    Real s = 180 / n;
    forEachPoint(n, [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const StoredTrig t1 = storedTrig(rowAngle(s, i + 1.0));
        const Real b = std::sqrt(sq(L / 2 + R * (t.sin - t1.sin)) + sq(E + R * (t.cos - t1.cos)) + sq(H));
        out.point("所求的b", i + 1.0, b, "=");
        s = 180 / n;
    });
    return out.take();
}

// Oblong top and oblong bottom of the same R and L, turned 90° to each other
// and set off by E: rows b over a quarter of the end, the line c, rows d over
// the next quarter.
std::vector<std::string> calculateOblongTopOblongBottomReorienting(const Inputs& in)
{
    const Real R = in.real(0);
    const Real L = in.real(1);
    const Real H = in.real(2);
    const Real E = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real m = R * PI / n;
    out.named("所求的m＝", m);
    const Real h = endTriangleHeight(E, H);
    out.named("所求的h＝", h);
    const Real a = std::sqrt(h * h + L * L / 4);
    out.named("所求的a＝", a);

    Real s = 180 / n;
    forEachPoint(Real(90 / s), [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const StoredTrig t1 = storedTrig(rowAngle(s, i + 1.0));
        const Real b = std::sqrt(sq(L / 2 + R * (t.sin - t1.sin)) + sq(E + R * (t.cos - t1.cos)) + sq(H));
        out.point("所求的b", i + 1.0, b, "=");
        s = 180 / n;
    });
    const Real c = std::sqrt(sq(L + E) + sq(L / 2) + sq(H));
    out.named("所求的c＝", c);
    s = 180 / n;
    forEachPoint(Real(90 / s), [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const StoredTrig t1 = storedTrig(rowAngle(s, i + 1.0));
        const Real d = std::sqrt(sq(L / 2 + R * (t1.cos - t.cos)) + sq((E + L) + R * (t.sin - t1.sin)) + sq(H));
        out.point("所求的d", i + 1.0, d, "=");
        s = 180 / n;
    });
    return out.take();
}

// Round top D over an elliptic bottom with the semi-axes A (long) and B
// (short), one quarter: the ellipse's chords, the lines joining equal
// division points and the diagonals from top point i to ellipse point i + 1.
// A point at angle θ lies at (R·sin θ, R·cos θ) on the top and at
// (A·sin θ, B·cos θ) on the ellipse.
std::vector<std::string> calculateRoundTopEllipticBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real A = in.real(1);
    const Real B = in.real(2);
    const Real H = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real m = D * PI / n;
    out.named("所求的m＝", m);
    const Real R = D / 2;
    out.named("所求的R＝", R);

    Real s = 360 / n;
    forEachPoint(Real(90 / s), [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const StoredTrig t1 = storedTrig(rowAngle(s, i + 1.0));
        const Real chord = std::sqrt(sq(t1.sin - t.sin) * A * A + sq(t1.cos - t.cos) * B * B);
        out.point("所求的m", i + 1.0, chord, "=");
        s = 360 / n;
    });
    s = 360 / n;
    forEachPoint(Real(90 / s + 1), [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const Real a = std::sqrt(sq(t.sin) * sq(A - R) + sq(t.cos) * sq(B - R) + H * H);
        out.point("所求的a", i, a, "=");
        s = 360 / n;
    });
    s = 360 / n;
    forEachPoint(Real(90 / s), [&](Real i) {
        const StoredTrig t = storedTrig(rowAngle(s, i));
        const StoredTrig t1 = storedTrig(rowAngle(s, i + 1.0));
        const Real b = std::sqrt(sq(A * t1.sin - R * t.sin) + sq(B * t1.cos - R * t.cos) + H * H);
        out.point("所求的b", i + 1.0, b, "=");
        s = 360 / n;
    });
    return out.take();
}

}  // namespace

void registerRoundOblongRoundToRound(PageRegistry& r)
{
    r.define(ShapeId::OblongTopRoundBottom,
             {{"下口直径D "}, {"上部半径R "}, {"上口长L"}, {"中心高H"}, right("多少等分")},
             calculateOblongTopRoundBottom);
    r.define(ShapeId::RoundTopOblongBottom,
             {{"上口直径D "}, {"下部半径R "}, {"下口长L"}, {"中心高H"}, right("多少等分")},
             calculateRoundTopOblongBottom);
    r.define(ShapeId::OblongTopRoundBottomEccentric,
             {{"上口半径R  "}, {"上口长度L"}, {"高度H"}, {"偏心距E "}, right("多少等分")},
             calculateOblongTopRoundBottomEccentric);
    r.define(ShapeId::OblongTopOblongBottomReorienting,
             {{"上口半径R  "}, {"上口长度L"}, {"高度H"}, {"偏心距E "}, right("多少等分")},
             calculateOblongTopOblongBottomReorienting);
    r.define(ShapeId::RoundTopEllipticBottom,
             {{"上口直径D "}, {"椭圆长轴A"}, {"椭圆短轴B"}, {"高度H"}, right("多少等分")},
             calculateRoundTopEllipticBottom);
}

}  // namespace tw
