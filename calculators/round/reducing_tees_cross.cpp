// Reducing oblique/offset tee and cross: group 4 pages 15-16.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// --- Reducing oblique, offset tee --------------------------------------------
//
// End view along the main pipe (radius R): the branch (radius r) has its axis
// a distance e to the side of the main axis, so branch point u lies at the
// horizontal distance x = r·sin u + e from the main axis and meets the main
// pipe at the angle arcSin(x / R) from its top. The nearest edge of the hole
// is the point u = 270°, x = e − r; a0 = arcSin((r − e) / R) is the angle from
// the top to that edge, so α = arcSin(x / R) + a0 measures every point from
// the edge of the hole (α(270°) = 0), A = R·(90° − a0) is the arc from the
// side generator of the main pipe to the hole, and cos(α − a0)·R is the height
// of the point above the main axis.

// Inputs and named values shared by both calculations of the tee.
struct ObliqueOffsetTee {
    Real D, L, d, H, theta, e, L1, n;
    Real R, r, a0, E, A, E1, m;
};

ObliqueOffsetTee readObliqueOffsetTee(const Inputs& in)
{
    ObliqueOffsetTee t;
    t.D = in.real(0);
    t.L = in.real(1);   // read, not used
    t.d = in.real(2);
    t.H = in.real(3);   // read, not used
    t.theta = in.real(4);
    t.e = in.real(5);
    t.L1 = in.real(6);  // read, not used
    t.n = in.real(7);

    t.R = t.D / 2;
    t.r = t.d / 2;
    t.a0 = arcSin((t.r - t.e) / t.R);
    t.E = t.D * PI;
    t.A = t.R * rad(90 - deg(t.a0));
    t.E1 = t.d * PI;
    t.m = t.E1 / t.n;
    t.theta = rad(t.theta);  // held in radians from here on
    return t;
}

// Angle of branch point u on the main pipe, measured from the hole's edge.
Real holeAngle(const ObliqueOffsetTee& t, double u)
{
    return arcSin((t.r * std::sin(rad(u)) + t.e) / t.R) + t.a0;
}

// R, r, a0, E, A, E1, m and the α lines, the same for both calculations.
void appendTeeCommonLines(const ObliqueOffsetTee& t, ResultLines& out)
{
    out.named("所求的R=", t.R);
    out.named("所求的r=", t.r);
    out.named("所求的a0=", deg(t.a0));
    out.named("所求的E=", t.E);
    out.named("所求的A=", t.A);
    out.named("所求的E1=", t.E1);
    out.named("所求的m=", t.m);

    const Real s = 360 / t.n;
    forEachPoint(t.n + 1, [&](Real k) {
        const double u = s * k;
        const Real alpha = holeAngle(t, u);
        if (near(u, 270))
            out.pointText("所求的α(", k, ")=0");
        else
            out.point("所求的α(", k, deg(alpha));
    });
}

// Arc lengths b along the main pipe from the hole's edge, the same for both
// calculations: b is kept as R·α·π/180 and shown through deg(), which gives
// R·α back.
void appendTeeArcLines(const ObliqueOffsetTee& t, ResultLines& out)
{
    const Real s = 360 / t.n;
    forEachPoint(t.n + 1, [&](Real k) {
        const double u = s * k;
        const Real alpha = holeAngle(t, u);
        const Real b = t.R * alpha * PI / 180;
        if (near(u, 270))
            out.pointText("所求的b(", k, ")=0");
        else
            out.point("所求的b(", k, deg(b));
    });
}

// Ordinate a of the hole for a branch at the angle θ.
Real obliqueHoleOrdinate(const ObliqueOffsetTee& t, Real alpha, double u)
{
    return (t.R * std::cos(alpha - t.a0) - t.r * std::cos(rad(u)) / std::cos(t.theta)) / std::tan(t.theta);
}

std::vector<std::string> calculateReducingObliqueOffsetTee(const Inputs& in)
{
    const ObliqueOffsetTee t = readObliqueOffsetTee(in);
    ResultLines out;
    appendTeeCommonLines(t, out);

    Real s = 360 / t.n;
    forEachPoint(t.n + 1, [&](Real k) {
        const double u = s * k;
        const Real alpha = holeAngle(t, u);
        const Real a = obliqueHoleOrdinate(t, alpha, u);
        out.point("所求的a(", k, a);
    });

    appendTeeArcLines(t, out);

    s = 360 / t.n;
    forEachPoint(t.n + 1, [&](Real k) {
        const double u = s * k;
        const Real alpha = holeAngle(t, u);
        const Real a = obliqueHoleOrdinate(t, alpha, u);
        const Real f = t.r * std::cos(rad(u)) * std::tan(t.theta) + a / std::cos(t.theta);
        out.point("所求的f(", k, f);
    });
    return out.take();
}

