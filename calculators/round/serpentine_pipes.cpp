// Serpentine pipes: group 5 pages 0-2 (three-piece serpentine bend, three-piece
// right-angle serpentine bend, five-piece serpentine tee), all of one
// diameter D, whose pieces meet in mitres that do not lie in one plane.
#include <cmath>
#include <string_view>

#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// The ordinates of one mitre at the division points of a quarter of the
// circumference: the step s = 360/n is stored afresh, the whole-number point
// k has the angle u = s·k (degrees, in double), k = 0 .. trunc(n/4 + 1) - 1.
// The point at 90° lies on the mitre's axis of turn and is shown as ")=0".
template <class Ordinate>
void quarterCircleOrdinates(ResultLines& out, Real n, std::string_view prefix, Ordinate ordinate)
{
    const Real s = 360 / n;
    forEachIndex(n / 4 + 1, [&](int k) {
        const double u = s * k;
        const Real f = ordinate(u);
        if (near(u, 90))
            out.pointText(prefix, k, ")=0");
        else
            out.point(prefix, k, f);
    });
}

// Three-piece serpentine bend A-B-C-D: end piece AB runs along the offset W1,
// end piece CD along the height H2, the middle piece BC across the offsets W2,
// L and H1. The joint angles at B and C follow from the triangles ABC and BCD.
std::vector<std::string> calculateThreePieceSerpentineBend(const Inputs& in)
{
    const Real D = in.real(0);
    const Real L = in.real(1);
    const Real H1 = in.real(2);
    const Real H2 = in.real(3);
    const Real W1 = in.real(4);
    const Real W2 = in.real(5);
    const Real n = in.real(6);

    ResultLines out;
    const Real lAB = W1;
    out.named("所求的lAB=", lAB);
    // With A at the origin, B = A + (W1, 0, 0), C = B + (W2, L, H1) and
    // D = C + (0, 0, H2): that is what the diagonals AC (W1 + W2, L, H1) and
    // BD (W2, L, H1 + H2) below measure. So BC is the space diagonal of the
    // offsets W2, L and H1.
    const Real lBC = std::sqrt((L * L + W2 * W2) + H1 * H1);
    out.named("所求的lBC=", lBC);
    const Real lCD = H2;
    out.named("所求的lCD=", lCD);
    const Real lAC = std::sqrt((L * L + (W1 + W2) * (W1 + W2)) + H1 * H1);
    out.named("所求的lAC=", lAC);
    const Real lBD = std::sqrt((L * L + W2 * W2) + (H1 + H2) * (H1 + H2));
    out.named("所求的lBD=", lBD);

    // Half the angles ABC and BCD by the cosine rule.
    const Real alpha = arcCos(((lAB * lAB + lBC * lBC) - lAC * lAC) / ((lAB * lBC) * 2)) * 0.5;
    out.named("所求的α=", (alpha * 180) / PI);
    const Real beta = arcCos(((lBC * lBC + lCD * lCD) - lBD * lBD) / ((lBC * lCD) * 2)) * 0.5;
    out.named("所求的β=", (beta * 180) / PI);

    const Real E = D * PI;
    out.named("所求的E=", E);
    const Real m = E / n;
    out.named("所求的m=", m);
    const Real R = D / 2;
    out.named("所求的R=", R);
    out.named("所求的H=", lBC);  // the middle piece's length in the development

    quarterCircleOrdinates(out, n, "所求的f(", [&](double u) { return (R * std::cos(rad(u))) / std::tan(alpha); });
    quarterCircleOrdinates(out, n, "所求的l(", [&](double u) { return (R * std::cos(rad(u))) / std::tan(beta); });
    return out.take();
}

// Three-piece serpentine bend whose end pieces stand at right angles to the
// middle piece.
std::vector<std::string> calculateThreePieceRightAngleSerpentineBend(const Inputs& in)
{
    const Real D = in.real(0);
    const Real L = in.real(1);  // read, not used by the development
    const Real H = in.real(2);  // read, not used by the development
    (void)L;
    (void)H;
    const Real n = in.real(3);

    ResultLines out;
    const Real R = D / 2;
    const Real E = D * PI;
    const Real m = E / n;
    out.named("所求的R=", R);
    out.named("所求的E=", E);
    out.named("所求的m=", m);

    // A right-angle turn is cut on the plane at 45° to the pipe's cross
    // section, so the cut rises by R·cos(u)·tan 45° = R·cos(u) above the
    // middle line at point u: f(0) = R, and 0 at 90°.
    quarterCircleOrdinates(out, n, "所求的f(", [&](double u) { return R * std::cos(rad(u)); });
    return out.take();
}

// Five-piece serpentine tee: pieces I to IV bent on the radii R1 and R2 with
// their joints on the bend arcs, and the branch V joined as a tee.
std::vector<std::string> calculateFivePieceSerpentineTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real R1 = in.real(1);
    const Real R2 = in.real(2);
    const Real L3 = in.real(3);  // read, not used by the development
    (void)L3;
    const Real n = in.real(4);

    ResultLines out;
    // Half the chord of a 45° arc of each bend radius.
    const Real L1 = R1 * std::sin(PI_8);
    const Real L2 = R2 * std::sin(PI_8);
    const Real R = D / 2;
    const Real E = D * PI;
    const Real m = E / n;
    out.named("所求的L1=", L1);
    out.named("所求的L2=", L2);
    out.named("所求的R=", R);
    out.named("所求的E=", E);
    out.named("所求的m=", m);

    // The middle pieces of a bend are chords 2·R1·sin 22.5° of 45° arcs, so
    // the centre line turns by 45° at each joint; the mitre plane lies at half
    // that, 22.5°, to the cross section and the cut rises R·cos(u)·tan 22.5°
    // above the middle line at point u (f(0) about 0.41421·R).
    quarterCircleOrdinates(out, n, "所求的f(", [&](double u) { return (R * std::cos(rad(u))) * std::tan(PI_8); });
    quarterCircleOrdinates(out, n, "所求的l(", [&](double u) { return (R * std::cos(rad(u))) / std::tan(PI_8); });
    return out.take();
}

}  // namespace

void registerSerpentinePipes(PageRegistry& r)
{
    r.define(ShapeId::ThreePieceSerpentineBend, {{"直径D"}, {"长度L"}, {"高度H1"}, {"高度H2"}, right("宽度W1"), right("宽度W2"), right("等分数n")}, calculateThreePieceSerpentineBend);
    r.define(ShapeId::ThreePieceRightAngleSerpentineBend, {{"直径D"}, {"长度L"}, {"高度H"}, {"等分数n"}}, calculateThreePieceRightAngleSerpentineBend);
    r.define(ShapeId::FivePieceSerpentineTee, {{"直径D"}, {"半径R1"}, {"半径R2"}, {"长度L3"}, right("等分数n")}, calculateFivePieceSerpentineTee);
}

}  // namespace tw
