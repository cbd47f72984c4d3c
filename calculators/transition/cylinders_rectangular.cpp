// Cylinders meeting rectangular pipes: group 7 pages 0-4 (cylinder on a
// two-piece rectangular bend, small cylinder into the V top of a large one,
// square pipe on a cylinder, rectangular pipe oblique and offset-oblique on
// a cylinder).
#include <cmath>

#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {

// --- Page 0 ---------------------------------------------------------------
// A cylinder stands on the ridge of a two-piece rectangular bend whose legs
// meet at B: each top face of the bend falls at 90° − B/2 from the level, so
// a point at distance x = r·cos u from the ridge lies x·tan(90° − B/2) below
// the ridge (f), and x / cos(90° − B/2) from it measured down the face (l).
std::vector<std::string> calculateCylinderOnTwoPieceRectangularBend(const Inputs& in)
{
    const Real D = in.real(0);
    const Real H = in.real(1);  // read, not used by the development
    (void)H;
    const Real B = in.real(2);
    const Real L = in.real(3);
    const Real n = in.real(4);
    const Real H1 = in.real(5);
    const Real W = in.real(6);
    const Real t = in.real(7);

    ResultLines out;
    const Real E = (D - t) * PI;
    out.named("所求的E=", E);
    const Real m = E / n;
    out.named("所求的m=", m);

    const Real s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = k * s;
        const Real f = (D - 2 * t) * std::cos(rad(u)) * std::tan(HALF_PI - B * PI / 360) * 0.5;
        if (near(u, 90) || near(u, 270))
            out.pointText("所求的f(", k, ")=0");
        else
            out.point("所求的f(", k, f);
    });

    const Real a = W - 2 * t;
    out.named("所求的a=", a);
    const Real b = H1 - 2 * t;
    out.named("所求的b=", b);
    const Real h1 = L - (H1 - t) / std::tan(B * PI / 360);
    out.named("所求的h1=", h1);
    const Real h2 = L - t / std::tan(B * PI / 360);
    out.named("所求的h2=", h2);
    const Real h3 = h1 - t / std::tan(B * PI / 360);
    out.named("所求的h3=", h3);

    // Spacing of the hole's points along the ridge.
    forEachPoint(n / 4, [&](Real k) {
        const Real next = std::sin(rad((k + 1) * s));
        const Real here = std::sin(rad(k * s));
        out.point("所求的m(", k + 1, (D - 2 * t) * (next - here) * 0.5);
    });

    // Distance of the hole's points from the ridge, down the face.
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = k * s;
        const Real c = std::cos(rad(u));
        const Real divisor = std::cos(HALF_PI - B * PI / 360) * 2;
        const Real l = (D - 2 * t) * c / divisor;
        if (near(u, 90))
            out.point("所求的l(", k, 0);  // shown as the whole number 0
        else
            out.point("所求的l(", k, l);
    });
    return out.take();
}

// --- Page 1 ---------------------------------------------------------------
// The V top is two planes meeting in a valley through the large cylinder's
// axis, rising by H3 − H2 over the radius D/2. A plane's flat pattern keeps
// the distances along the valley (b, d) and stretches those across it by
// sqrt((D/2)² + (H3 − H2)²) / (D/2) (a, c).
std::vector<std::string> calculateSmallCylinderIntoVTopLargeCylinder(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real H1 = in.real(2);  // read, not used
    (void)H1;
    const Real H2 = in.real(3);
    const Real H3 = in.real(4);
    const Real n1 = in.real(5);
    const Real n2 = in.real(6);

    ResultLines out;
    const Real E1 = d * PI;
    out.named("所求的E1=", E1);
    const Real m1 = E1 / n1;
    out.named("所求的m1=", m1);

    const Real s1 = 360 / n1;
    forEachPoint(n1 / 4 + 1, [&](Real k) {
        const double u = k * s1;
        const Real f = (d / D) * std::cos(rad(u)) * (H3 - H2);
        if (near(u, 90) || near(u, 270))
            out.pointText("所求的f(", k, ")=0");
        else
            out.point("所求的f(", k, f);
    });

    const Real E2 = D * PI;
    out.named("所求的E2=", E2);
    const Real m2 = E2 / n2;
    out.named("所求的m2=", m2);

    const Real s2 = 360 / n2;
    forEachPoint(n2 / 4 + 1, [&](Real k) {
        const Real sine = std::sin(rad(k * s2));
        const Real l = (H3 - H2) * sine;
        out.point("所求的l(", k, l);
    });

    forEachPoint(n2 / 4, [&](Real k) {
        const Real next = std::sin(rad((k + 1) * s2));
        const Real here = std::sin(rad(k * s2));
        out.point("所求的a(", k + 1, std::sqrt(sq(D / 2) + sq(H3 - H2)) * (next - here));
    });

    forEachPoint(n2 / 4 + 1, [&](Real k) {
        const double u = k * s2;
        const Real c = std::cos(rad(u));
        const Real b = (D / 2) * c;
        if (near(u, 90))
            out.point("所求的b(", k, 0);  // shown as the whole number 0
        else
            out.point("所求的b(", k, b);
    });

    forEachPoint(n1 / 4, [&](Real k) {
        const Real here = std::cos(rad(k * s1));
        const Real next = std::cos(rad((k + 1) * s1));
        out.point("所求的c(", k + 1, (d / D) * std::sqrt(sq(D / 2) + sq(H3 - H2)) * (here - next));
    });

    forEachPoint(n1 / 4 + 1, [&](Real k) {
        const Real sine = std::sin(rad(k * s1));
        out.point("所求的d(", k, (d / 2) * sine);
    });
    return out.take();
}

