// Cylinders meeting pyramids and cones: group 7 pages 10-14 (a cylinder on
// the axis of a four-sided pyramid, parallel to its base, offset from its
// axis and at an angle to its base; a rectangular pipe across a right cone).
#include <cmath>

#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {

// Zero rows fall on the division points at 90 and 270 degrees (onBaseLine)
// or, for the widths across a pyramid face, at 0, 180 and 360 degrees,
// where the point lies on the pyramid's edge.
bool onEdgePoint(double u) { return near(u, 0) || near(u, 180) || near(u, 360); }

// Cylinder standing on the axis of a four-sided pyramid and entering it at
// the apex. β is the slope of a face against the base; A is the horizontal
// width that the plate thickness takes on a face, h the apex height of the
// pyramid over the widened base. The cut is the same on all four faces, so
// the ordinates cover one eighth of the round, 0 to 45 degrees from the
// middle of a face to its edge.
std::vector<std::string> calculateCylinderPerpendicularPyramid(const Inputs& in)
{
    const Real D = in.real(0);
    const Real H = in.real(1);
    const Real L = in.real(2);
    const Real beta = in.real(3);
    const Real t = in.real(4);
    const Real n = in.real(5);

    ResultLines out;
    const Real R = D / 2;
    out.named("所求的R＝", R);
    const Real A = t / std::sin(rad(beta));
    out.named("所求的A＝", A);
    const Real h = (L / 2 + A) * std::tan(rad(beta));
    out.named("所求的h＝", h);
    const Real E = (D + t) * PI;
    out.named("所求的E＝", E);
    const Real m = E / n;
    out.named("所求的m＝", m);
    // Shortest generator of the cylinder: the one over a pyramid edge.
    const Real H1 = (H - h) + R * std::tan(rad(beta)) * 0.707;
    out.named("所求的H1＝", H1);

    const Real s = 360 / n;
    forEachPoint(n / 8 + 1, [&](Real k) {
        const double u = s * k;
        const Real f = ((H - h) + R * std::tan(rad(beta)) * std::cos(rad(u))) - H1;
        if (onBaseLine(u))
            out.pointText("所求的f(", k, ")=0");
        else
            out.point("所求的f(", k, f);
    });

    // Slant height of a face, and the slant distance from the apex to the
    // low point of the hole in it.
    const Real H2 = std::sqrt(L * L / 4 + sq(h - t / std::cos(rad(beta))));
    out.named("所求的H2＝", H2);
    const Real H3 = (H2 * (R - t * std::sin(rad(beta))) * 2) / L;
    out.named("所求的H3＝", H3);

    // The hole in a face: half-widths a across the face, distances b from the
    // low point of the hole towards the apex. The horizontal run R(1 − cos u)
    // from the low point rises with the face, so along its fall line it is
    // the run over cos β.
    forEachPoint(n / 8 + 1, [&](Real k) {
        const Real a = R * std::sin(rad(s * k));
        out.point("所求的a(", k, a);
    });
    forEachPoint(n / 8 + 1, [&](Real k) {
        const Real b = (R / std::cos(rad(beta))) * (1 - std::cos(rad(s * k)));
        out.point("所求的b(", k, b);
    });
    return out.take();
}

// Horizontal cylinder entering a four-sided pyramid whose square base (side
// W) is set diagonally, so the cylinder's axis, at height H1, points at an
// edge. R0 is the length of an edge; the ordinates run over half the round,
// 0 to 180 degrees from the top of the cylinder.
std::vector<std::string> calculateCylinderHorizontalPyramid(const Inputs& in)
{
    const Real D = in.real(0);
    const Real L = in.real(1);  // read, not used by the development
    (void)L;
    const Real H1 = in.real(2);
    const Real H = in.real(3);
    const Real W = in.real(4);
    const Real n = in.real(5);

    ResultLines out;
    const Real R = D / 2;
    out.named("所求的R＝", R);
    const Real E = D * PI;
    out.named("所求的E＝", E);
    const Real m = E / n;
    out.named("所求的m＝", m);
    const Real R0 = std::sqrt(W * W * 0.5 + H * H);
    out.named("所求的R0＝", R0);

    // Length of the cylinder's generator up to the pyramid: the half diagonal
    // of the pyramid's section at the point's height, less its side offset.
    const Real s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        const Real f = ((W * 0.707) / H) * ((H - H1) - R * std::cos(rad(u))) - R * std::sin(rad(u));
        out.point("所求的f(", k, f);
    });
    // Width across a face from the edge (a side offset seen at 45 degrees).
    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        const Real b = R * std::sin(rad(u)) * 1.414;
        if (onEdgePoint(u))
            out.pointText("所求的b(", k, ")=0");
        else
            out.point("所求的b(", k, b);
    });
    // Along the edge: from the apex to the top of the hole, then the steps
    // between consecutive points.
    const Real a0 = (R0 * ((H - H1) - R)) / H;
    out.named("所求的a(0)=", a0);
    forEachPoint(n / 2, [&](Real k) {
        const double a = ((R0 * R) / H) * (std::cos(rad(s * k)) - std::cos(rad((k + 1) * s)));
        out.point("所求的a(", k + 1, a);  // index as the double k + 1
    });
    return out.take();
}

