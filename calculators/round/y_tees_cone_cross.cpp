// Y tees and the cone-branch cross: group 4 pages 20-22 (a cylindrical main
// pipe carrying three conical branches, and two Y tees of a cone and a
// cylinder meeting at the angle β).
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// Division-angle bands (degrees, double): up to a, and past a up to 180.
bool upTo(double u, double a) { return ge(u, -TOL) && le(u - a, TOL); }
bool pastUpTo180(double u, double a) { return gt(u - a, TOL) && le(u - 180, TOL); }

// --- Cylinder main pipe with three conical branches -------------------------------

std::vector<std::string> calculateCylinderMainThreeConeBranchCross(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real H = in.real(2);
    const Real H1 = in.real(3);  // read, not used by the development
    (void)H1;
    const Real n = in.real(4);

    ResultLines out;
    const Real R = D / 2;
    const Real r = d / 2;
    const Real m = (d * PI) / n;
    // Apex height above the branch's circle of radius R, by similar triangles.
    const Real H2 = (R * H) / (R - r);
    // Slant lengths from the apex to the small and the large circle.
    const Real R0 = std::sqrt(sq(r) + sq(H2 - H));
    const Real R1 = std::sqrt(sq(R) + sq(H2));
    const Real c = (D * PI) / n;
    const Real t = std::tan(THREE_PI_8);  // tan 67.5°
    out.named("所求的R=", R);
    out.named("所求的r=", r);
    out.named("所求的m=", m);
    out.named("所求的H2=", H2);
    out.named("所求的R0=", R0);
    out.named("所求的R1=", R1);
    out.named("所求的c=", c);

    Real s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = s * k;
        if (near(u, 90) || near(u, 270)) {
            out.pointText("所求的f(", k, ")=0");
        } else {
            const Real f = (((R1 * R) * std::cos(rad(u))) * t) / (H2 + (R * std::cos(rad(u))) * t);
            out.point("所求的f(", k, f);
        }
    });

    // Triangulation of an outer branch, inclined at 45°: the diagonal a(k)
    // from point k of the large circle to point k + 1 of the small one, and
    // the generator b(k) through point k.
    s = 360 / n;
    forEachPoint(n / 4, [&](Real k) {
        const Real c45 = std::cos(PI_4);
        const Real s45 = std::sin(PI_4);
        const Real cu = std::cos(rad(s * k));
        const Real su = std::sin(rad(s * k));
        const Real cu1 = std::cos(rad(s * (k + 1)));
        const Real su1 = std::sin(rad(s * (k + 1)));
        const Real a = std::sqrt(sq((H * c45 - R * cu) + (r * cu1) * c45) + sq(H * s45 - (r * cu1) * s45)
                                 + sq(R * su - r * su1));
        out.point("所求的a(", k, a);
    });
    s = 360 / n;
    forEachPoint(n / 4, [&](Real k) {
        const Real c45 = std::cos(PI_4);
        const Real s45 = std::sin(PI_4);
        const Real cu = std::cos(rad(s * k));
        const Real su = std::sin(rad(s * k));
        const Real b = std::sqrt(sq((H * c45 - R * cu) + (r * cu) * c45) + sq(H * s45 - (r * cu) * s45)
                                 + sq(R * su - r * su));
        out.point("所求的b(", k, b);
    });
    return out.take();
}

// --- The joint of the two Y tees ---------------------------------------------------

// Construction of the joint where a cone (small radius r at the distance L)
// meets the cylinder of radius R at the angle β: θ is the cone's half-angle,
// L1 and r1 its apex distance and the radius there, λ1/λ2 the angles of the
// joint's triangle on either side, and λ the joint plane's direction.
struct YJoint {
    Real R, r;
    Real theta1, theta2, theta;
    Real L1, r1;
    Real lambda1, lambda2, b1, b2;
    Real a1, a2;
    Real lambda;
    Real E, m;
};

