// Single-section cones: group 0 pages 3-6 (frustum of a right cone, right
// cone cut by an oblique plane, right cone over an ellipse, oblique cone
// between two parallel round mouths).
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// One loop over the division points of a circle: the step s = 360 / n is
// held as a 4-byte real, computed afresh for the loop, and the counter k is
// a 4-byte real from 0; the body gets k and s (the angle of point k is s·k).
template <class Body>
void forEachDivision(Real n, double passCount, Body body)
{
    const Real s = 360 / n;
    forEachPoint(passCount, [&](Real k) { body(k, s); });
}

// A point line, or the fixed ending ")=0" where the point lies on an axis
// and the value would only be rounding noise.
void pointOrZero(ResultLines& out, std::string_view prefix, Real k, Real value, bool onAxis)
{
    if (onAxis)
        out.pointText(prefix, k, ")=0");
    else
        out.point(prefix, k, value);
}

// Frustum of a right cone between the diameters D and d a height H apart,
// plate thickness t: the mouths are taken at the middle of the plate edge
// (cut square to the surface, so it sits t/2·sinθ inside the outer corner),
// then the ring sector of radii L1, L with angle α and chord S.
std::vector<std::string> calculateRightConeFrustum(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real H = in.real(2);
    const Real t = in.real(3);

    ResultLines out;
    const Real theta = std::atan(2 * H / (D - d));
    const Real D1 = D - t * std::sin(theta);
    const Real d1 = d - t * std::sin(theta);
    const Real L1 = d1 / (std::cos(theta) * 2);
    const Real L = D1 / (std::cos(theta) * 2);
    const Real alpha = (D1 * 180) / L;
    const Real S = (L * std::sin(alpha * PI / 360)) * 2;
    out.named("所求的θ=", deg(theta));
    out.named("所求的D1=", D1);
    out.named("所求的d1=", d1);
    out.named("所求的L1=", L1);
    out.named("所求的L=", L);
    out.named("所求的α=", alpha);
    out.named("所求的S=", S);
    return out.take();
}

// Right cone (base radius R, height H1) cut by a plane that meets the axis at
// the height H and the base plane at the angle β. Generator k runs from the
// base point (R·cos u, R·sin u, 0) to the apex (0, 0, H1); the plane is
// z = H − x·tanβ, so the cut lies the fraction (H − q)/(H1 − q) of the way
// up, q = R·cos u·tanβ, and f is that fraction of the slant length L.
std::vector<std::string> calculateObliqueCutRightCone(const Inputs& in)
{
    const Real R = in.real(0);
    const Real H1 = in.real(1);
    const Real H = in.real(2);
    const Real beta = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real L = std::sqrt(sq(R) + sq(H1));
    const Real alpha = (R * 360) / L;
    const Real S = (L * std::sin(alpha * PI / 360)) * 2;
    const Real m = (R * TWO_PI) / n;
    const Real theta = std::atan(H1 / R);
    const Real e = H / std::tan(rad(beta));
    out.named("所求的L=", L);
    out.named("所求的α=", alpha);
    out.named("所求的S=", S);
    out.named("所求的m弧长=", m);
    out.named("所求的θ=", deg(theta));
    out.named("所求的e=", e);

    // Slope of generator k in the projection; at 90° the quotient is merely
    // very large and the angle close to 90°.
    forEachDivision(n, n / 2 + 1, [&](Real k, Real s) {
        const double u = s * k;
        const Real phi = std::fabs(std::atan(H1 / (R * std::cos(rad(u)))));
        out.point("所求的φ(", k, deg(phi));
    });
    forEachDivision(n, n / 2 + 1, [&](Real k, Real s) {
        const double u = s * k;
        const double q = R * std::cos(rad(u)) * std::tan(rad(beta));
        const Real f = (L * (H - q)) / (H1 - q);
        out.point("所求的f(", k, f);
    });
    return out.take();
}

// Base point of division angle u on the ellipse with axes A and B, each
// coordinate stored when computed.
struct EllipsePoint {
    Real x;
    Real y;
};

EllipsePoint ellipsePoint(Real A, Real B, double u)
{
    const Real x = (A / 2) * std::cos(rad(u));
    const Real y = (B / 2) * std::sin(rad(u));
    return {x, y};
}