// --- Page 2 ---------------------------------------------------------------
// A square pipe of outside width L stands on a cylinder of diameter D. Its
// bore a = L − 2t sits on the cylinder's outside, so a half face a/2 spans
// the half angle β = arcsin((a/2)/(D/2)) at the cylinder's centre; the hole
// is a wide and D·β (the arc 2β·D/2) long, and the pipe's corner, at
// r·cos β above the axis, leaves the face d = H − r·cos β high there.
std::vector<std::string> calculateSquarePipePerpendicularCylinderTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real L = in.real(1);
    const Real L1 = in.real(2);  // read, not used
    (void)L1;
    const Real t = in.real(3);
    const Real H = in.real(4);

    ResultLines out;
    const Real E = D * PI;
    out.named("所求的E=", E);
    const Real a = L - 2 * t;
    out.named("所求的a=", a);
    const Real beta = arcSin(a / D);
    out.named("所求的β=", shownInDegrees(beta));
    const Real b = D * beta;
    out.named("所求的b=", b);
    const Real r = D / 2;
    out.named("所求的r=", r);
    const Real d = H - r * std::cos(beta);
    out.named("所求的d=", d);
    return out.take();
}

// --- Page 3 ---------------------------------------------------------------
// A rectangular pipe meets a horizontal cylinder at O between the axes. Its
// faces across the cylinder (bore d = W − 2t, like c = L − 2t the other way)
// meet the cylinder in curves: the point at s = k·d/n from the middle lies at
// the angle α = arcsin(s/(D/2)) on the cylinder, R′·(cos α − cos α_last) along
// the pipe above the face's edge, and the hole's outline is those lengths
// times cos O along the cylinder (a) against the arc D·α/2 round it (b).
std::vector<std::string> calculateRectangularPipeObliqueCylinderTee(const Inputs& in)
{
    const Real L = in.real(0);
    const Real W = in.real(1);
    const Real O = in.real(2);
    const Real H = in.real(3);
    const Real L1 = in.real(4);
    const Real D = in.real(5);
    const Real L2 = in.real(6);  // read, not used
    (void)L2;
    const Real t = in.real(7);
    const Real n = in.real(8);

    ResultLines out;
    const Real c = L - 2 * t;
    out.named("所求的c=", c);
    const Real d = W - 2 * t;
    out.named("所求的d=", d);
    const Real h3 = (H - std::sqrt(sq(D) - sq(d)) * 0.5) / std::sin(rad(O));
    out.named("所求的h3=", h3);
    const Real h1 = h3 + t / std::tan(rad(O));
    out.named("所求的h1=", h1);
    const Real h2 = h3 + (c + t) / std::tan(rad(O));
    out.named("所求的h2=", h2);

    forEachPoint(n / 2 + 1, [&](Real k) { out.point("所求的s", k, k * d / n, "="); });

    const Real m = d / n;
    out.named("所求的m=", m);

    auto alphaAt = [&](double k) { return Real(arcSin(2 * k * d / n / D)); };
    Real alphaLast = 0;  // the α of the loop's last row; unused when it has none
    forEachPoint(n / 2 + 1, [&](Real k) {
        const Real alpha = alphaAt(k);
        out.point("所求的α", k, deg(alpha), "=");
        alphaLast = alpha;
    });

    const Real Rp = (D / 2) / std::sin(rad(O));
    auto fAt = [&](double k) {
        const Real here = std::cos(alphaAt(k));
        const Real edge = std::cos(alphaLast);
        return Real(Rp * (here - edge));
    };
    forEachPoint(n / 2 + 1, [&](Real k) { out.point("所求的f", k, fAt(k), "="); });

    forEachPoint(n / 2, [&](Real k0) {
        const Real k = k0 + 1;
        const Real a = (fAt(0) - fAt(k)) * std::cos(rad(O));
        out.point("所求的a", k, a, "=");
    });
    forEachPoint(n / 2, [&](Real k0) {
        const Real k = k0 + 1;
        const Real b = D * alphaAt(k) * PI_180 / PI_360;
        out.point("所求的b", k, b, "=");
    });

    const Real l3 = L1 + t / std::sin(rad(O));
    out.named("所求的l3=", l3);
    const Real L4 = c / std::sin(rad(O));
    out.named("所求的L4=", L4);
    return out.take();
}

