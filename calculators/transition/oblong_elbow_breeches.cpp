// Oblong-side, elbow and breeches round-to-rectangle pieces: group 8 pages
// 9-11 (inclined rectangular top over an oblong mouth in a side plane,
// two-piece elbow from a cut round pipe to a rectangle, breeches tee from a
// round top to two square legs). Each piece is developed by triangulation:
// the curved mouth is divided into equal parts and the plater gets the true
// length from a corner of the rectangle to every division point it serves.
//
// The row counter i is one 4-byte real per calculation, from 0, raised by 1
// (stored) after each row; a row prints the counter as "prefix i=value".
#include <cmath>

#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {

// One run of division rows: trunc(bound) rows, none below 1. The step
// s = degrees / n is a stored real, worked out again before the run and after
// every row; `row(s, i)` writes the row of counter i, which then rises by 1.
template <class Row>
void divisionRows(Real n, double degrees, double bound, Real& i, Row row)
{
    const Real s = degrees / n;
    i = forEachPointFrom(i, bound, [&](Real k) { row(s, k); });
}


// The division point lies on 90° or 270°, where an ordinate is zero.
bool onQuarter(Real s, Real i)
{
    const double u = s * i;
    return near(u, 90) || near(u, 270);
}

// Inclined rectangular top L by W over an oblong mouth in a side plane.
// Axes: x out of the side plane, y across, z up from the centre line of the
// oblong. The oblong's ends (radius R) are centred at y = ±e, its straight
// sides run along y at z = ±R; θ is measured at an end from its top
// (θ = 0 at z = R, 90° at the outer extreme y = e + R, 180° at z = -R).
// The top's near edge lies L2 out at the height H, its far edge L1 out and
// H1 lower; both corners on one side sit at y = W/2.
std::vector<std::string> calculateObliqueRectangleTopOblongSideBottom(const Inputs& in)
{
    const Real L = in.real(0);
    const Real L1 = in.real(1);
    const Real L2 = in.real(2);
    const Real W = in.real(3);
    const Real H = in.real(4);
    const Real R = in.real(5);
    const Real n = in.real(6);

    ResultLines out;
    const Real m = (R * PI) / n;
    out.named("所求的m＝", m);
    // The oblong is as wide as the top, W = 2e + 2R, so each half of a
    // straight side, from its middle to the start of the end arc, is
    // e = W/2 - R; the side plates through y = ±W/2 then touch the ends at 90°.
    const Real e = W / 2 - R;
    out.named("所求的e＝", e);
    const Real H1 = std::sqrt(sq(L) - sq(L1 - L2));
    out.named("所求的H1＝", H1);
    // Near edge (x = L2, z = H) to the upper straight side (x = 0, z = R).
    const Real h = std::sqrt(sq(L2) + sq(H - R));
    out.named("所求的h＝", h);
    // Near corner to the middle of the upper straight side (0, 0, R).
    const Real a = std::sqrt(sq(L2) + W * W / 4 + (H - R) * (H - R));
    out.named("所求的a＝", a);
    // Far corner to the middle of the lower straight side (0, 0, -R).
    const Real b = std::sqrt(sq(L1) + W * W / 4 + sq((H - H1) + R));
    out.named("所求的b＝", b);

    // Near corner to the upper quarter of the end (0..90°), then, from the
    // point at 90° again, far corner to the lower quarter (90..180°).
    const Real s = 180 / n;
    const Real q = 90 / s + 1;
    Real i = 0;
    divisionRows(n, 180, q, i, [&](Real step, Real k) {
        const Real theta = rowAngle(step, k);
        const Real row = std::sqrt(sq(L2) + sq((W / 2 - e) - R * std::sin(theta)) + sq(H - R * std::cos(theta)));
        out.point("所求的a", k, row, "=");
    });
    i = i - 1;
    divisionRows(n, 180, q, i, [&](Real step, Real k) {
        const Real theta = rowAngle(step, k);
        const Real row =
            std::sqrt(sq(L1) + sq((W / 2 - e) - R * std::sin(theta)) + sq((H - H1) - R * std::cos(theta)));
        out.point("所求的b", k, row, "=");
    });
    return out.take();
}

