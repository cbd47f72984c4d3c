// Three-piece reducing bends: group 4 pages 5-6. A cylinder of diameter D
// and a cylinder of diameter d are joined by an oblique cone; the cylinders
// are parallel (page 5) or stand at a right angle (page 6).
#include <cmath>

#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {

// Input boxes, read in this order on both pages.
struct BendInputs {
    Real D, d, H1, H2, H3, L, n1, n2, n3;
};

// The oblique cone between the two cylinders and its first joint (with the
// cylinder of diameter D); the same on both pages.
struct ConeAndFirstJoint {
    Real R, r;
    Real H4;       // apex to the centre of the big end
    Real theta;    // half the angle at the apex
    Real lambda, lambda1, lambda2;
    Real beta1, beta2;
    Real a1, a2;
    Real beta;     // the first joint plane
    Real r1, H5, e, e1;
    Real h1;
    Real El, m1, E2, m2;
    Real R0, m3, gamma;
};

ConeAndFirstJoint coneAndFirstJoint(const BendInputs& v)
{
    ConeAndFirstJoint c;
    c.R = v.D / 2;
    c.r = v.d / 2;
    c.H4 = (c.R * std::sqrt(sq(v.L) + sq(v.H2))) / (c.R - c.r);
    c.theta = arcSin(c.R / c.H4);
    c.lambda = PI - std::atan(v.L / v.H2);
    c.lambda1 = c.lambda + c.theta;
    c.lambda2 = c.lambda - c.theta;
    c.beta1 = (c.theta + HALF_PI) - c.lambda1 / 2;
    c.beta2 = (HALF_PI - c.theta) - c.lambda2 / 2;
    c.a1 = c.R / std::sin(c.lambda1 / 2);
    c.a2 = c.R / std::sin(c.lambda2 / 2);
    c.beta = std::atan((c.a1 * std::sin(c.beta1) + c.a2 * std::sin(c.beta2))
                       / (c.a1 * std::cos(c.beta1) + c.a2 * std::cos(c.beta2)));
    c.r1 = c.a2 * std::cos(c.beta2);
    c.H5 = c.a2 * std::sin(c.beta2);
    c.e = c.H4 + c.H5;
    c.e1 = c.H5 + (c.a2 * std::sin(c.beta - c.beta2)) / std::sin(HALF_PI - c.beta);
    c.h1 = v.H1 + (c.a2 * std::sin(c.beta - c.beta2)) / std::sin((c.lambda - HALF_PI) + c.beta);
    c.El = v.D * PI;
    c.m1 = c.El / v.n1;
    c.E2 = v.d * PI;
    c.m2 = c.E2 / v.n2;
    c.R0 = std::sqrt(sq(c.r1) + sq(c.e));
    c.m3 = (c.r1 * TWO_PI) / v.n3;
    c.gamma = (c.r1 * 360) / c.R0;
    return c;
}

// Lines common to both pages, up to h1 (page 5 puts e2 before h1).
void firstJointLines(ResultLines& out, const ConeAndFirstJoint& c)
{
    out.named("所求的R=", c.R);
    out.named("所求的r=", c.r);
    out.named("所求的H4=", c.H4);
    out.named("所求的θ=", shownInDegrees(c.theta));
    out.named("所求的λ=", shownInDegrees(c.lambda));
    out.named("所求的λ1=", shownInDegrees(c.lambda1));
    out.named("所求的λ2=", shownInDegrees(c.lambda2));
    out.named("所求的β1=", shownInDegrees(c.beta1));
    out.named("所求的β2=", shownInDegrees(c.beta2));
    out.named("所求的a1=", c.a1);
    out.named("所求的a2=", c.a2);
    out.named("所求的β=", shownInDegrees(c.beta));
    out.named("所求的r1=", c.r1);
    out.named("所求的H5=", c.H5);
    out.named("所求的e=", c.e);
    out.named("所求的e1=", c.e1);
}

