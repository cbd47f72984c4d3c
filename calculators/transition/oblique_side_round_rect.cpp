// Oblique and side round-to-rectangle connectors: group 8 pages 5-8 (round
// top over an inclined rectangular bottom, round top over a rectangle in a
// side plane, inclined rectangular top over a round mouth in a side plane,
// inclined round top over a square bottom).
//
// Each piece is developed by triangulation. The round mouth (radius r = D/2)
// is divided into n parts; loop a lists the true lengths from corner A of the
// rectangle to the points from 0 to 90 degrees, loop b those from corner B to
// the points beyond, up to 180 degrees. Side AB of the rectangle runs along
// the piece, half the rectangle's width to the side of the round mouth's
// centre.
//
// The touching point (pages 5, 7, 8): the flat triangle standing on side AB
// lies in the plane through line AB that is tangent to the round mouth. That
// plane meets the round mouth's plane in the tangent from P, the point where
// line AB (extended) pierces the mouth's plane. With e = |OP| from the mouth's
// centre O, P lies at the angle θ1 = asin((width/2) / e) from the 0-degree
// direction, and the tangent from P touches at θ1 + acos(r / e)
// = θ1 - asin(r / e) + π/2, so θ = θ1 - θ2 with θ2 = asin(D / 2e), and the
// touching point is θ past the 90-degree division point, an arc D·θ/2 away.
#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {

// The lines of the touching point from e and the width of the rectangle's
// side (B, W or L): θ1, θ2 and θ in degrees; θ is returned, stored.
Real touchingAngle(ResultLines& out, Real e, Real width, Real D)
{
    const Real theta1 = arcSin(width / (e * 2));
    out.named("所求的θ1＝", deg(theta1));
    const Real theta2 = arcSin(D / (e * 2));
    out.named("所求的θ2＝", deg(theta2));
    const Real theta = theta1 - theta2;
    out.named("所求的θ＝", deg(theta));
    return theta;
}

// Round top D over a rectangle A by B whose bottom is inclined along A.
// Axes: x along the piece, y across, depth below the top. Corner A lies at
// (L, B/2) Hs below the top, corner B at (-(A - L), B/2) Hl further down.
std::vector<std::string> calculateRoundTopObliqueRectangleBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real A = in.real(1);
    const Real L = in.real(2);
    const Real B = in.real(3);
    const Real n = in.real(4);
    const Real Hl = in.real(5);
    const Real Hs = in.real(6);

    ResultLines out;
    const Real m = (D * PI) / n;
    out.named("所求的m＝", m);
    // Side AB drops Hl over its run A; extended beyond A it climbs the last
    // Hs to the top's plane after a further run Hs·A/Hl, so it pierces that
    // plane L + Hs·A/Hl along the piece from the top's centre.
    const Real L2 = L + (Hs * A) / Hl;
    out.named("所求的L2＝", L2);
    const Real e = std::sqrt(L2 * L2 + (B * B) / 4);
    out.named("所求的e＝", e);
    const Real theta = touchingAngle(out, e, B, D);
    const Real alpha = (theta * 180) / PI + 90;
    out.named("所求的αi＝", alpha);
    const Real arc = ((D * theta) * PI_180) / PI_360;
    out.named("所求的s＝", arc);
    // The triangle on the short side through A touches the top at 0 degrees.
    const Real h = std::sqrt(sq(L - D / 2) + Hs * Hs);
    out.named("所求的h＝", h);

    const auto fromA = [&](double t) {
        return std::sqrt(sq(L - (D / 2) * std::cos(t)) + sq(B / 2 - (D / 2) * std::sin(t)) + Hs * Hs);
    };
    const auto fromB = [&](double t) {
        return std::sqrt(sq((A - L) + (D / 2) * std::cos(t)) + sq(B / 2 - (D / 2) * std::sin(t)) + sq(Hl + Hs));
    };
    Real s = 360 / n;
    const Real q = 90 / s + 1;
    Real i = 0;
    angleRows(out, "所求的a", n, 360, q, i, fromA);
    angleRows(out, "所求的b", n, 360, q - 1, i, fromB);

    const double phi = theta + HALF_PI;
    const Real as = fromA(phi);
    out.named("所求的as=", as);
    const Real bs = fromB(phi);
    out.named("所求的bs=", bs);
    return out.take();
}