// Vertical cylinder parallel to the axis of a four-sided pyramid (square
// base W set diagonally, height H1), offset from it by L towards an edge.
// f is the height of the cut above the base at each point, a its distance
// from the apex along the edge, b its width across the face from the edge.
std::vector<std::string> calculateCylinderOffsetPyramid(const Inputs& in)
{
    const Real W = in.real(0);
    const Real H1 = in.real(1);
    const Real D = in.real(2);
    const Real H = in.real(3);  // read, not used by the development
    (void)H;
    const Real L = in.real(4);
    const Real n = in.real(5);

    ResultLines out;
    const Real R = D / 2;
    out.named("所求的R＝", R);
    const Real E = D * PI;
    out.named("所求的E＝", E);
    const Real m = E / n;
    out.named("所求的m＝", m);
    const Real R0 = std::sqrt(W * W * 0.5 + H1 * H1);
    out.named("所求的R0＝", R0);

    const Real s = 360 / n;
    auto heightAt = [&](Real k) -> Real {
        const double u = s * k;
        return (H1 * ((W * 0.707 - L) + R * (std::cos(rad(u)) - std::sin(rad(u))))) / (W * 0.707);
    };
    forEachPoint(n / 2 + 1, [&](Real k) {
        out.point("所求的f(", k, heightAt(k));
    });
    forEachPoint(n / 2 + 1, [&](Real k) {
        const Real f = heightAt(k);
        const Real a = R0 * (1 - f / H1);
        out.point("所求的a(", k, a);
    });
    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        const Real b = R * std::sin(rad(u)) * 1.414;
        if (onEdgePoint(u))
            out.pointText("所求的b(", k, ")=0");
        else
            out.point("所求的b(", k, b);
    });
    return out.take();
}

// Cylinder meeting a four-sided pyramid (base L, height H) at the angle β to
// the base. θ is the slope of the pyramid's face against the base, φ the
// angle between the cylinder's cross-section and the face it cuts.
std::vector<std::string> calculateCylinderObliquePyramid(const Inputs& in)
{
    const Real L = in.real(0);
    const Real H = in.real(1);
    const Real H1 = in.real(2);
    const Real H2 = in.real(3);
    const Real beta = in.real(4);
    const Real D = in.real(5);
    const Real n = in.real(6);

    ResultLines out;
    const Real R = D / 2;
    out.named("所求的R＝", R);
    // The face rises by H over the half base L/2: tan θ = H / (L/2).
    const Real theta = std::atan((H * 2) / L);
    out.named("所求的θ＝", deg(theta));
    // The axis makes 180° − θ − β with the face, so the cross-section makes
    // θ + β − 90° with it.
    const Real phi = (beta - 90) + deg(theta);
    out.named("所求的φ＝", phi);
    const Real E = D * PI;
    out.named("所求的E＝", E);
    const Real m = E / n;
    out.named("所求的m＝", m);

    const Real s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = s * k;
        const Real f = R * std::cos(rad(u)) * std::tan(rad(phi));
        if (onBaseLine(u))
            out.pointText("所求的f(", k, ")=0");
        else
            out.point("所求的f(", k, f);
    });

    // L1: from the axis point at height H2 along the cylinder to the face
    // (sine rule in the triangle of the half width at H2, the face and the
    // axis); L2 the rest of the cylinder's axis; h1 the slant height of the
    // face, h2 the slant distance from the base to the axis point on it.
    const Real L1 = (L * (1 - H2 / H) * std::sin(theta)) / (std::sin((PI - theta) - rad(beta)) * 2);
    out.named("所求的L1＝", L1);
    const Real L2 = (H1 - H2) / std::sin(rad(beta)) - L1;
    out.named("所求的L2＝", L2);
    const Real h1 = std::sqrt(L * L / 4 + H * H);
    out.named("所求的h1＝", h1);
    const Real h2 = (L1 * std::sin(rad(beta)) + H2) / std::sin(theta);
    out.named("所求的h2＝", h2);

    // The hole in the face: half-widths a across it, distances b along it.
    forEachPoint(n / 4 + 1, [&](Real k) {
        const Real a = R * std::sin(rad(s * k));
        out.point("所求的a(", k, a);
    });
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = s * k;
        const Real b = R * std::cos(rad(u)) / std::cos(rad(phi));
        if (onBaseLine(u))
            out.pointText("所求的b(", k, ")=0");
        else
            out.point("所求的b(", k, b);
    });
    return out.take();
}