YJoint yJoint(Real D, Real d, Real L, Real beta, Real n)
{
    YJoint j;
    j.R = D / 2;
    j.r = d / 2;
    j.theta1 = std::atan(j.r / L);
    j.theta2 = arcCos(j.R / std::sqrt(j.r * j.r + L * L));
    j.theta = (HALF_PI - j.theta1) - j.theta2;
    j.L1 = L + j.r / std::tan(j.theta);
    j.r1 = j.L1 * std::tan(j.theta);
    j.lambda1 = (PI - rad(beta)) + j.theta;
    j.lambda2 = (PI - rad(beta)) - j.theta;
    j.b1 = (j.theta + HALF_PI) - j.lambda1 / 2;
    j.b2 = (HALF_PI - j.theta) - j.lambda2 / 2;
    j.a1 = j.R / std::sin(j.lambda1 / 2);
    j.a2 = j.R / std::sin(j.lambda2 / 2);
    j.lambda = std::atan((j.a1 * std::sin(j.b1) + j.a2 * std::sin(j.b2))
                         / (j.a1 * std::cos(j.b1) + j.a2 * std::cos(j.b2)));
    j.E = D * PI;
    j.m = j.E / n;
    return j;
}

void yJointLines(ResultLines& out, const YJoint& j)
{
    out.named("所求的R=", j.R);
    out.named("所求的r=", j.r);
    out.named("所求的θ1=", deg(j.theta1));
    out.named("所求的θ2=", deg(j.theta2));
    out.named("所求的θ=", deg(j.theta));
    out.named("所求的L1=", j.L1);
    out.named("所求的r1=", j.r1);
    out.named("所求的λ1=", deg(j.lambda1));
    out.named("所求的λ2=", deg(j.lambda2));
    out.named("所求的b1=", deg(j.b1));
    out.named("所求的b2=", deg(j.b2));
    out.named("所求的a1=", j.a1);
    out.named("所求的a2=", j.a2);
    out.named("所求的λ=", deg(j.lambda));
}

// --- Y tee, the cone inclined -------------------------------------------------------

std::vector<std::string> calculateYConeCylinderTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real H = in.real(1);
    const Real beta = in.real(2);
    const Real d = in.real(3);
    const Real L = in.real(4);
    const Real n = in.real(5);
    const Real n1 = in.real(6);

    ResultLines out;
    const YJoint j = yJoint(D, d, L, beta, n);
    const Real R = j.R;
    const Real k = (j.a2 * std::sin(j.lambda - j.b2)) / std::sin(HALF_PI - j.lambda);
    const Real H1 = H + k * std::cos(rad(beta));
    // Where the cylinder's cut curve changes from one plane of the joint to
    // the other, in degrees round the cylinder.
    const Real as = 180 - deg(arcCos((k * std::cos(HALF_PI - rad(beta))) / R));
    const Real S = ((R * (as - 90)) * PI) / 180;
    const Real m1 = (d * PI) / n1;
    const Real R1 = std::sqrt(j.r1 * j.r1 + j.L1 * j.L1);
    const Real R0 = std::sqrt(j.r * j.r + sq(j.L1 - L));

    yJointLines(out, j);
    out.named("所求的k=", k);
    out.named("所求的E=", j.E);
    out.named("所求的m=", j.m);
    out.named("所求的H1=", H1);
    out.named("所求的as=", as);

    Real s = 360 / n;
    forEachPoint(n / 2 + 1, [&](Real i) {
        const double u = s * i;
        if (upTo(u, as)) {
            // One plane from u = 0 to the ridge at as: past 90° its ordinate
            // keeps falling with the signed cos u, down to 0 at as.
            const Real f = (R * std::cos(rad(u))) * std::tan(HALF_PI - rad(beta)) + k * std::cos(rad(beta));
            out.point("所求的f(", i, f);
        } else if (pastUpTo180(u, as)) {
            const Real f = (R * std::fabs(std::cos(rad(u))) - k * std::sin(rad(beta))) * std::tan(rad(beta) - j.lambda);
            out.point("所求的f(", i, f);
        }
    });
    out.named("所求的S=", S);
    out.named("所求的m1=", m1);
    out.named("所求的R1=", R1);
    out.named("所求的R0=", R0);

    s = 360 / n1;
    forEachPoint(n1 / 4 + 1, [&](Real i) {
        const double u = s * i;
        const Real l = (R1 * (k + (j.r1 * std::cos(rad(u))) * std::tan(j.lambda)))
                       / (j.L1 + (j.r1 * std::cos(rad(u))) * std::tan(j.lambda));
        out.point("所求的l(", i, l);
    });
    return out.take();
}