// Round top D over a rectangular mouth B wide standing in the side plane L
// from the top's centre: its upper edge Ht below the top serves the near
// quarter, its lower edge Hb further down the far one. Both runs share the
// 90-degree point.
std::vector<std::string> calculateRoundTopRectangleSideBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real L = in.real(1);
    const Real B = in.real(2);
    const Real Hb = in.real(3);
    const Real Ht = in.real(4);
    const Real n = in.real(5);

    ResultLines out;
    const Real m = (D * PI) / n;
    out.named("所求的m＝", m);
    const Real h = std::sqrt(sq(L - D / 2) + Ht * Ht);
    out.named("所求的h＝", h);

    Real s = 360 / n;
    const Real q = 90 / s + 1;
    Real i = 0;
    angleRows(out, "所求的a", n, 360, q, i, [&](double t) {
        return std::sqrt(sq(L - (D / 2) * std::cos(t)) + sq(B / 2 - (D / 2) * std::sin(t)) + Ht * Ht);
    });
    i = i - 1;
    angleRows(out, "所求的b", n, 360, q, i, [&](double t) {
        return std::sqrt(sq(L - (D / 2) * std::cos(t)) + sq(B / 2 - (D / 2) * std::sin(t)) + sq(Hb + Ht));
    });
    return out.take();
}

// Inclined rectangular top W wide over a round mouth D in a side plane.
// Axes: x in the mouth's plane along the piece, y across, and the offset from
// that plane. Corner A lies at (H, W/2) L2 off the plane; the top's edge L
// runs from it to corner B at (H - H2, W/2), L1 off the plane.
std::vector<std::string> calculateObliqueRectangleTopRoundSideBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real W = in.real(1);
    const Real L = in.real(2);
    const Real L1 = in.real(3);
    const Real L2 = in.real(4);
    const Real H = in.real(5);
    const Real n = in.real(6);

    ResultLines out;
    const Real m = (D * PI) / n;
    out.named("所求的m＝", m);
    // The edge L moves L1 - L2 away from the mouth's plane while it drops
    // √(L·L - (L1 - L2)²) along x; extended back beyond A by the offset L2
    // it reaches the plane a height H1 = L2·√(L·L - (L1 - L2)²)/(L1 - L2)
    // past A.
    const Real H1 = (L2 * std::sqrt(L * L - sq(L1 - L2))) / (L1 - L2);
    out.named("所求的H1＝", H1);
    const Real e = std::sqrt(sq(H + H1) + (W * W) / 4);
    out.named("所求的e＝", e);
    const Real theta = touchingAngle(out, e, W, D);
    const Real alpha = (theta * 180) / PI + 90;
    out.named("所求的αi＝", alpha);
    const Real arc = ((D * theta) * PI_180) / PI_360;
    out.named("所求的s＝", arc);
    const Real h = std::sqrt(sq(H - D / 2) + L2 * L2);
    out.named("所求的h＝", h);
    const Real H2 = std::sqrt(L * L - sq(L1 - L2));
    out.named("所求的H2＝", H2);

    const auto fromA = [&](double t) {
        return std::sqrt(sq(H - (D / 2) * std::cos(t)) + sq(W / 2 - (D / 2) * std::sin(t)) + L2 * L2);
    };
    const auto fromB = [&](double t) {
        return std::sqrt(sq((H - H2) - (D / 2) * std::cos(t)) + sq(W / 2 - (D / 2) * std::sin(t)) + sq(L1));
    };
    Real s = 360 / n;
    const Real q = 90 / s + 1;
    Real i = 0;
    angleRows(out, "所求的a", n, 360, q, i, fromA);
    angleRows(out, "所求的b", n, 360, q - 1, i, fromB);

    const double phi = theta + HALF_PI;
    const Real as = fromA(phi);
    out.named("所求的as=", as);
    const Real bs = fromB(phi);
    out.named("所求的bs=", bs);
    return out.take();
}