// The branch at right angles: the hole ordinates are the branch's own
// −r·cos u and the cut ordinates the heights R·cos(α − a0) on the main pipe.
std::vector<std::string> calculateReducingObliqueOffsetTeeAt90Degrees(const Inputs& in)
{
    const ObliqueOffsetTee t = readObliqueOffsetTee(in);
    ResultLines out;
    appendTeeCommonLines(t, out);

    Real s = 360 / t.n;
    forEachPoint(t.n + 1, [&](Real k) {
        const double u = s * k;
        const Real a = -t.r * std::cos(rad(u));
        if (near(u, 90) || near(u, 270))
            out.pointText("所求的a(", k, ")=0");
        else
            out.point("所求的a(", k, a);
    });

    appendTeeArcLines(t, out);

    s = 360 / t.n;
    forEachPoint(t.n + 1, [&](Real k) {
        const double u = s * k;
        const Real alpha = holeAngle(t, u);
        const Real f = t.R * std::cos(alpha - t.a0);
        out.point("所求的f(", k, f);
    });
    return out.take();
}

// --- Reducing offset cross ----------------------------------------------------
//
// The vertical pipe (radius r) has its axis a distance e beside the axis of
// the horizontal pipe (radius R). Its point u lies at b = r·sin u along the
// horizontal axis and at y = e − r·cos u across it (u = 0 nearest the
// horizontal axis), so it meets the horizontal pipe at the height
// f = √(R² − y²) above the horizontal axis plane; φ = arcSin(f / R) is the
// angle of that point above the side generator and a = R·φ its arc from it.
// The vertical pipe passes the side generator (y = R) at u = a0, where
// cos a0 = (e − R) / r; with e = R that is u = 90°, where f = 0.

Real crossOrdinate(Real R, Real e, Real r, double u)
{
    return std::sqrt(sq(R) - sq(e - r * std::cos(rad(u))));
}

std::vector<std::string> calculateReducingOffsetCross(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real L = in.real(2);   // read, not used
    const Real L1 = in.real(3);  // read, not used
    const Real H = in.real(4);   // read, not used
    const Real H1 = in.real(5);  // read, not used
    const Real e = in.real(6);
    const Real n = in.real(7);
    (void)L, (void)L1, (void)H, (void)H1;

    ResultLines out;
    const Real R = D / 2;
    const Real r = d / 2;
    const Real E = D * PI;
    const Real E1 = d * PI;
    const Real m = E1 / n;
    out.named("所求的R=", R);
    out.named("所求的r=", r);
    out.named("所求的E=", E);
    out.named("所求的E1=", E1);
    out.named("所求的m=", m);

    Real s = 360 / n;
    forEachPoint(n / 4, [&](Real k) {
        const Real f = crossOrdinate(R, e, r, s * k);
        out.point("所求的f(", k, f);
    });

    const Real a0 = arcCos((e - R) / r);
    const Real F = r * a0 * 2;
    out.named("所求的a0=", deg(a0));
    out.named("所求的F=", F);

    s = 360 / n;
    forEachPoint(n / 4, [&](Real k) {
        const Real f = crossOrdinate(R, e, r, s * k);
        const Real phi = arcSin(f / R);
        out.point("所求的φ(", k, deg(phi));
    });

    s = 360 / n;
    forEachPoint(n / 4, [&](Real k) {
        const Real f = crossOrdinate(R, e, r, s * k);
        const Real phi = arcSin(f / R);
        const Real a = R * phi;
        out.point("所求的a(", k, a);
    });

    s = 360 / n;
    forEachPoint(n / 4, [&](Real k) {
        const Real b = r * std::sin(rad(s * k));
        out.point("所求的b(", k, b);
    });

    const Real be = r * std::sin(a0);
    out.named("所求的be=", be);
    return out.take();
}

}  // namespace

void registerReducingTeesAndCross(PageRegistry& r)
{
    r.define(ShapeId::ReducingObliqueOffsetTee,
             {{"直径D"}, {"长度L"}, {"直径d"}, {"高度H"},
              right("角度θ"), right("偏距e"), right("长度L1"), right("等分数n")},
             {{"普通型计算", calculateReducingObliqueOffsetTee, Rect{24, 216, 72, 24}},
              {"角度θ=90度角计算", calculateReducingObliqueOffsetTeeAt90Degrees, Rect{104, 216, 120, 24}}});
    r.define(ShapeId::ReducingOffsetCross,
             {{"直径D"}, {"直径d"}, {"长度L"}, {"长度L1"},
              right("高度H"), right("高度H1"), right("偏距e"), right("等分数n")},
             calculateReducingOffsetCross);
}

}  // namespace tw
