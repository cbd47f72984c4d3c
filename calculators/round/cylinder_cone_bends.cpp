// Cylinder and cone bends: group 4 pages 0-4 (three-piece offset bend of
// equal cylinders, two-piece cone bend, and the two-piece bends in which a
// cylinder meets a cone).
#include <cmath>

#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {

// Three-piece offset bend of equal cylinders with parallel end mouths.
// The developed length is taken at the middle of the wall; the ordinates of
// the joint curve are measured below 90 degrees on the outer skin and above
// 90 degrees on the inner skin.
std::vector<std::string> calculateThreePieceParallelMouthCylinderBend(const Inputs& in)
{
    const Real D = in.real(0);
    const Real L1 = in.real(1);  // read, not used by the development
    const Real L2 = in.real(2);  // read, not used by the development
    (void)L1;
    (void)L2;
    const Real phi = in.real(3);
    const Real t = in.real(4);
    const Real n = in.real(5);

    ResultLines out;
    const Real L = (D - t) * PI;
    // Each joint plane halves the bend angle φ, so it leans φ/2 off the
    // cross-section and a generator at the division angle u rises
    // radius·tan(φ/2)·cos u above the base line. On the throat side (below
    // 90) the pieces meet on the outer skin, radius D/2; on the heel side
    // (above 90, r1) on the inner skin, radius D/2 − t.
    const Real r = (D / 2) * std::tan((phi * PI) / 360);
    const Real r1 = (D / 2 - t) * std::tan((phi * PI) / 360);
    const Real s = 360 / n;
    out.named("所求的L=", L);
    out.named("所求的r=", r);
    out.named("所求的r1=", r1);

    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        if (ge(u, -TOL) && lt(u - 90, -TOL)) {
            const Real f = r * std::cos(rad(u));
            out.point("所求的f(", k, f);
        } else if (near(u, 90)) {
            const Real f = 0;
            out.point("所求的f(", k, f);
        } else if (gt(u - 90, TOL) && le(u - 180, TOL)) {
            const Real f = -r1 * std::cos(rad(u));
            out.point("所求的f(", k, f);
        }
        // A point in none of the three bands gets no line.
    });
    return out.take();
}

// Two-piece bend cut from one cone frustum: the frustum (height H1 + H2) is
// cut by an oblique plane and its upper piece turned so that the axes meet
// at the angle φ. Both pieces develop as one sector of radius L.
std::vector<std::string> calculateTwoPieceAnyAngleConeBend(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real H1 = in.real(2);
    const Real H2 = in.real(3);
    const Real phi = in.real(4);
    const Real n = in.real(5);

    ResultLines out;
    const Real Ht = H1 + H2;  // height of the frustum
    const Real R = D / 2;
    const Real r = d / 2;
    const Real beta = 90 - phi / 2;  // degrees
    // Apex height over the base, by similar triangles R / H = r / (H − Ht).
    const Real H = (R * Ht) / (R - r);
    const Real theta = std::atan(R / H);
    const Real R1 = (H - H1) * std::sin(theta);
    const Real h3 = H1 + (R1 * std::sin(theta)) / sq(std::cos(rad(beta)));
    const Real L = std::sqrt(sq(R) + sq(H));
    const Real L1 = std::sqrt(sq(r) + sq(H - Ht));
    const Real gamma = (D * 180) / L;  // sector angle of the development, degrees
    // S is the chord of the developed sector: radius L, angle γ.
    const Real S = (L * std::sin((gamma * PI) / 360)) * 2;
    const Real s = 360 / n;
    const Real m = (D * PI) / n;

    out.named("所求的H1=", Ht);
    out.named("所求的R=", R);
    out.named("所求的r=", r);
    out.named("所求的β=", beta);
    out.named("所求的H=", H);
    out.named("所求的θ=", shownInDegrees(theta));
    out.named("所求的R1=", R1);
    out.named("所求的h3=", h3);
    out.named("所求的L=", L);
    out.named("所求的L1=", L1);
    out.named("所求的S=", S);
    out.named("所求的γ=", gamma);
    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        const double f = (L * (h3 + R * std::cos(rad(u)) * std::tan(rad(beta))))
                         / (H + R * std::cos(rad(u)) * std::tan(rad(beta)));
        out.point("所求的f(", k, f);
    });
    out.named("所求的m=", m);
    return out.take();
}

