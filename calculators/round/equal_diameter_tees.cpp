// Equal-diameter tees: group 4 pages 7-11 (breeches tee, tee with an oblique
// insert pipe, four-piece two-way right-angle tee, Y tee with gusset, tee of
// three pipes with gusset). All pipes share the diameter D; each page gives
// the developed length E, the division spacing m, the setting-out lengths
// and the ordinates of the cut curves at the division points.
#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {

// Breeches tee: two legs I and III branch from the trunk II, each joint a
// mitre whose plane leans 30 degrees from the pipe's cross-section. A plane
// leaning by α cuts a pipe of radius ρ along ordinates ρ·tan α·cos u, so the
// ordinate factor is the radius times tan 30°. The side of the joint that
// bears on the wall's inside (above 90°) takes the inside radius D/2 - t (r),
// the side that bears on the outside (below 90°) the outside radius D/2 (r1).
std::vector<std::string> calculateEqualDiameterBreechesTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);   // read, not used by the development
    const Real L = in.real(2);   // read, not used
    const Real H1 = in.real(3);  // read, not used
    (void)d;
    (void)L;
    (void)H1;
    const Real t = in.real(4);
    const Real n = in.real(5);

    ResultLines out;
    const Real E = (D - t) * PI;
    const Real m = E / n;
    const Real r = (D / 2 - t) * std::tan(PI_6);
    const Real r1 = (D / 2) * std::tan(PI_6);
    const Real s = 360 / n;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的r=", r);
    out.named("所求的r1=", r1);

    forEachPoint(n / 2 + 1, [&](Real k) {
        const double u = s * k;
        if (belowRightAngle(u)) {
            const Real f = r1 * std::cos(rad(u));
            out.point("所求的f(", k, f);
        } else if (atRightAngle(u)) {
            out.point("所求的f(", k, Real(0));
        } else if (gt(u - 90, TOL) && le(u - 180, TOL)) {
            const Real f = -r * std::cos(rad(u));
            out.point("所求的f(", k, f);
        }
    });
    return out.take();
}

// Right-angle tee built as a bend of pieces I, II, II, I on the radius R
// (mitres of 15° and 30°) with pipe III let in obliquely at its middle; the
// insert's joint leans 37.5 degrees.
std::vector<std::string> calculateEqualDiameterObliqueInsertTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real L = in.real(1);  // read, not used
    (void)L;
    const Real R = in.real(2);
    const Real n = in.real(3);

    ResultLines out;
    const Real E = D * PI;
    const Real m = E / n;
    const Real H1 = R * std::tan(PI_12);
    const Real H = 2 * H1;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的H1=", H1);
    out.named("所求的H=", H);
    quarterOrdinates(out, "所求的f(", n, [&](double u) {
        return D * std::cos(rad(u)) * std::tan(FIVE_PI_24) * 0.5;  // 37.5° = π·37.5/180
    });
    return out.take();
}

// Two mirrored four-piece right-angle bends I-IV on the radius R meeting at
// the bottom: the 60° joint between them (f) and the 15° mitres (l).
std::vector<std::string> calculateFourPieceRightAngleTwoWayTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real R = in.real(1);
    const Real n = in.real(2);

    ResultLines out;
    const Real E = D * PI;
    const Real m = E / n;
    const Real H1 = R * std::tan(PI_12);
    const Real H = 2 * H1;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的H1=", H1);
    out.named("所求的H=", H);
    quarterOrdinates(out, "所求的f(", n, [&](double u) {
        return D * std::cos(rad(u)) * std::tan(PI_3) * 0.5;
    });
    quarterOrdinates(out, "所求的l(", n, [&](double u) {
        return D * std::cos(rad(u)) * std::tan(PI_12) * 0.5;
    });
    return out.take();
}

// Y tee of equal pipes with a gusset between the two oblique arms: the
// arms' joints lean 22.5 degrees; the gusset is a pattern of height L over
// the difference a of the arms' heights.
std::vector<std::string> calculateEqualDiameterYGussetTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real H = in.real(1);  // read, not used
    (void)H;
    const Real H1 = in.real(2);
    const Real H2 = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real E = D * PI;
    const Real m = E / n;
    const Real r = D * std::tan(PI_8) * 0.5;
    const Real a = H1 - H2;
    const Real L = std::sqrt(2) * a;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的r=", r);
    out.named("所求的a=", a);
    out.named("所求的L=", L);
    quarterOrdinates(out, "所求的f(", n, [&](double u) { return r * std::cos(rad(u)); });
    return out.take();
}

// Three equal pipes at 120° to each other joined by a gusset piece: the
// pipes' joints lean 15 degrees; the gusset has height L over the side a.
std::vector<std::string> calculateEqualDiameterGussetTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real H = in.real(1);
    const Real H1 = in.real(2);
    const Real n = in.real(3);

    ResultLines out;
    const Real E = D * PI;
    const Real m = E / n;
    const Real a = H - H1;
    const Real L = std::sqrt(3) * a;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的a=", a);
    out.named("所求的L=", L);
    quarterOrdinates(out, "所求的f(", n, [&](double u) {
        return D * std::cos(rad(u)) * std::tan(PI_12) * 0.5;
    });
    return out.take();
}

}  // namespace

void registerEqualDiameterTees(PageRegistry& r)
{
    r.define(ShapeId::EqualDiameterBreechesTee,
             {{"直径D"}, {"直径d"}, {"长度L"}, {"高度H1"}, right("料厚t"), right("等分数n")},
             calculateEqualDiameterBreechesTee);
    r.define(ShapeId::EqualDiameterObliqueInsertTee,
             {{"直径D"}, {"长度L"}, {"半径R"}, {"等分数n"}},
             calculateEqualDiameterObliqueInsertTee);
    r.define(ShapeId::FourPieceRightAngleTwoWayTee,
             {{"直径D"}, {"半径R"}, {"等分数n"}},
             calculateFourPieceRightAngleTwoWayTee);
    // Five rows in the left column: the fifth (the usual next row, top 216)
    // sits on the row of the calculate and print buttons, left of them and
    // above the list.
    r.define(ShapeId::EqualDiameterYGussetTee,
             {{"直径D"}, {"高度H"}, {"高度H1"}, {"高度H2"}, {"等分数n"}},
             calculateEqualDiameterYGussetTee);
    r.define(ShapeId::EqualDiameterGussetTee,
             {{"直径D"}, {"高度H"}, {"高度H1"}, right("等分数n")},
             calculateEqualDiameterGussetTee);
}

}  // namespace tw