// Right cone of height H over an ellipse with axes A = 2a and B = 2b: the
// base points of one quarter, the generators f from the apex and the chords
// l of the base between neighbouring points.
std::vector<std::string> calculateRightEllipticCone(const Inputs& in)
{
    const Real A = in.real(0);
    const Real B = in.real(1);
    const Real H = in.real(2);
    const Real n = in.real(3);

    ResultLines out;
    forEachDivision(n, n / 4 + 1, [&](Real k, Real s) {
        const double u = s * k;
        const EllipsePoint p = ellipsePoint(A, B, u);
        pointOrZero(out, "所求的x(", k, p.x, near(u, 90));
    });
    forEachDivision(n, n / 4 + 1, [&](Real k, Real s) {
        const EllipsePoint p = ellipsePoint(A, B, s * k);
        out.point("所求的y(", k, p.y);
    });
    forEachDivision(n, n / 4 + 1, [&](Real k, Real s) {
        const EllipsePoint p = ellipsePoint(A, B, s * k);
        const Real f = std::sqrt((sq(p.x) + sq(p.y)) + H * H);
        out.point("所求的f(", k, f);
    });
    forEachDivision(n, n / 4, [&](Real k, Real s) {
        const EllipsePoint p0 = ellipsePoint(A, B, s * k);
        const EllipsePoint p1 = ellipsePoint(A, B, s * (k + 1));
        const Real l = std::sqrt(sq(p1.x - p0.x) + sq(p1.y - p0.y));
        out.point("所求的l(", k + 1, l);  // index as the double k + 1
    });
    return out.take();
}

// Division point of angle u of a round mouth, each coordinate stored when
// computed: the large mouth of radius R about the origin, the small mouth of
// radius r about (A, 0).
struct MouthPoint {
    Real x;
    Real y;
};

MouthPoint largeMouthPoint(Real R, double u)
{
    const Real X = R * std::cos(rad(u));
    const Real Y = R * std::sin(rad(u));
    return {X, Y};
}

MouthPoint smallMouthPoint(Real A, Real r, double u)
{
    const Real U = A + r * std::cos(rad(u));
    const Real V = r * std::sin(rad(u));
    return {U, V};
}

// Oblique cone between the large mouth D (height 0, centre at the origin)
// and the parallel small mouth d (height H, centre at A = L − L1), apex at
// the height H1 and the horizontal distance L from the large mouth's centre:
// the coordinates of the division points of both mouths, the distances e
// from the small mouth's points to the apex and the generators f between
// the mouths.
std::vector<std::string> calculateParallelMouthObliqueEllipticCone(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real H = in.real(2);
    const Real H1 = in.real(3);
    const Real L = in.real(4);
    const Real L1 = in.real(5);
    const Real n = in.real(6);

    ResultLines out;
    const Real R = D / 2;
    const Real r = d / 2;
    const Real m = (D * PI) / n;
    const Real A = L - L1;
    out.named("所求的R=", R);
    out.named("所求的r=", r);
    out.named("所求的m=", m);
    out.named("所求的A=", A);

    const double count = n / 2 + 1;
    auto onXAxis = [](double u) { return near(u, 0) || near(u, 180); };
    forEachDivision(n, count, [&](Real k, Real s) {
        const double u = s * k;
        pointOrZero(out, "所求的X(", k, largeMouthPoint(R, u).x, near(u, 90));
    });
    forEachDivision(n, count, [&](Real k, Real s) {
        const double u = s * k;
        pointOrZero(out, "所求的Y(", k, largeMouthPoint(R, u).y, onXAxis(u));
    });
    forEachDivision(n, count, [&](Real k, Real s) {
        out.point("所求的u(", k, smallMouthPoint(A, r, s * k).x);
    });
    forEachDivision(n, count, [&](Real k, Real s) {
        const double u = s * k;
        pointOrZero(out, "所求的V(", k, smallMouthPoint(A, r, u).y, onXAxis(u));
    });
    forEachDivision(n, count, [&](Real k, Real s) {
        const MouthPoint q = smallMouthPoint(A, r, s * k);
        const Real e = std::sqrt((sq(L - q.x) + sq(q.y)) + sq(H1 - H));
        out.point("所求的e(", k, e);
    });
    forEachDivision(n, count, [&](Real k, Real s) {
        const double u = s * k;
        const MouthPoint p = largeMouthPoint(R, u);
        const MouthPoint q = smallMouthPoint(A, r, u);
        const Real f = std::sqrt((sq(p.x - q.x) + sq(p.y - q.y)) + sq(H));
        out.point("所求的f(", k, f);
    });
    return out.take();
}

}  // namespace

void registerSingleSectionCones(PageRegistry& r)
{
    r.define(ShapeId::RightConeFrustum, {{"直径D"}, {"直径d"}, {"高度H"}, {"料厚t"}}, calculateRightConeFrustum);
    r.define(ShapeId::ObliqueCutRightCone, {{"半径R"}, {"高度H1"}, {"高度H"}, {"角度β"}, right("多少等分n")}, calculateObliqueCutRightCone);
    r.define(ShapeId::RightEllipticCone, {{"长轴2a"}, {"短轴2b "}, {"锥高度H"}, {"多少等分n"}}, calculateRightEllipticCone);
    r.define(ShapeId::ParallelMouthObliqueEllipticCone, {{"直径D"}, {"直径d"}, {"高度H"}, {"高度H1"}, right("长度L"), right("长度L1"), right("多少等分n")}, calculateParallelMouthObliqueEllipticCone);
}

}  // namespace tw