// Two-piece right-angle bend: a cylinder of diameter d meets the side of a
// cone (base diameter D, height H) at a right angle.
std::vector<std::string> calculateTwoPieceRightAngleCylinderConeBend(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real H = in.real(2);
    const Real L = in.real(3);
    const Real n1 = in.real(4);
    const Real n2 = in.real(5);

    ResultLines out;
    const Real R = D / 2;
    const Real r = d / 2;
    const Real theta1 = std::atan(H / R);
    const Real theta2 = arcSin(r / std::sqrt(sq(R) + sq(H)));
    const Real theta = HALF_PI - theta1 - theta2;
    const Real H2 = R / std::tan(theta);
    const Real H1 = H + r * std::sin(theta);
    const Real beta = std::atan((H2 * ((r + H1) - H)) / (R * ((H2 - H) + r)));
    const Real L1 = L - (r * std::sin(theta)) / std::tan(beta);
    const Real E = d * PI;
    const Real a = E / n1;
    const Real s1 = 360 / n1;

    forEachPoint(n1 / 4 + 1, [&](Real k) {
        const double u = s1 * k;
        const Real f = r * std::cos(rad(u)) / std::tan(beta);
        if (onBaseLine(u))
            out.pointText("所求的f(", k, ")=0");
        else
            out.point("所求的f(", k, f);
    });

    const Real L2 = std::sqrt(sq(R) + sq(H2));
    const Real gamma = (180 / L2) * D;
    const Real m = (D * PI) / n2;
    const Real s2 = 360 / n2;
    forEachPoint(n2 / 2 + 1, [&](Real k) {
        const double u = s2 * k;
        const double l = (L2 * (H1 - R * std::cos(rad(u)) * std::tan(beta)))
                         / (H2 - R * std::cos(rad(u)) * std::tan(beta));
        out.point("所求的l(", k, l);
    });

    out.named("所求的R=", R);
    out.named("所求的r=", r);
    out.named("所求的θ1=", shownInDegrees(theta1));
    out.named("所求的θ2=", shownInDegrees(theta2));
    out.named("所求的θ=", shownInDegrees(theta));
    out.named("所求的H2=", H2);
    out.named("所求的H1=", H1);
    out.named("所求的β=", shownInDegrees(beta));
    out.named("所求的L1=", L1);
    out.named("所求的E=", E);
    out.named("所求的a=", a);
    out.named("所求的γ=", gamma);
    out.named("所求的L2=", L2);
    out.named("所求的m=", m);
    return out.take();
}