// Round top D inclined at β, its centre H above the centre of a square
// bottom of side L. A point of the top at angle t lies r·cos t·cos β along,
// r·sin t across and r·cos t·sin β below the centre; corner A is (L/2, L/2),
// corner B (-L/2, L/2) on the bottom.
std::vector<std::string> calculateObliqueRoundTopSquareBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real L = in.real(1);
    const Real H = in.real(2);
    const Real beta = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    // Where the top's plane meets the bottom's, along the piece.
    const Real L1 = H / std::tan(rad(beta));
    out.named("所求的L1＝", L1);
    const Real m = (D * PI) / n;
    out.named("所求的m＝", m);
    // Side AB lies in the bottom plane, so it pierces the top's plane on the
    // line where the two planes meet: H/sin β down the top's slope from its
    // centre and L/2 across.
    const double down = H / std::sin(rad(beta));
    const Real e = std::sqrt(down * down + (L * L) / 4);
    out.named("所求的e＝", e);
    const Real theta = touchingAngle(out, e, L, D);
    const Real arc = ((D * theta) * PI) / 360;
    out.named("所求的s＝", (arc * 180) / PI);
    Real phi = theta + HALF_PI;
    const Real h = std::sqrt(sq(L / 2 - (D / 2) * std::cos(rad(beta))) + sq(H - (D / 2) * std::sin(rad(beta))));
    out.named("所求的h＝", h);

    const auto fromA = [&](double t) {
        return std::sqrt(sq(L / 2 - ((D / 2) * std::cos(t)) * std::cos(rad(beta))) + sq(L / 2 - (D / 2) * std::sin(t)) +
                         sq(H - ((D / 2) * std::cos(t)) * std::sin(rad(beta))));
    };
    const auto fromB = [&](double t) {
        return std::sqrt(sq(L / 2 + ((D / 2) * std::cos(t)) * std::cos(rad(beta))) + sq(L / 2 - (D / 2) * std::sin(t)) +
                         sq(H - ((D / 2) * std::cos(t)) * std::sin(rad(beta))));
    };
    Real s = 360 / n;
    const Real q = 90 / s + 1;
    Real i = 0;
    angleRows(out, "所求的a", n, 360, q, i, fromA);
    angleRows(out, "所求的b", n, 360, q - 1, i, fromB);

    const Real as = fromA(phi);
    out.named("所求的as=", as);
    phi = theta + HALF_PI;
    const Real bs = fromB(phi);
    out.named("所求的bs=", bs);
    return out.take();
}

}  // namespace

void registerObliqueSideRoundToRectangle(PageRegistry& r)
{
    r.define(ShapeId::RoundTopObliqueRectangleBottom,
             {{"上口直径"}, {"下口长"}, {"上口中长"}, {"下口宽"}, right("多少等分"), right("斜高长"), right("斜高短")},
             calculateRoundTopObliqueRectangleBottom);
    r.define(ShapeId::RoundTopRectangleSideBottom,
             {{"上口直径"}, {"上口中长"}, {"下口宽"}, right("下口高"), right("上部高"), right("多少等分")},
             calculateRoundTopRectangleSideBottom);
    r.define(ShapeId::ObliqueRectangleTopRoundSideBottom,
             {{"上口直径D "}, {"上口宽W"}, {"上部宽L "}, {"总宽L1"}, right("余宽L2"), right("上口中长H"), right("多少等分")},
             calculateObliqueRectangleTopRoundSideBottom);
    r.define(ShapeId::ObliqueRoundTopSquareBottom,
             {{"上口直径D "}, {"下部宽L "}, {"中心高H"}, {"角度β"}, right("多少等分")},
             calculateObliqueRoundTopSquareBottom);
}

}  // namespace tw