// Ordinates of a cylinder's cut curve over a quarter of its circle: radius
// times cos u times the tangent of the joint's lean.
void cylinderOrdinates(ResultLines& out, const char* prefix, double radius, Real n, double lean)
{
    const Real s = 360 / n;
    forEachPoint(n / 4 + 1, [&](Real k) {
        const double u = s * k;
        const Real f = radius * std::cos(rad(u)) * std::tan(lean);
        if (onBaseLine(u))
            out.pointText(prefix, k, ")=0");
        else
            out.point(prefix, k, f);
    });
}

// The cone's lines from its apex to the first joint (c) over half its
// circle, then, from each c, on to the second joint (d). `secondJoint` gives
// the apex-to-second-joint length at the division angle u.
template <class SecondJoint>
void coneLines(ResultLines& out, const ConeAndFirstJoint& c, Real n3, SecondJoint secondJoint)
{
    auto toFirstJoint = [&](double u) {
        return (c.R0 * (c.e1 + c.r1 * std::cos(rad(u)) * std::tan(c.beta)))
               / (c.e + c.r1 * std::cos(rad(u)) * std::tan(c.beta));
    };
    const Real s3 = 360 / n3;
    forEachPoint(n3 / 2 + 1, [&](Real k) {
        const double u = s3 * k;
        const Real cl = toFirstJoint(u);
        if (near(u, 180))
            out.pointText("所求的c(", k, ")=0");
        else
            out.point("所求的c(", k, cl);
    });
    forEachPoint(n3 / 2 + 1, [&](Real k) {
        const double u = s3 * k;
        const Real cl = toFirstJoint(u);
        const double dl = secondJoint(u) - cl;  // not stored: the line shows the double
        out.point("所求的d(", k, dl);
    });
}

// Parallel mouths: the second joint (with the cylinder of diameter d) is the
// first one scaled by r / R.
std::vector<std::string> calculateThreePieceParallelMouthReducingBend(const Inputs& in)
{
    const BendInputs v{in.real(0), in.real(1), in.real(2), in.real(3), in.real(4),
                       in.real(5), in.real(6), in.real(7), in.real(8)};
    const ConeAndFirstJoint c = coneAndFirstJoint(v);
    const Real e2 = (c.H5 + std::sqrt(sq(v.L) + sq(v.H2)))
                    + (((c.r / c.R) * c.a2) * std::sin(c.beta - c.beta2)) / std::sin(HALF_PI - c.beta);
    const Real h3 = v.H3 - (((c.a2 * std::sin(c.beta - c.beta2)) / std::sin((c.lambda - HALF_PI) + c.beta)) * c.r)
                               / c.R;
    const Real beta3 = (PI - c.lambda) - c.beta;

    ResultLines out;
    firstJointLines(out, c);
    out.named("所求的e2=", e2);
    out.named("所求的h1=", c.h1);
    out.named("所求的h3=", h3);
    out.named("所求的β3=", shownInDegrees(beta3));
    out.named("所求的El=", c.El);
    out.named("所求的m1=", c.m1);
    cylinderOrdinates(out, "所求的f(", c.R, v.n1, beta3);
    out.named("所求的E2=", c.E2);
    out.named("所求的m2=", c.m2);
    cylinderOrdinates(out, "所求的g(", c.r, v.n2, beta3);
    out.named("所求的R0=", c.R0);
    out.named("所求的m3=", c.m3);
    out.named("所求的γ=", c.gamma);
    coneLines(out, c, v.n3, [&](double u) {
        return (c.R0 * (e2 + c.r1 * std::cos(rad(u)) * std::tan(c.beta)))
               / (c.e + c.r1 * std::cos(rad(u)) * std::tan(c.beta));
    });
    return out.take();
}

