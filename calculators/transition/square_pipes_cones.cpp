// Square pipes meeting cones and cylinders: group 7 pages 5-9 (square pipe on
// a cone, square pipe turned 45° on a cylinder, round pipe square or oblique
// on a square prism laid on an edge, inverted pyramid on a cylinder).
#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {

// Square pipe of side A standing on the axis of a cone of base radius R and
// apex height H1. Each side face lies A/2 from the axis; the point of the
// face seen at plan angle u from the face's middle lies r = A / (2·cos u)
// from the axis and l = r·sin u along the face, where the cone stands
// H1·(1 − r/R) high. The face is laid out over one eighth of the plan
// (u = 0 … 45°, n divisions).
std::vector<std::string> calculateSquarePipePerpendicularCone(const Inputs& in)
{
    const Real A = in.real(0);
    const Real H = in.real(1);
    const Real R = in.real(2);
    const Real H1 = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    // B: the height of the cut at the pipe's corners, the lowest points of
    // the cut, which lie A/√2 from the axis: H1·(1 − (A/√2)/R).
    const Real B = H1 * (1 - A / (R * std::sqrt(2.0)));
    out.named("所求的B=", B);
    const Real h = H - B;
    out.named("所求的h=", h);
    const Real R0 = std::sqrt(H1 * H1 + R * R);
    out.named("所求的R0=", R0);
    const Real m = (R * TWO_PI) / (n * 8);
    out.named("所求的m=", m);
    const Real alpha = (R * 360) / R0;  // degrees
    out.named("所求的α=", alpha);

    const Real s = 360 / (n * 8);  // degrees
    auto radius = [&](Real k) { return Real(A / (std::cos(rad(s * k)) * 2)); };
    auto along = [&](Real k) { return Real(radius(k) * std::sin(rad(s * k))); };
    auto height = [&](Real k) { return Real((H1 - B) - (H1 * along(k)) / (R * std::sin(rad(s * k)))); };
    auto slant = [&](Real a) { return Real(((a + B) * R0) / H1); };

    forEachPoint(n + 1, [&](Real k) { out.point("所求的r(", k, radius(k)); });
    forEachPoint(n + 1, [&](Real k) { out.point("所求的l(", k, along(k)); });
    // At the face's middle the general formula is 0/0; a(0) is written out.
    const Real a0 = H1 * (1 - A / (R * 2)) - B;
    out.named("所求的a(0)=", a0);
    forEachPointFrom(1, n, [&](Real k) { out.point("所求的a(", k, height(k)); });
    const Real f0 = slant(a0);
    out.named("所求的f(0)=", f0);
    forEachPointFrom(1, n, [&](Real k) { out.point("所求的f(", k, slant(height(k))); });
    return out.take();
}

// Square pipe of side L turned 45° (one diagonal along the cylinder) on a
// cylinder of diameter D. Across the cylinder the pipe reaches L·0.707 (half
// its diagonal) from the middle; a point of the cylinder at angle φ from the
// top lies R·sin φ across, so the side corners meet the cylinder at β.
std::vector<std::string> calculateTwisted45SquarePipeCylinderTee(const Inputs& in)
{
    const Real L = in.real(0);
    const Real H = in.real(1);
    const Real D = in.real(2);
    const Real L1 = in.real(3);  // read, not used
    (void)L1;
    const Real n = in.real(4);

    ResultLines out;
    const Real R = D / 2;
    out.named("所求的R=", R);
    // β: R·sin β = L·0.707, the half diagonal.
    const Real beta = arcSin((L * 0.707) / R);
    out.named("所求的β=", shownInDegrees(beta));
    const Real m = (beta * R * PI) / (n * 90);
    out.named("所求的m=", shownInDegrees(m));
    const Real h = H - R;
    out.named("所求的h=", h);

    const Real s = (beta * 2) / n;  // radians
    auto across = [&](double k) { return Real(L * 0.707 - R * std::sin(s * k)); };

    forEachPoint(n / 2 + 1, [&](Real k) {
        const Real l = across(k);
        if (near(l, 1.35383e-6))
            out.pointText("所求的l(", k, ")=0");
        else
            out.point("所求的l(", k, l);
    });
    forEachPoint(n / 2, [&](Real k) {
        out.point("所求的m(", k + 1, (across(k) - across(k + 1)) * 1.414);
    });
    forEachPoint(n / 2 + 1, [&](Real k) {
        const Real f = R * (1 - std::cos(s * k));
        out.point("所求的f(", k, f);
    });
    return out.take();
}