// Two-piece elbow: the upper piece is a vertical round pipe D cut by a plane
// inclined at β; the lower piece joins that cut to a rectangle W by L lying
// beside it. Axes: the pipe's axis at x = y = 0, z up from the rectangle;
// the cut point θ lies at (r·cos θ, r·sin θ, H2 - r·cos θ·tan β). The
// rectangle's near short side lies L1 from the axis at x = -L1, its far one
// at x = -(L + L1); its long sides run along x at y = ±W/2.
std::vector<std::string> calculateRoundTopRectangleBottomTwoPieceElbow(const Inputs& in)
{
    const Real D = in.real(0);
    const Real W = in.real(1);
    const Real L = in.real(2);
    const Real L1 = in.real(3);
    const Real n = in.real(4);
    const Real H1 = in.real(5);  // read, not used by the development
    (void)H1;
    const Real H2 = in.real(6);
    const Real beta = in.real(7);

    ResultLines out;
    // The split between the two corners of a long side is where the plane
    // through that side (a line along x at y = W/2, z = 0) touches the cut.
    // Seen along x the cut is an ellipse about (0, H2) with half-axes r
    // across and r·tan β in height; scaling heights by 1/tan β makes it the
    // circle D and puts the side's end-on point W/2 across and H2 / tan β
    // below its centre. So L2 = H2 / tan β, e is that point's distance from
    // the centre, and the tangent from it touches at φ = π/2 - (θ1 - θ2).
    const Real L2 = H2 / std::tan(rad(beta));
    out.named("所求的L2＝", L2);
    const Real e = std::sqrt(sq(L2) + sq(W / 2));
    out.named("所求的e＝", e);
    const Real theta1 = arcSin(D / (e * 2));
    out.named("所求的θ1＝", (theta1 * 180) / PI);
    const Real theta2 = arcSin(W / (e * 2));
    out.named("所求的θ2＝", (theta2 * 180) / PI);
    const Real theta = theta1 - theta2;
    out.named("所求的θ＝", (theta * 180) / PI);
    Real phi = HALF_PI - theta;
    const Real E = D * PI;
    out.named("所求的E＝", E);
    const Real m = E / n;
    out.named("所求的m＝", m);
    const Real sTheta = ((D * theta) * PI) / 360;
    out.named("所求的s＝", (sTheta * 180) / PI);

    // Ordinates of the pipe's cut over the first quarter.
    const Real s = 360 / n;
    Real q = 90 / s + 1;
    Real i = 0;
    divisionRows(n, 360, q, i, [&](Real step, Real k) {
        if (onQuarter(step, k)) {
            out.pointText("所求的f", k, "=0");
            return;
        }
        const Real f = ((D / 2) * std::cos(rowAngle(step, k))) * std::tan(rad(beta));
        out.point("所求的f", k, f, "=");
    });

    const Real fs = ((D / 2) * std::cos(phi)) * std::tan(rad(beta));
    out.named("所求的fs=", fs);

    // The near corner serves the whole steps within φ, the far corner the
    // rest of the half circle, up to point n/2 at 180°.
    const Real stepsWithinPhi = intPart((deg(phi) * n) / 360);
    q = stepsWithinPhi + 1;
    const Real qFar = (n / 2 + 1) - q;

    // Piece II's cut edge, step by step through the points the a and b rows
    // join: the true chord of the cut from point k to point k + 1, each
    // point at the stored angle its row takes.
    const int edgePoints = passes(q) + passes(qFar);
    i = 0;
    divisionRows(n, 360, edgePoints - 1, i, [&](Real step, Real k) {
        const Real t = rowAngle(step, k);
        const Real t1 = rowAngle(step, k + 1.0);
        const Real m1 = inclinedCutChord(D / 2, std::cos(rad(beta)), std::cos(t), std::sin(t), std::cos(t1),
                                         std::sin(t1));
        out.point("所求的m1(", k, m1);
    });
    // The cut from the split point φ over the span θ of s, to the point at 90°;
    // like s it is negative where the split lies past 90° (θ < 0).
    const double spanEnd = phi + theta;
    const Real chordS = inclinedCutChord(D / 2, std::cos(rad(beta)), std::cos(phi), std::sin(phi),
                                         std::cos(spanEnd), std::sin(spanEnd));
    const Real s1 = lt(theta, 0) ? Real(-chordS) : chordS;
    out.named("所求的s1=", s1);
    // The flat triangle on the near short side, apex at point 0 of the cut
    // (r, 0, H2 - r·tan β): its height over the side, √(a0² - (W/2)²).
    const Real h = std::sqrt(sq((D / 2) + L1) + sq(H2 - (D / 2) * std::tan(rad(beta))));
    out.named("所求的h=", h);

    // True length from the near corner (-L1, W/2, 0) and from the far corner
    // (-(L + L1), W/2, 0) to the cut point at the angle t.
    auto nearLength = [&](double t) {
        return std::sqrt(sq(L1 + (D / 2) * std::cos(t)) + sq(W / 2 - (D / 2) * std::sin(t)) +
                         sq(H2 - ((D / 2) * std::cos(t)) * std::tan(rad(beta))));
    };
    auto farLength = [&](double t) {
        return std::sqrt(sq((L + L1) + (D / 2) * std::cos(t)) + sq(W / 2 - (D / 2) * std::sin(t)) +
                         sq(H2 - ((D / 2) * std::cos(t)) * std::tan(rad(beta))));
    };

    // Near corner to points 0 .. q - 1, far corner to the points after
    // them; the counter runs on.
    i = 0;
    divisionRows(n, 360, q, i, [&](Real step, Real k) {
        const Real t = rowAngle(step, k);
        const Real a = nearLength(t);
        out.point("所求的a", k, a, "=");
    });
    divisionRows(n, 360, qFar, i, [&](Real step, Real k) {
        const Real t = rowAngle(step, k);
        const Real b = farLength(t);
        out.point("所求的b", k, b, "=");
    });

    // Both corners to the split point itself.
    const Real as = nearLength(phi);
    out.named("所求的as=", as);
    phi = HALF_PI - theta;
    const Real bs = farLength(phi);
    out.named("所求的bs=", bs);
    return out.take();
}