// Right angle: the second joint is set by its own construction (λx to q)
// from the level cylinder's axis.
std::vector<std::string> calculateThreePieceRightAngleReducingBend(const Inputs& in)
{
    // The box of n3 stands at the foot of the left column (screen box 4)
    // and is read last.
    const BendInputs v{in.real(0), in.real(1), in.real(2), in.real(3), in.real(5),
                       in.real(6), in.real(7), in.real(8), in.real(4)};
    const ConeAndFirstJoint c = coneAndFirstJoint(v);
    const Real lambdaX = PI - std::atan(v.H2 / v.L);
    const Real lambdaX1 = lambdaX - c.theta;
    const Real lambdaX2 = lambdaX + c.theta;
    const Real Q1 = (HALF_PI - lambdaX1 / 2) - c.theta;
    const Real Q2 = (HALF_PI - lambdaX2 / 2) + c.theta;
    const Real b1 = c.r / std::sin(lambdaX1 / 2);
    const Real b2 = c.r / std::sin(lambdaX2 / 2);
    const Real q = std::atan((b1 * std::sin(Q1) + b2 * std::sin(Q2)) / (b1 * std::cos(Q1) + b2 * std::cos(Q2)));
    const Real e2 = (c.H5 + std::sqrt(sq(v.L) + sq(v.H2))) + (b1 * std::sin(q - Q1)) / std::sin(HALF_PI - q);
    const Real h3 = v.H3 - (b1 * std::sin(q - Q1)) / std::sin((lambdaX - HALF_PI) + q);

    ResultLines out;
    firstJointLines(out, c);
    out.named("所求的h1=", c.h1);
    out.named("所求的λx=", shownInDegrees(lambdaX));
    out.named("所求的λx1=", shownInDegrees(lambdaX1));
    out.named("所求的λx2=", shownInDegrees(lambdaX2));
    out.named("所求的Q1=", shownInDegrees(Q1));
    out.named("所求的Q2=", shownInDegrees(Q2));
    out.named("所求的b1=", b1);
    out.named("所求的b2=", b2);
    out.named("所求的q=", shownInDegrees(q));
    out.named("所求的e2=", e2);
    out.named("所求的h3=", h3);
    out.named("所求的El=", c.El);
    out.named("所求的m1=", c.m1);
    // The upright cylinder meets the cone at the first joint, which leans
    // (π − λ) − β; the level one at the second joint, which leans
    // (π − λx) − q. Both taken in double.
    const double uprightLean = (PI - c.lambda) - c.beta;
    const double levelLean = (PI - lambdaX) - q;
    cylinderOrdinates(out, "所求的f(", c.R, v.n1, uprightLean);
    cylinderOrdinates(out, "所求的g(", c.r, v.n2, levelLean);
    out.named("所求的E2=", c.E2);
    out.named("所求的m2=", c.m2);
    out.named("所求的R0=", c.R0);
    out.named("所求的m3=", c.m3);
    out.named("所求的γ=", c.gamma);
    coneLines(out, c, v.n3, [&](double u) {
        return (c.R0 * (e2 - c.r1 * std::cos(rad(u)) * std::tan(q)))
               / (c.e - c.r1 * std::cos(rad(u)) * std::tan(q));
    });
    return out.take();
}

}  // namespace

void registerThreePieceReducingBends(PageRegistry& r)
{
    // Five rows in the left column: both columns start one row higher than
    // the window's usual first row (56 instead of 88), clear of the
    // calculate button and the list.
    const InputRows fiveRows{.top = 56};
    r.define(ShapeId::ThreePieceParallelMouthReducingBend,
             {{"直径D"}, {"直径d"}, {"高度H1"}, {"高度H2"}, {"高度H3"},
              right("长度L"), right("等分数n1"), right("等分数n2"), right("等分数n3")},
             calculateThreePieceParallelMouthReducingBend)
        .rows = fiveRows;
    r.define(ShapeId::ThreePieceRightAngleReducingBend,
             {{"直径D"}, {"直径d"}, {"高度H1"}, {"高度H2"}, {"等分数n3"},
              right("高度H3"), right("长度L"), right("等分数n1"), right("等分数n2")},
             calculateThreePieceRightAngleReducingBend)
        .rows = fiveRows;
}

}  // namespace tw