// Two-piece bend at any angle λ: a cylinder of diameter d meets the side of
// a cone (base diameter D, height H) obliquely.
std::vector<std::string> calculateTwoPieceAnyAngleCylinderConeBend(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real H = in.real(2);
    const Real L = in.real(3);
    const Real lambda = in.real(4);
    const Real n1 = in.real(5);
    const Real n2 = in.real(6);

    ResultLines out;
    const Real R = D / 2;
    const Real r = d / 2;
    const Real theta1 = std::atan(H / R);
    const Real theta2 = arcSin(r / std::sqrt(sq(R) + sq(H)));
    const Real theta = HALF_PI - theta1 - theta2;
    const Real H2 = R / std::tan(theta);
    const Real lambda1 = lambda - (theta * 180) / PI;  // degrees
    const Real lambda2 = lambda + (theta * 180) / PI;  // degrees
    const Real beta1 = (theta1 + theta2) - rad(lambda1 / 2);
    const Real beta2 = (PI - (theta1 + theta2)) - rad(lambda2 / 2);
    const Real a1 = r / std::sin((lambda1 * PI) / 360);
    const Real a2 = r / std::sin((lambda2 * PI) / 360);
    const Real beta = std::atan((a1 * std::sin(beta1) + a2 * std::sin(beta2))
                                / (a1 * std::cos(beta1) + a2 * std::cos(beta2)));
    const Real H1 = H + (a2 * std::sin(beta2 - beta)) / std::sin(HALF_PI - beta);
    const Real L1 = L - (a2 * std::sin(beta2 - beta)) / std::sin((rad(lambda) - HALF_PI) + beta);
    const Real E = d * PI;
    const Real a = E / n1;
    const Real s1 = 360 / n1;

    out.named("所求的R=", R);
    out.named("所求的r=", r);
    out.named("所求的θ1=", shownInDegrees(theta1));
    out.named("所求的θ2=", shownInDegrees(theta2));
    out.named("所求的θ=", shownInDegrees(theta));
    out.named("所求的H2=", H2);
    out.named("所求的λ1=", lambda1);
    out.named("所求的λ2=", lambda2);
    out.named("所求的β1=", shownInDegrees(beta1));
    out.named("所求的β2=", shownInDegrees(beta2));
    out.named("所求的a1=", a1);
    out.named("所求的a2=", a2);
    out.named("所求的β=", shownInDegrees(beta));
    out.named("所求的H1=", H1);
    out.named("所求的L1=", L1);
    out.named("所求的E=", E);
    out.named("所求的a=", a);

    forEachPoint(n1 / 4 + 1, [&](Real k) {
        const double u = s1 * k;
        const Real f = r * std::cos(rad(u)) / std::tan((rad(lambda) - HALF_PI) + beta);
        if (onBaseLine(u))
            out.pointText("所求的f(", k, ")=0");
        else
            out.point("所求的f(", k, f);
    });

    const Real L2 = std::sqrt(sq(R) + sq(H2));
    const Real gamma = (180 / L2) * D;
    const Real m = (D * PI) / n2;
    const Real s2 = 360 / n2;
    forEachPoint(n2 / 2 + 1, [&](Real k) {
        const double u = s2 * k;
        const double l = (L2 * (H1 - R * std::cos(rad(u)) * std::tan(beta)))
                         / (H2 - R * std::cos(rad(u)) * std::tan(beta));
        out.point("所求的l(", k, l);
    });
    out.named("所求的L2=", L2);
    out.named("所求的γ=", gamma);
    out.named("所求的m=", m);
    return out.take();
}

