// Gusset tees: group 4 pages 12-14, tees of equal-diameter pipes whose joint
// is stiffened by a gusset (补料) between the branch and the main pipe: the
// developed length E, the spacing m, the lengths and angles that set out the
// gusset, and the ordinates of the pipes' and the gusset's cut curves.
#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {

// Vertical pipe standing on a horizontal one, a gusset between them with its
// feet L1 apart: legs a (half of L1) and b (H - H1), the joint angles θ1 at
// the vertical pipe and θ2 at the horizontal one.
std::vector<std::string> calculateEqualDiameterPerpendicularGussetTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real H = in.real(1);
    const Real H1 = in.real(2);
    const Real L = in.real(3);  // read, not used
    (void)L;
    const Real L1 = in.real(4);
    const Real n = in.real(5);

    ResultLines out;
    const Real E = D * PI;
    const Real m = E / n;
    const Real a = L1 / 2;
    const Real b = H - H1;
    const Real L2 = std::sqrt(sq(a) + sq(b));
    const Real theta1 = std::atan(a / b);
    const Real theta2 = std::atan(2 * b / L1);
    const Real r = D * std::tan(theta1 / 2) * 0.5;
    const Real r1 = D * std::tan(theta2 / 2) * 0.5;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的L2=", L2);
    out.named("所求的θ1=", deg(theta1));
    out.named("所求的θ2=", deg(theta2));
    out.named("所求的r=", r);
    out.named("所求的r1=", r1);
    quarterOrdinates(out, "所求的f(", n, [&](double u) { return r * std::cos(rad(u)); });
    quarterOrdinates(out, "所求的l(", n, [&](double u) { return r1 * std::cos(rad(u)); });
    return out.take();
}

// T of a vertical pipe and a horizontal pipe at its top, joined by an
// oblique gusset pipe: legs a (L - L1) and b (H1 - H2), the gusset's length
// H3, the joint angles θ1 at the horizontal pipe and θ2 at the vertical one.
std::vector<std::string> calculateTShapedEqualDiameterGussetTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real L = in.real(1);
    const Real L1 = in.real(2);
    const Real H = in.real(3);  // read, not used
    (void)H;
    const Real H1 = in.real(4);
    const Real H2 = in.real(5);
    const Real n = in.real(6);

    ResultLines out;
    const Real E = D * PI;
    const Real m = E / n;
    const Real a = L - L1;
    const Real b = H1 - H2;
    const Real H3 = std::sqrt(sq(a) + sq(b));
    const Real theta1 = std::atan(b / a);
    const Real theta2 = std::atan(a / b);
    const Real r = D * std::tan(theta1 / 2) * 0.5;
    const Real r1 = D * std::tan(theta2 / 2) * 0.5;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的H3=", H3);
    out.named("所求的θ1=", deg(theta1));
    out.named("所求的θ2=", deg(theta2));
    out.named("所求的r=", r);
    out.named("所求的r1=", r1);
    quarterOrdinates(out, "所求的f(", n, [&](double u) { return D * std::cos(rad(u)) * 0.5; });
    quarterOrdinates(out, "所求的g(", n, [&](double u) { return r * std::cos(rad(u)); });
    quarterOrdinates(out, "所求的l(", n, [&](double u) { return r1 * std::cos(rad(u)); });
    return out.take();
}

// Vertical pipe on a horizontal pipe of length L with a spindle-shaped
// gusset on each side, from H1 below the vertical pipe's top (total height H
// over the horizontal pipe's axis) down to the horizontal pipe, L1 from its
// ends.
std::vector<std::string> calculatePerpendicularSpindleGussetTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real H = in.real(1);
    const Real L = in.real(2);
    const Real H1 = in.real(3);
    const Real L1 = in.real(4);
    const Real n = in.real(5);

    ResultLines out;
    const Real E = D * PI;
    const Real m = E / n;
    // The horizontal pipe of length L is centred on the vertical pipe's axis
    // and a gusset's foot lies L1 from its end, so the foot is L/2 - L1 from
    // that axis; r - D/2 is then the gusset's horizontal run from the
    // vertical pipe's wall, as H - H1 - D/2 is its drop to the horizontal
    // pipe's top, and a0 the gusset's length between its two joints.
    const Real r = L / 2 - L1;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的r=", r);
    quarterOrdinates(out, "所求的f(", n, [&](double u) { return r * std::cos(rad(u)); });

    const Real a0 = std::sqrt(sq(r - D / 2) + sq(H - H1 - D / 2));
    out.named("所求的a0=", a0);
    // a(0) is a0 itself; the loop lists k = 1 .. trunc(n/4).
    quarterOrdinates(out, "所求的a(", n, 1, n / 4, [&](double u) { return a0 * std::cos(rad(u)); });

    // Spindle edge b(k): one line per interval between neighbouring points
    // of the quarter, with no band test.
    const Real s = 360 / n;
    forEachPoint(n / 4, [&](Real k) {
        const Real c1 = a0 * std::cos(rad(s * k));
        const Real c2 = a0 * std::cos(rad(s * (k + 1)));
        const Real s1 = std::sin(rad(s * k));
        const Real s2 = std::sin(rad(s * (k + 1)));
        const Real b = 0.5 * std::sqrt(sq(c1 - c2) * sq(a0 + std::sqrt(2) * D) / (a0 * a0)
                                       + D * D * sq(s2 - s1));
        out.point("所求的b(", k, b);
    });
    return out.take();
}

}  // namespace

void registerGussetTees(PageRegistry& r)
{
    r.define(ShapeId::EqualDiameterPerpendicularGussetTee,
             {{"直径D"}, {"高度H"}, {"高度H1"}, {"长度L"}, right("长度L1"), right("等分数n")},
             calculateEqualDiameterPerpendicularGussetTee);
    r.define(ShapeId::TShapedEqualDiameterGussetTee,
             {{"直径D"}, {"长度L"}, {"长度L1"}, {"高度H"},
              right("高度H1"), right("高度H2"), right("等分数n")},
             calculateTShapedEqualDiameterGussetTee);
    r.define(ShapeId::PerpendicularSpindleGussetTee,
             {{"直径D"}, {"高度H"}, {"长度L"}, {"高度H1"}, right("长度L1"), right("等分数n")},
             calculatePerpendicularSpindleGussetTee);
}

}  // namespace tw