// Round pipe (diameter D, wall t) standing on a square prism of side W laid
// on an edge. The pipe's axis crosses the ridge; the point at angle u from
// the ridge's direction lies r·sin u to the side of the ridge, on a face
// sloping at 45°, and so r·sin u below the ridge (and r·sin u × 1.414 down
// the face).
std::vector<std::string> calculateRoundPipePerpendicularSquarePrismTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real H = in.real(1);
    const Real W = in.real(2);
    const Real n = in.real(3);
    const Real L = in.real(4);  // read, not used
    (void)L;
    const Real t = in.real(5);

    ResultLines out;
    const Real a = W - 2 * t;
    out.named("所求的a=", a);
    const Real E = (D - t) * PI;
    out.named("所求的E=", E);
    const Real m = E / n;
    out.named("所求的m=", m);
    const Real r = (D - 2 * t) / 2;
    out.named("所求的r=", r);
    const Real h = H - W * 0.707;
    out.named("所求的h=", h);

    const Real s = 360 / n;
    // f: the depth of the cut below the ridge line of the pipe's pattern.
    forEachPoint(n / 4 + 1, [&](Real k) {
        const Real f = r * std::sin(rad(s * k));
        out.point("所求的f(", k, f);
    });
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = s * k;
        const Real b = r * std::cos(rad(u));
        if (near(u, 90) || near(u, 270))
            out.pointText("所求的b(", k, ")=0");
        else
            out.point("所求的b(", k, b);
    });
    forEachPoint(n / 4 + 1, [&](Real k) {
        const Real c = r * std::sin(rad(s * k)) * 1.414;
        out.point("所求的c(", k, c);
    });
    return out.take();
}

// Round pipe of diameter D meeting at angle θ a square prism of side W laid
// on an edge.
std::vector<std::string> calculateRoundPipeObliqueSquarePrismTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real theta = in.real(1);
    const Real H = in.real(2);
    const Real L = in.real(3);
    const Real L1 = in.real(4);
    const Real W = in.real(5);
    const Real n = in.real(6);

    ResultLines out;
    const Real E = D * PI;
    out.named("所求的E＝", E);
    const Real m = E / n;
    out.named("所求的m＝", m);
    const Real R = D / 2;
    out.named("所求的R＝", R);
    const Real tanTheta = std::tan(rad(theta));
    const Real sinTheta = std::sin(rad(theta));
    const Real cosTheta = std::cos(rad(theta));
    const Real l = ((L1 - L) - H / tanTheta - R * sinTheta) + ((H - W * 0.707) - R * cosTheta) / tanTheta;
    out.named("所求的l＝", l);

    const Real s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        const Real f = ((H - W * 0.707) - R * std::cos(rad(u)) * std::cos(rad(theta)) + R * std::sin(rad(u)))
                       / std::sin(rad(theta));
        out.point("所求的f(", k, f, "）＝");
    });
    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        const Real a = R * std::sin(rad(u)) * 1.414;
        if (near(u, 0) || near(u, 180) || near(u, 360))
            out.pointText("所求的a(", k, "）＝0");
        else
            out.point("所求的a(", k, a, "）＝");
    });
    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        const Real b = ((L1 - L) - l) - R * std::cos(rad(u)) / std::sin(rad(theta))
                       - (W * 0.707 - R * std::sin(rad(u))) / std::tan(rad(theta));
        if (near(u, 0))
            out.pointText("所求的b(", k, "）＝0");
        else
            out.point("所求的b(", k, b, "）＝");
    });
    return out.take();
}

