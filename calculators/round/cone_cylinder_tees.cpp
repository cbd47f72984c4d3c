// Cone and cylinder tees: group 4 pages 17-19 (a cone running through a
// cylinder at right angles, a breeches piece of two oblique cones, a cone
// with a cylindrical branch at right angles).
#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {

// Point tests on the division angle u (degrees, double).
bool atAngle(double u, double a) { return near(u, a); }

// --- Cone through a cylinder ---------------------------------------------------

// The angles of generator k of the cone (top circle radius r, apex H1 below
// it) where it meets the cylinder of radius R whose axis lies H below the top
// circle: φ against the top circle in the elevation, φ' in the side view, γ at
// the cylinder's axis, and β the angle of the meeting point round that axis.
struct ConeThroughCylinderPoint {
    Real phi;
    Real phiSide;
    Real gamma;
    Real beta;
};

ConeThroughCylinderPoint coneThroughCylinderPoint(Real R, Real r, Real H, Real H1, double u)
{
    ConeThroughCylinderPoint p;
    p.phi = std::fabs(std::atan(H1 / (r * std::cos(rad(u)))));
    p.phiSide = std::atan(H1 / (r * std::sin(rad(u))));
    p.gamma = arcCos(((H1 - H) * std::cos(p.phi)) / R);
    p.beta = (PI - p.phi) - p.gamma;
    return p;
}

std::vector<std::string> calculatePerpendicularConeCylinderTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real H = in.real(2);
    const Real H1 = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real R = D / 2;
    const Real r = d / 2;
    auto point = [&](double u) { return coneThroughCylinderPoint(R, r, H, H1, u); };
    out.named("所求的R=", R);
    out.named("所求的r=", r);

    Real s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        out.point("所求的φ(", k, deg(point(s * k).phi));
    });
    s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        out.point("所求的φ(", k, deg(point(s * k).phiSide), ")`=");
    });
    s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        out.point("所求的γ(", k, deg(point(s * k).gamma));
    });
    s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = s * k;
        if (atAngle(u, 90))
            out.point("所求的β(", k, 0);
        else
            out.point("所求的β(", k, deg(point(u).beta));
    });
    // a: offset of the hole's outline along the cylinder, b: its arc round
    // the cylinder from the top line.
    s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = s * k;
        if (atAngle(u, 0)) {
            out.point("所求的a(", k, 0);
        } else {
            const ConeThroughCylinderPoint p = point(u);
            const Real a = ((H1 - H) + R * std::cos(p.beta)) / std::tan(p.phiSide);
            out.point("所求的a(", k, a);
        }
    });
    s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = s * k;
        if (atAngle(u, 90)) {
            out.point("所求的b(", k, 0);
        } else {
            const Real b = R * point(u).beta;
            out.point("所求的b(", k, b);
        }
    });
    // Generator lengths on the developed cone, from the top circle down to
    // the cylinder.
    const Real sigma = std::atan(H1 / r);
    s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = s * k;
        if (belowRightAngle(u)) {
            const ConeThroughCylinderPoint p = point(u);
            const Real f = (std::tan(p.phi) * (r * std::cos(rad(u)) - R * std::sin(p.beta))) / std::sin(sigma);
            out.point("所求的f(", k, f);
        } else if (atAngle(u, 90)) {
            const Real f = (H - R) / std::sin(sigma);
            out.point("所求的f(", k, f);
        }
    });

    const Real R0 = std::sqrt(sq(r) + sq(H1));
    const Real theta = (d * 180) / R0;  // degrees
    const Real S = (R0 * std::sin((theta * PI) / 360)) * 2;
    const Real m = (d * PI) / n;
    out.named("所求的R0=", R0);
    out.named("所求的θ=", theta);
    out.named("所求的S=", S);
    out.named("所求的m=", m);
    return out.take();
}

// --- Breeches of two oblique cones -----------------------------------------------

// Generator k of one leg's oblique cone: X and Y place top-circle point k in
// plan from the apex (kept in double); φ is the generator's slope, γ its plan
// angle, g its length to the top circle, l its length to the leg's circle and
// e the part of g cut off by the plane between the two legs.
struct BreechesPoint {
    Real phi;
    Real gamma;
    Real g;
    Real l;
    Real e;
};

BreechesPoint breechesPoint(Real R, Real r, Real H, Real H1, Real L, Real L1, double u)
{
    const double X = L + R * std::cos(rad(u));
    const double Y = R * std::sin(rad(u));
    BreechesPoint p;
    p.phi = std::atan(H1 / X);
    p.gamma = std::atan(Y / X);
    p.g = std::sqrt(sq(X) + sq(Y) + sq(H1));
    p.l = std::sqrt(sq(L1 + r * std::cos(rad(u))) + sq(r * std::sin(rad(u))) + sq(H1 - H));
    p.e = ((p.g * R) * std::cos(rad(u))) / X;
    return p;
}