// --- Y tee, the cylinder inclined -----------------------------------------------------

std::vector<std::string> calculateYCylinderConeTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real H = in.real(1);
    const Real d = in.real(2);
    const Real L = in.real(3);
    const Real beta = in.real(4);
    const Real n = in.real(5);
    const Real n1 = in.real(6);

    ResultLines out;
    const YJoint j = yJoint(D, d, L, beta, n);
    const Real R = j.R;
    const Real k = (j.a2 * std::sin(j.lambda - j.b2)) / std::sin((HALF_PI - rad(beta)) + j.lambda);
    const Real H1 = H + k;
    const Real m1 = (j.r1 * TWO_PI) / n1;
    const Real R1 = std::sqrt(j.r1 * j.r1 + j.L1 * j.L1);
    const Real R0 = std::sqrt(j.r * j.r + sq(j.L1 - L));
    const Real h = (j.a2 * std::sin(j.lambda - j.b2)) / std::sin(HALF_PI - j.lambda);
    // Where the cone's cut curve changes from one plane of the joint to the
    // other, round the cone's large circle.
    const Real phiS = arcCos(((j.L1 * k) * std::cos(HALF_PI - rad(beta)))
                             / (j.r1 * (j.L1 - k * std::sin(HALF_PI - rad(beta)))));
    const Real S = j.r1 * (HALF_PI - phiS);
    const Real p = HALF_PI - rad(beta);
    const Real ls = (((R1 * j.r1) * std::cos(phiS)) * std::tan(p)) / (j.L1 + (j.r1 * std::cos(phiS)) * std::tan(p));

    yJointLines(out, j);
    out.named("所求的k=", k);
    out.named("所求的E=", j.E);
    out.named("所求的m=", j.m);
    out.named("所求的H1=", H1);

    Real s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real i) {
        const double u = s * i;
        if (near(u, 90)) {
            out.point("所求的f(", i, 0);
        } else {
            const Real f = (R * std::cos(rad(u))) * std::tan(rad(beta) - j.lambda);
            out.point("所求的f(", i, f);
        }
    });
    out.named("所求的m1=", m1);
    out.named("所求的R1=", R1);
    out.named("所求的R0=", R0);
    out.named("所求的h=", h);
    out.named("所求的φs=", deg(phiS));
    out.named("所求的S=", S);

    s = 360 / n1;
    const double A = deg(phiS);
    forEachPoint(n1 / 2 + 1, [&](Real i) {
        const double u = s * i;
        const double c = j.r1 * std::cos(rad(u));
        if (upTo(u, A)) {
            const Real l = (R1 * (c * std::tan(p))) / (j.L1 + c * std::tan(p));
            out.point("所求的l(", i, l);
        } else if (pastUpTo180(u, A)) {
            const Real l = (R1 * (h - c * std::tan(j.lambda))) / (j.L1 - c * std::tan(j.lambda));
            out.point("所求的l(", i, l);
        }
    });
    out.named("所求的ls=", ls);
    return out.take();
}

}  // namespace

void registerYTeesAndConeBranchCross(PageRegistry& r)
{
    r.define(ShapeId::CylinderMainThreeConeBranchCross,
             {{"直径D"}, {"直径d"}, {"高度H"}, {"高度H1"}, right("等分数n")},
             calculateCylinderMainThreeConeBranchCross);
    r.define(ShapeId::YConeCylinderTee,
             {{"直径D"}, {"高度H"}, {"角度β"}, {"直径d"}, right("长度L"), right("等分数n"), right("等分数n1")},
             calculateYConeCylinderTee);
    r.define(ShapeId::YCylinderConeTee,
             {{"直径D"}, {"高度H"}, {"直径d"}, {"长度L"}, right("角度β"), right("等分数n"), right("等分数n1")},
             calculateYCylinderConeTee);
}

}  // namespace tw