// Breeches tee: a round top D, H above two square legs of side L whose
// centres lie C/2 either side of the top's centre. Axes: the top's centre
// at x = y = 0, z up from the legs; the developed leg is the one at
// x = -C/2, its inner side at x = -(C - L)/2, its outer side at
// x = -(C + L)/2, the top's point θ at (r·cos θ, r·sin θ, H). The two legs'
// pieces meet in the crotch plane x = 0.
std::vector<std::string> calculateRoundTopSquareBottomBreechesTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real L = in.real(1);
    const Real H = in.real(2);
    const Real C = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real m = (D * PI) / n;
    out.named("所求的m＝", m);
    // A is the middle (-(C - L)/2, 0, 0) of the leg's inner side, the foot
    // of the flat triangle that stands on that side with its apex at point 0
    // (r, 0, H); l2 is their distance across, (C - L)/2 + D/2.
    const Real l2 = ((C - L) + D) / 2;
    out.named("所求的l2＝", l2);
    const Real lA = std::sqrt(sq(l2) + sq(H));
    out.named("所求的lA-0＝", lA);

    // Inner corner to the quarter 0..90°, then, from the point at 90° again,
    // outer corner to the quarter 90..180°.
    Real s = 360 / n;
    Real q = 90 / s + 1;
    Real i = 0;
    divisionRows(n, 360, q, i, [&](Real step, Real k) {
        const Real theta = rowAngle(step, k);
        const Real lR = std::sqrt(sq((C / 2 - L / 2) + (D / 2) * std::cos(theta)) +
                                  sq(L / 2 - (D / 2) * std::sin(theta)) + sq(H));
        out.point("所求的lR-", k, lR, "=");
    });
    i = i - 1;
    divisionRows(n, 360, q, i, [&](Real step, Real k) {
        const Real theta = rowAngle(step, k);
        const Real b = std::sqrt(sq((C / 2 + L / 2) + (D / 2) * std::cos(theta)) +
                                 sq(L / 2 - (D / 2) * std::sin(theta)) + sq(H));
        out.point("所求的b", k, b, "=");
    });

    // The part beyond the crotch plane of the line from A to point 0, and of
    // each line from the inner corner: the fraction r·cos θ / (c/2) of it,
    // with c/2 = (C - L)/2 + r·cos θ its run along x.
    const Real a = (D / 2) * std::sqrt((H * H) / (l2 * l2) + 1);
    out.named("所求的a=", a);
    s = 360 / n;
    q = 90 / s + 1;
    i = 0;
    divisionRows(n, 360, q, i, [&](Real step, Real k) {
        if (onQuarter(step, k)) {
            out.pointText("所求的a", k, "=0");
            return;
        }
        const double theta = rowAngle(step, k);
        const double c = (C - L) + D * std::cos(theta);
        const Real t = sq((L - D * std::sin(theta)) / c);
        const Real row = ((D / 2) * std::cos(theta)) * std::sqrt(t + sq((H * 2) / c) + 1);
        out.point("所求的a", k, row, "=");
    });
    return out.take();
}

}  // namespace

void registerOblongElbowBreechesRoundToRectangle(PageRegistry& r)
{
    r.define(ShapeId::ObliqueRectangleTopOblongSideBottom,
             {{"上口长L "}, {"总长L1"}, {"斜长L2"}, {"下底宽W"}, right("上底中长H"), right("上口半径R"), right("多少等分")},
             calculateObliqueRectangleTopOblongSideBottom);

    // Five rows in the left column: both columns move to rows 26 apart from
    // 40, so the fifth ends at 168, above the result list (176) and left of
    // the calculate button (168, 144).
    r.define(ShapeId::RoundTopRectangleBottomTwoPieceElbow,
             {{"上口直径D "}, {"下口宽W"}, {"下底宽L"}, {"下底中心宽L1"}, {"多少等分"},
              right("上部高H1"), right("下部高H2"), right("角度β")},
             calculateRoundTopRectangleBottomTwoPieceElbow)
        .rows = {.top = 40, .spacing = 26};

    r.define(ShapeId::RoundTopSquareBottomBreechesTee,
             {{"上口直径D "}, {"下部宽L "}, {"中心高H"}, {"两腿中心距"}, right("多少等分")},
             calculateRoundTopSquareBottomBreechesTee);
}

}  // namespace tw