std::vector<std::string> calculateEllipticConeBreechesTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real beta = in.real(2);
    const Real H = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real R = D / 2;
    const Real r = d / 2;
    const Real m = (D * PI) / n;
    // Apex depth below the top circle, by similar triangles.
    const Real H1 = (R * H) / (R - r);
    const Real L = H1 * std::tan((beta * PI) / 360);
    const Real L1 = (H1 - H) * std::tan((beta * PI) / 360);
    auto point = [&](double u) { return breechesPoint(R, r, H, H1, L, L1, u); };
    out.named("所求的R=", R);
    out.named("所求的r=", r);
    out.named("所求的m=", m);
    out.named("所求的H1=", H1);
    out.named("所求的L=", L);
    out.named("所求的L1=", L1);

    Real s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real k) {
        out.point("所求的φ(", k, deg(point(s * k).phi));
    });
    s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        if (atAngle(u, 180))
            out.point("所求的γ(", k, 0);
        else
            out.point("所求的γ(", k, deg(point(u).gamma));
    });
    s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real k) {
        out.point("所求的g(", k, point(s * k).g);
    });
    s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real k) {
        out.point("所求的l(", k, point(s * k).l);
    });
    s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = s * k;
        if (atAngle(u, 90))
            out.point("所求的e(", k, 0);
        else
            out.point("所求的e(", k, point(u).e);
    });
    // f on the development: up to the plane between the legs (e cut off),
    // then on to the far side (the whole generator between the circles).
    // The second run goes on with the same counter and step.
    s = 360 / n;
    const Real next = forEachPointFrom(0, n / 4 + 1, [&](Real k) {
        const double u = s * k;
        const BreechesPoint p = point(u);
        const double e = atAngle(u, 90) ? 0.0 : static_cast<double>(p.e);
        const Real f = (p.g - e) - p.l;
        out.point("所求的f(", k, f);
    });
    forEachPointFrom(next, n / 4, [&](Real k) {
        const BreechesPoint p = point(s * k);
        const Real f = p.g - p.l;
        out.point("所求的f(", k, f);
    });
    return out.take();
}

// --- Cone with a cylindrical branch ---------------------------------------------

// Branch point k of the cylinder (radius r, axis H1 above the cone's base)
// on the cone (base radius R, height H).
struct ConeBranchPoint {
    Real radius;  // R(k): the cone's radius at the point's height
    Real e;       // along the branch from the cone's axis
    Real phi;     // plan angle round the cone's axis from the branch's axis
    Real l;       // generator length from the apex
};

ConeBranchPoint coneBranchPoint(Real R, Real r, Real H, Real H1, double u)
{
    ConeBranchPoint p;
    // Point k lies (H - H1) + r·cos u below the apex (the same depth the
    // generator length l(k) is taken at); the cone's radius grows from 0 at
    // the apex to R at the depth H, so by similar triangles
    // R(k) = R·depth / H.
    p.radius = (R * ((H - H1) + r * std::cos(rad(u)))) / H;
    p.e = std::sqrt(std::fabs(sq(p.radius) - sq(r * std::sin(rad(u)))));
    p.phi = arcSin((r * std::sin(rad(u))) / p.radius);
    p.l = std::sqrt(sq(p.radius) + sq((H - H1) + r * std::cos(rad(u))));
    return p;
}

std::vector<std::string> calculateConePerpendicularCylinderBranch(const Inputs& in)
{
    const Real D = in.real(0);
    const Real H = in.real(1);
    const Real H1 = in.real(2);
    const Real d = in.real(3);
    const Real L = in.real(4);  // read, not used by the development
    (void)L;
    const Real n = in.real(5);

    ResultLines out;
    const Real R = D / 2;
    const Real r = d / 2;
    const Real E = d * PI;
    const Real m = E / n;
    const Real l = std::sqrt(sq(R) + sq(H));
    const Real beta = (D * 180) / l;  // degrees
    auto point = [&](double u) { return coneBranchPoint(R, r, H, H1, u); };
    out.named("所求的R=", R);
    out.named("所求的r=", r);
    out.named("所求的m=", m);
    out.named("所求的E=", E);
    out.named("所求的l=", l);
    out.named("所求的β=", beta);

    Real s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real k) {
        out.point("所求的R(", k, point(s * k).radius);
    });
    s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real k) {
        out.point("所求的e(", k, point(s * k).e);
    });
    // φ and the arc f = R(k)·φ are 0 on the branch's top and bottom lines;
    // every other point, 120° included, takes the formulas.
    s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        if (atAngle(u, 0) || atAngle(u, 180))
            out.pointText("所求的φ(", k, ")=0");
        else
            out.point("所求的φ(", k, deg(point(u).phi));
    });
    s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real k) {
        out.point("所求的l(", k, point(s * k).l);
    });
    s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        if (atAngle(u, 0) || atAngle(u, 180)) {
            out.pointText("所求的f(", k, ")=0");
        } else {
            const ConeBranchPoint p = point(u);
            const Real f = p.radius * p.phi;
            out.point("所求的f(", k, f);
        }
    });
    return out.take();
}

}  // namespace

void registerConeCylinderTees(PageRegistry& r)
{
    r.define(ShapeId::PerpendicularConeCylinderTee,
             {{"直径D"}, {"直径d"}, {"高度H"}, {"高度H1"}, right("等分数n")},
             calculatePerpendicularConeCylinderTee);
    r.define(ShapeId::EllipticConeBreechesTee,
             {{"直径D"}, {"直径d"}, {"角度β"}, {"高度H"}, right("等分数n")},
             calculateEllipticConeBreechesTee);
    r.define(ShapeId::ConePerpendicularCylinderBranch,
             {{"直径D"}, {"高度H"}, {"高度H1"}, {"直径d"}, right("长度L"), right("等分数n").prefilled("12")},
             calculateConePerpendicularCylinderBranch);
}

}  // namespace tw