// --- Page 4 ---------------------------------------------------------------
// End view: the pipe's near side stands e from the cylinder's axis, at the
// angle β1 = 90° + arcsin(e/R) from the level, and its far side W − e beyond
// the axis, where R·cos β0 = W − e, so β0 = arccos((W − e)/R). The cut spans
// the arc β = β1 − β0, divided into n parts of β/n.
std::vector<std::string> calculateRectangularPipeOffsetObliqueCylinderTee(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real l2 = in.real(1);
    const Real l3 = in.real(2);  // read, not used
    (void)l3;
    const Real W = in.real(3);
    const Real H = in.real(4);
    const Real theta = in.real(5);
    const Real D = in.real(6);
    const Real e = in.real(7);
    const Real n = in.real(8);

    ResultLines out;
    const Real R = D / 2;
    out.named("所求的R=", R);
    const Real beta0 = arcCos((W - e) / R);
    out.named("所求的β0=", deg(beta0));
    const Real beta1 = arcSin(e / R) + HALF_PI;
    out.named("所求的β1=", deg(beta1));
    const Real beta = beta1 - beta0;
    out.named("所求的β=", deg(beta));

    auto phi = [&](double k) { return (beta / n) * k; };
    auto h = [&](double k) {
        return Real((R / std::sin(rad(theta))) * (std::sin(phi(k) + beta0) - std::sin(beta0)));
    };

    forEachPoint(n + 1, [&](Real k) { out.point("所求的h(", k, h(k)); });
    forEachPoint(n + 1, [&](Real k) {
        const Real f = H - h(k);
        out.point("所求的f(", k, f);
    });
    forEachPoint(n + 1, [&](Real k) {
        const Real l = (H - L1 / std::tan(rad(theta))) - h(k);
        out.point("所求的l(", k, l);
    });
    forEachPoint(n, [&](Real k) {
        const Real m = R * (std::cos(phi(k) + beta0) - std::cos(phi(k + 1) + beta0));
        out.point("所求的m(", k + 1, m);
    });
    forEachPoint(n, [&](Real k0) {
        const Real k = k0 + 1;
        const Real a = h(k) * std::cos(rad(theta));
        out.point("所求的a(", k, a);
    });
    forEachPoint(n, [&](Real k0) {
        const Real k = k0 + 1;
        const Real b = R * phi(k);
        out.point("所求的b(", k, b);
    });

    const Real s = l2 - ((1 - std::sin(beta0)) * R) / std::tan(rad(theta));
    out.named("所求的s=", s);
    return out.take();
}

}  // namespace

void registerCylindersMeetingRectangularPipes(PageRegistry& r)
{
    // The window's usual rows are 72 … 168; a page with five rows in a column
    // moves both columns up one row (40 … 168) so that every box stays clear
    // of the calculate and print buttons (top 192) and of the result list
    // (top 224).
    const InputRows fiveRows{.top = 40};
    r.define(ShapeId::CylinderOnTwoPieceRectangularBend,
             {{"上口直径D"}, {"上口高H\r\n"}, {"两管角度B"}, {"下管长L\r\n"}, {"多少等分n"},
              right("下口宽H1"), right("下部宽W\r\n"), right("材料厚t")},
             calculateCylinderOnTwoPieceRectangularBend)
        .rows = fiveRows;
    r.define(ShapeId::SmallCylinderIntoVTopLargeCylinder,
             {{"下口直径D"}, {"上口直径d"}, {"高度H1 "}, {"高度H2"},
              right("高度H3"), right("上部多少等分n1"), right("下部多少等分n2")},
             calculateSmallCylinderIntoVTopLargeCylinder);
    r.define(ShapeId::SquarePipePerpendicularCylinderTee,
             {{"下口直径D"}, {"上口宽L"}, {"下口宽L1"}, right("材料厚度t"), right("高度H")},
             calculateSquarePipePerpendicularCylinderTee);
    r.define(ShapeId::RectangularPipeObliqueCylinderTee,
             {{"上口直径L"}, {"上口宽W"}, {"两管角度O"}, {"高度H"}, {"长度L1"},
              right("下口直径D"), right("下部宽L2"), right("材料厚t"), right("多少等分n")},
             calculateRectangularPipeObliqueCylinderTee)
        .rows = fiveRows;
    r.define(ShapeId::RectangularPipeOffsetObliqueCylinderTee,
             {{"上口直径L1"}, {"上口宽l2"}, {"下部宽l3"}, {"宽度W"}, {"长度H"},
              right("两管角度θ"), right("下部直径D"), right("上部偏心距e"), right("多少等分n")},
             calculateRectangularPipeOffsetObliqueCylinderTee)
        .rows = fiveRows;
}

}  // namespace tw