// Inverted four-sided pyramid (top L by W, apex H below the top) on a
// cylinder of diameter D whose axis lies H1 below the top.
std::vector<std::string> calculateInvertedPyramidPerpendicularCylinderTee(const Inputs& in)
{
    const Real L = in.real(0);
    const Real W = in.real(1);
    const Real H = in.real(2);
    const Real H1 = in.real(3);
    const Real D = in.real(4);
    const Real L1 = in.real(5);  // read, not used
    (void)L1;
    const Real n = in.real(6);

    ResultLines out;
    const Real R = D / 2;
    out.named("所求的R＝", R);
    const Real E = R * PI;
    out.named("所求的E＝", E);
    const Real beta1 = std::atan(L / (H * 2)) * 2;
    out.named("所求的β1＝", deg(beta1));
    const Real beta2 = std::atan(W / (H * 2)) * 2;
    out.named("所求的β2＝", deg(beta2));
    const Real phi = (beta2 / 2 + arcSin(((H - H1) / R) * std::sin(beta2 / 2))) * 2;
    out.named("所求的φ＝", deg(phi));

    const Real sPrime = phi / n;  // radians
    forEachPoint(n / 2 + 1, [&](Real k) {
        const Real arc = R * (sPrime * k) * PI / 180;
        out.point("所求的b(", k, (arc * 180) / PI, "）＝");
    });
    const Real s = deg(phi) / n;  // degrees
    forEachPoint(n / 2 + 1, [&](Real k) {
        const Real c = R * std::sin(rad(s * k));
        out.point("所求的c(", k, c, "）＝");
    });
    const Real L3 = ((H - H1) + R * std::cos(phi / 2)) * std::tan(beta1 / 2) * 2;
    out.named("所求的L3＝", L3);
    forEachPoint(n / 2 + 1, [&](Real k) {
        const Real a = ((H - H1) + R * std::cos(rad(s * k))) * std::tan(beta1 / 2) - L3 / 2;
        if (near(a, 7.98683e-7) || near(a, 1.44123e-6))
            out.pointText("所求的a(", k, "）＝0");
        else
            out.point("所求的a(", k, a, "）＝");
    });
    forEachPoint(n / 2 + 1, [&](Real k) {
        out.point("所求的d(", k, R * (1 - std::cos(rad(s * k))) / std::cos(beta1 / 2), "）＝");
    });
    const Real r1 = std::sqrt(L * L + W * W + H * H * 4) * 0.5;
    out.named("所求的r1＝", r1);
    const Real r0 = std::sqrt(sq(L3 / 2) + sq((H - H1) + R * std::cos(phi / 2)) + sq(R * std::sin(phi / 2)));
    out.named("所求的r0＝", r0);
    return out.take();
}

}  // namespace

void registerSquarePipesMeetingConesCylinders(PageRegistry& r)
{
    r.define(ShapeId::SquarePipePerpendicularCone,
             {{"上口宽A"}, {"高度H"}, {"下部半径R"}, right("下部虚高H1"), right("多少等分n")},
             calculateSquarePipePerpendicularCone);
    r.define(ShapeId::Twisted45SquarePipeCylinderTee,
             {{"上口宽L"}, {"高度H"}, {"下部半径D"}, right("下部宽度L1"), right("多少等分n")},
             calculateTwisted45SquarePipeCylinderTee);
    r.define(ShapeId::RoundPipePerpendicularSquarePrismTee,
             {{"上部直径D"}, {"高度H"}, {"下口宽W"}, {"多少等分n"}, right("下部宽度L"), right("材料厚度t")},
             calculateRoundPipePerpendicularSquarePrismTee);
    r.define(ShapeId::RoundPipeObliqueSquarePrismTee,
             {{"上部直径D"}, {"两件角度θ"}, {"高度H"}, {"交线宽度L"}, right("下部宽度L1"), right("下口宽W"), right("多少等分n")},
             calculateRoundPipeObliqueSquarePrismTee);
    r.define(ShapeId::InvertedPyramidPerpendicularCylinderTee,
             {{"上部长度L"}, {"上部宽度W"}, {"高度H"}, {"高度H1"}, right("柱管直径D"), right("下部宽度L1"), right("多少等分n")},
             calculateInvertedPyramidPerpendicularCylinderTee);
}

}  // namespace tw
