// Spherical heads and tanks: group 10 pages 0-2 (hemispherical head cut into
// gores, spherical tank of polar plates and banded zones, flat-top head with a
// toroidal knuckle cut into gores). These surfaces are doubly curved; each
// plate is laid out approximately from its centre line (arc steps m) and its
// half-widths across it (f, l, s).
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// Hemispherical head of radius R: the plan's full circle is cut into n1 gores
// of angle β, the front view's half circle into n arcs of length m. Point k of
// a gore's centre line lies s·k from the pole on a parallel circle of radius
// R·sin(s·k); the gore's half-width there is that radius times tan(β/2).
std::vector<std::string> calculateHemisphericalHead(const Inputs& in)
{
    const Real R = in.real(0);
    const Real n = in.real(1);
    const Real n1 = in.real(2);

    ResultLines out;
    const Real m = R * PI / n;
    const Real beta = 360 / n1;
    out.named("所求的m=", m);
    out.named("所求的角度β=", beta);

    const Real s = 180 / n;
    // From the pole (k = 0, f = 0) to the equator (s·k = 90°).
    forEachPoint(n / 2 + 1, [&](Real k) {
        const Real f = R * std::sin(rad(s * k)) * std::tan(beta * PI / 360);
        out.point("所求的f", k, f, "=");
    });
    return out.take();
}

// Spherical tank of diameter D: a flat polar plate on each pole out to 30°
// from the pole, a temperate band from 30° to 60° in n1 plates and an
// equatorial band from 60° to 120° in n2 plates, zone boundaries every 15°.
// A band plate is set out from the apex of the cone tangent to the sphere
// along a boundary circle (slant radius (D/2)·tan φ at polar angle φ); its
// half-width there is half the arc of the plate angle on the circle of
// radius (D/2)·sin φ.
std::vector<std::string> calculateSphericalTank(const Inputs& in)
{
    const Real D = in.real(0);
    const Real n1 = in.real(1);
    const Real n2 = in.real(2);

    ResultLines out;
    const Real r = D * std::sin(PI_12);  // chord of the polar plate's 30° arc
    const Real beta1 = 360 / n1;
    const Real beta2 = 360 / n2;
    const Real m = D * PI / 24;  // arc of 15°
    out.named("所求的R=", D / 2);  // the sphere's radius, a double expression
    out.named("所求的r=", r);
    out.named("所求的β1=", beta1);
    out.named("所求的β2=", beta2);
    out.named("所求的m=", m);

    // Cone radii at 30°, 45°, 60° and 75° from the pole.
    forEachPointFrom(0, 4, [&](Real k) {
        const Real Rk = (D / 2) * std::tan(k * PI_12 + PI_6);
        out.point("所求的R", k + 1, Rk, "=");
    });
    // Temperate band half-widths at 30°, 45° and 60°.
    forEachPointFrom(0, 3, [&](Real k) {
        const Real l = (beta1 * D * PI / 2) * std::sin(k * PI_12 + PI_6) / 360;
        out.point("所求的l", k + 1, l, "=");
    });
    // Equatorial band half-widths at 60°, 75° and 90°, numbered 3 to 5.
    forEachPointFrom(2, 3, [&](Real k) {
        const Real s = (beta2 * D * PI / 2) * std::sin(k * PI_12 + PI_6) / 360;
        out.point("所求的s", k + 1, s, "=");
    });
    return out.take();
}

// Flat-top head of diameter D: a flat circular top of diameter D1 and a
// toroidal knuckle of radius R whose quarter arc is divided into n arcs of
// length m; the plan is cut into n1 gores of angle β. Point k of the knuckle
// lies s·k round the quarter arc from the edge of the flat top, so s = 90 / n
// degrees, on a parallel circle of radius D1/2 + R·sin(s·k); the gore's
// half-width there is half the arc of β on that circle.
std::vector<std::string> calculateFlatTopToroidalHead(const Inputs& in)
{
    const Real D = in.real(0);
    const Real R = in.real(1);
    // Box 2, the height H, does not enter the development.
    const Real n = in.real(3);
    const Real n1 = in.real(4);

    ResultLines out;
    const Real D1 = D - R * 2;
    const Real m = R * PI / (n * 2);
    const Real beta = 360 / n1;
    out.named("所求的D1=", D1);
    out.named("所求的m=", m);
    out.named("所求的β=", beta);

    const Real s = 90 / n;
    // From the flat top's edge (k = 0) to the head's equator (s·k = 90°).
    forEachPoint(n + 1, [&](Real k) {
        const Real f = beta * (D1 / 2 + R * std::sin(rad(s * k))) * PI / 360;
        out.point("所求的f", k, f, "=");
    });
    return out.take();
}

}  // namespace

void registerSphericalHeadsTanks(PageRegistry& r)
{
    // The two three-input pages carry their button beside the print button,
    // right under the inputs, and their list from 176.
    const auto threeInputs = [](PageDescriptor& p) {
        p.buttons[0].place = Rect{144, 144, 64, 24};
        p.resultPlace = Rect{8, 176, 280, 432};
    };
    threeInputs(r.define(ShapeId::HemisphericalHead,
                         {{"半径R"}, {"主视图半圆周等分数n"}, {"俯视图圆周等分数n1"}}, calculateHemisphericalHead));
    threeInputs(r.define(ShapeId::SphericalTank, {{"直径D"}, {"温带板等分数n1"}, {"赤道带板等分数n2"}},
                         calculateSphericalTank));
    r.define(ShapeId::FlatTopToroidalHead, {{"直径D"}, {"半径R"}, {"高度H"}, {"n"}, {"n1"}},
             calculateFlatTopToroidalHead);
}

}  // namespace tw