// Two-piece bend at any angle λ with the cone named first: an upright
// cylinder of diameter D carries an oblique cone whose small end has the
// diameter d.
std::vector<std::string> calculateTwoPieceAnyAngleConeCylinderBend(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real H = in.real(2);
    const Real L = in.real(3);
    const Real lambda = in.real(4);
    const Real n1 = in.real(5);
    const Real n2 = in.real(6);

    ResultLines out;
    const Real R = D / 2;
    const Real r = d / 2;
    const Real theta1 = std::atan(r / L);
    const Real theta2 = arcCos(R / std::sqrt(sq(r) + sq(L)));
    const Real theta = HALF_PI - theta1 - theta2;
    const Real L2 = r / std::tan(theta);
    const Real lambda1 = lambda + (theta * 180) / PI;  // degrees
    const Real lambda2 = lambda - (theta * 180) / PI;  // degrees
    const Real beta2 = (theta1 + theta2) - rad(lambda2 / 2);
    const Real beta1 = (PI - (theta1 + theta2)) - rad(lambda1 / 2);
    const Real a1 = R / std::sin((lambda1 * PI) / 360);
    const Real a2 = R / std::sin((lambda2 * PI) / 360);
    const Real beta = std::atan((a1 * std::sin(beta1) + a2 * std::sin(beta2))
                                / (a1 * std::cos(beta1) + a2 * std::cos(beta2)));
    const Real H1 = H + (a1 * std::sin(beta1 - beta)) / std::sin((rad(lambda) - HALF_PI) + beta);
    const Real L1 = L - (a1 * std::sin(beta1 - beta)) / std::sin(HALF_PI - beta);
    const Real L3 = r / std::sin(theta);
    const Real gamma = (180 / L3) * d;
    const Real m1 = (d * PI) / n1;
    const Real s1 = 360 / n1;

    out.named("所求的R=", R);
    out.named("所求的r=", r);
    out.named("所求的θ1=", shownInDegrees(theta1));
    out.named("所求的θ2=", shownInDegrees(theta2));
    out.named("所求的θ=", shownInDegrees(theta));
    out.named("所求的L2=", L2);
    out.named("所求的λ1=", lambda1);
    out.named("所求的λ2=", lambda2);
    out.named("所求的β1=", shownInDegrees(beta1));
    out.named("所求的β2=", shownInDegrees(beta2));
    out.named("所求的a1=", a1);
    out.named("所求的a2=", a2);
    out.named("所求的β=", shownInDegrees(beta));
    out.named("所求的H1=", H1);
    out.named("所求的L1=", L1);
    out.named("所求的L3=", L3);
    out.named("所求的γ=", gamma);
    out.named("所求的m1=", m1);

    forEachPoint(n1 / 2 + 1, [&](Real k) {
        const double u = s1 * k;
        const double l = L3 * ((L1 + L2) / (L2 + r * std::cos(rad(u)) * std::tan(beta)) - 1);
        out.point("所求的l(", k, l);
    });

    const Real E = D * PI;
    const Real m2 = E / n2;
    const Real s2 = 360 / n2;
    forEachPoint(n2 / 4 + 1, [&](Real k) {
        const double u = s2 * k;
        const Real f = R * std::cos(rad(u)) / std::tan((rad(lambda) - HALF_PI) + beta);
        if (onBaseLine(u))
            out.pointText("所求的f(", k, ")=0");
        else
            out.point("所求的f(", k, f);
    });
    out.named("所求的E=", E);
    out.named("所求的m2=", m2);
    return out.take();
}

}  // namespace

void registerCylinderConeBends(PageRegistry& r)
{
    r.define(ShapeId::ThreePieceParallelMouthCylinderBend,
             {{"直径D"}, {"长度L1"}, {"长度L2"}, {"角度φ"}, right("厚度t"), right("等分数n")},
             calculateThreePieceParallelMouthCylinderBend);
    r.define(ShapeId::TwoPieceAnyAngleConeBend,
             {{"直径D"}, {"直径d"}, {"长度H1"}, {"长度H2"}, right("角度φ"), right("等分数n")},
             calculateTwoPieceAnyAngleConeBend);
    r.define(ShapeId::TwoPieceRightAngleCylinderConeBend,
             {{"直径D"}, {"直径d"}, {"高度H"}, {"长度L"}, right("等分数n1"), right("等分数n2")},
             calculateTwoPieceRightAngleCylinderConeBend);
    r.define(ShapeId::TwoPieceAnyAngleCylinderConeBend,
             {{"直径D"}, {"直径d"}, {"高度H"}, {"长度L"},
              right("角度λ"), right("等分数n1"), right("等分数n2")},
             calculateTwoPieceAnyAngleCylinderConeBend);
    r.define(ShapeId::TwoPieceAnyAngleConeCylinderBend,
             {{"直径D"}, {"直径d"}, {"高度H"}, {"长度L"},
              right("角度λ"), right("等分数n1"), right("等分数n2")},
             calculateTwoPieceAnyAngleConeCylinderBend);
}

}  // namespace tw