// Rectangular pipe (height H2, width L, wall t) crossing a right cone
// frustum (base D, top d) with H1 of cone below it and H3 above it. The cone
// is worked on the radius D/2 − t at the base.
std::vector<std::string> calculateRectangularPipeTransverseRightCone(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real H1 = in.real(2);
    const Real H2 = in.real(3);
    const Real H3 = in.real(4);
    const Real W = in.real(5);  // read, not used by the development
    (void)W;
    const Real L = in.real(6);
    const Real t = in.real(7);

    ResultLines out;
    // Apex height by similar triangles: the radius falls from D/2 − t at the
    // base to d/2 − t at the top, (D − d)/2 over the frustum's height
    // H1 + H2 + H3.
    const Real H = ((H1 + H2 + H3) * (D / 2 - t)) / ((D - d) / 2);
    out.named("所求的H＝", H);
    const Real R0 = std::sqrt(H * H + sq(D / 2 - t));
    out.named("所求的R0＝", R0);
    // Half the cone laid out: the half circumference π(D/2 − t) of the same
    // layer on the slant R0, in degrees.
    const Real phi = ((D / 2 - t) * 180) / R0;
    out.named("所求的φ＝", phi);
    const Real c1 = (R0 * H1) / H;
    out.named("所求的c1＝", c1);
    const Real c2 = (R0 * H2) / H;
    out.named("所求的c2＝", c2);
    const Real c3 = (R0 * H3) / H;
    out.named("所求的c3＝", c3);
    const Real a = H2 - 2 * t;
    out.named("所求的a＝", a);
    const Real b = L - 2 * t;
    out.named("所求的b＝", b);
    const Real r1 = ((D / 2 - t) * ((H - H1) - H2)) / H;
    out.named("所求的r1＝", r1);
    const Real r2 = ((D / 2 - t) * (H - H1)) / H;
    out.named("所求的r2＝", r2);
    return out.take();
}

}  // namespace

void registerCylindersMeetingPyramidsCones(PageRegistry& r)
{
    r.define(ShapeId::CylinderPerpendicularPyramid,
             {{"上部直径D"}, {"高度H"}, {"下部宽度L"}, {"棱锥角度β"}, right("材料厚度t"), right("多少等分n")},
             calculateCylinderPerpendicularPyramid);
    r.define(ShapeId::CylinderHorizontalPyramid,
             {{"柱管直径D"}, {"宽度L"}, {"高度H1"}, {"高度H"}, right("下部宽度W"), right("多少等分n")},
             calculateCylinderHorizontalPyramid);
    r.define(ShapeId::CylinderOffsetPyramid,
             {{"下口宽W"}, {"高度H1"}, {"上部直径D"}, {"高度H"}, right("上部宽度L"), right("多少等分n")},
             calculateCylinderOffsetPyramid);
    r.define(ShapeId::CylinderObliquePyramid,
             {{"下部宽度L"}, {"高度H"}, {"斜管高度H1"}, {"交线高度H2"},
              right("两件角度β"), right("上部直径D"), right("多少等分n")},
             calculateCylinderObliquePyramid);
    // Five rows in the left column: both columns start one row above the
    // window's usual first row (40 instead of 72), so the fifth row stays
    // above the calculate button and the list.
    r.define(ShapeId::RectangularPipeTransverseRightCone,
             {{"下部直径D"}, {"上口直径d"}, {"高度H1"}, {"高度H2"}, {"高度H3"},
              right("长度W"), right("宽度L"), right("材料厚度t")},
             calculateRectangularPipeTransverseRightCone)
        .rows = {.top = 40};
}

}  // namespace tw
