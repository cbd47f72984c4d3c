// Elbows of equal-diameter round pipe: group 1 pages 0-3 (two-piece right-
// angle elbow, two-piece elbow at any angle, multi-piece right-angle elbow,
// multi-piece elbow at any angle).
//
// Every page lists the developed length of a piece and the ordinates of the
// mitre curve at the division points of one half of the circumference,
// measured from the middle line of the development: at the inside of the wall
// (W = D - 2t) below 90 degrees and at the outside (D) above it.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

constexpr const char* kLengthLine = "展开图总长度L=";
constexpr const char* kEndPieceLine = "首尾节长度H＝";
constexpr const char* kMiddlePieceLine = "中间节长度H1＝";
constexpr const char* kPointPrefix = "所求长度为f(";
constexpr const char* kPointClose = ")＝";
constexpr const char* kPointZero = ")＝0";

// How a page forms its ordinate in each band of the division angle a.
//   below(c, W): from 0 up to 90 degrees, with the cosine c of a (set to 1 at
//                0 degrees and to 0 at 90) and the inside diameter W;
//   above(a):    between 90 and 180 degrees;
//   at180(a):    at 180 degrees.
// fixedZeroAt90: the point at 90 degrees is shown as the fixed text ")＝0"
// instead of the computed ordinate.
template <class Below, class Above, class At180>
struct OrdinateRules {
    Below below;
    Above above;
    At180 at180;
    bool fixedZeroAt90;
};

template <class Below, class Above, class At180>
OrdinateRules<Below, Above, At180> rules(Below below, Above above, At180 at180, bool fixedZeroAt90)
{
    return {below, above, at180, fixedZeroAt90};
}

// The point loop shared by the elbow pages: one pass per division point of
// the whole circumference (trunc(n) passes, whole-number counter k), the angle
// a = (360 / n)·k with the quotient in double and the product stored, and at
// most one line per pass for the points from 0 to 180 degrees. D and t are
// taken at the precision the page holds them; W = D - 2t is stored each pass.
template <class Rules>
void listOrdinates(ResultLines& out, double n, double D, double t, const Rules& r)
{
    forEachIndex(n, [&](int k) {
        const Real a = (360 / n) * k;
        const Real W = D - 2 * t;
        if (near(a, 0)) {
            const Real c = 1;
            const Real f = r.below(c, W);
            out.point(kPointPrefix, k, f, kPointClose);
        } else if (gt(a, TOL) && lt(a - 90, -TOL)) {
            const Real c = std::cos(rad(a));
            const Real f = r.below(c, W);
            out.point(kPointPrefix, k, f, kPointClose);
        } else if (near(a, 90)) {
            if (r.fixedZeroAt90) {
                out.pointText(kPointPrefix, k, kPointZero);
            } else {
                const Real c = 0;
                const Real f = r.below(c, W);
                out.point(kPointPrefix, k, f, kPointClose);
            }
        } else if (gt(a - 90, TOL) && lt(a - 180, -TOL)) {
            const Real f = r.above(a);
            out.point(kPointPrefix, k, f, kPointClose);
        } else if (near(a, 180)) {
            const Real f = r.at180(a);
            out.point(kPointPrefix, k, f, kPointClose);
        }
        // Beyond 180 degrees: the other half of the circle, no line.
    });
}

// Two-piece right-angle elbow: the cut plane lies at 45 degrees to each
// axis, so the ordinate is the radius times the cosine of the division angle.
// D and t are taken from the box text at double precision, never stored;
// n is truncated to a whole number.
std::vector<std::string> calculateTwoPieceRightAngleElbow(const Inputs& in)
{
    const double D = in.number(0);
    const double t = in.number(1);
    const int n = in.whole(2);

    ResultLines out;
    const Real L = (D - t) * PI;
    out.named(kLengthLine, L);
    listOrdinates(out, n, D, t,
                  rules([](double c, double W) { return (c * W) * 0.5; },
                        [&](double a) { return (D * std::cos(rad(a))) * (-0.5); },
                        [&](double a) { return (D * std::cos(rad(a))) * (-0.5); },
                        false));
    return out.take();
}

// Two-piece elbow whose axes meet at the angle α: the cut plane bisects the
// angle, so the ordinates of the right-angle elbow are divided by tan(α/2).
std::vector<std::string> calculateTwoPieceAnyAngleElbow(const Inputs& in)
{
    const Real D = in.real(0);
    const Real t = in.real(1);
    const Real alpha = in.real(2);
    const Real n = in.real(3);

    ResultLines out;
    const Real L = (D - t) * PI;
    out.named(kLengthLine, L);
    // tan of half the angle between the axes, evaluated afresh in each formula.
    auto T1 = [&] { return std::tan(alpha * PI / 360); };
    listOrdinates(out, n, D, t,
                  rules([&](double c, double W) { return ((c * W) * 0.5) / T1(); },
                        [&](double a) { return ((D * std::cos(rad(a))) * (-0.5)) / T1(); },
                        [&](double a) { return ((D * (-0.5)) / T1()) * std::cos(rad(a)); },
                        false));
    return out.take();
}

// The lines of a multi-piece elbow on the bend radius R whose joints are cut
// at the half mitre angle whose tangent is T(): the end piece's length H
// along the centre line, the middle piece's 2H, and the ordinates, negative
// beyond 90 degrees.
template <class Tangent>
std::vector<std::string> multiPieceLines(Real D, Real t, Real n, Real R, Tangent T)
{
    ResultLines out;
    const Real L = (D - t) * PI;
    out.named(kLengthLine, L);
    const Real H = R * T();
    out.named(kEndPieceLine, H);
    out.named(kMiddlePieceLine, H * 2.0);  // the double, not stored
    listOrdinates(out, n, D, t,
                  rules([&](double c, double W) { return ((c * W) * T()) * 0.5; },
                        [&](double a) { return ((D * std::cos(rad(a))) * T()) * 0.5; },
                        [&](double) { return (D * T()) * (-0.5); },
                        true));
    return out.take();
}

// Multi-piece right-angle elbow of N pieces: the 90-degree turn is shared by
// N - 1 joints, each cut at half its share.
std::vector<std::string> calculateMultiPieceRightAngleElbow(const Inputs& in)
{
    const Real D = in.real(0);
    const Real t = in.real(1);
    const Real N = in.real(2);
    const Real n = in.real(3);
    const Real R = in.real(4);

    auto T2 = [&] { return std::tan((HALF_PI / (N - 1)) / 2); };
    return multiPieceLines(D, t, n, R, T2);
}

// Multi-piece elbow of N pieces turning through Θ whole degrees.
std::vector<std::string> calculateMultiPieceAnyAngleElbow(const Inputs& in)
{
    const Real D = in.real(0);
    const Real t = in.real(1);
    const Real N = in.real(2);
    const Real n = in.real(3);
    const Real R = in.real(4);
    const int theta = in.whole(5);

    auto T3 = [&] { return std::tan(((theta * PI / 180) / (N - 1)) / 2); };
    return multiPieceLines(D, t, n, R, T3);
}

}  // namespace

void registerElbows(PageRegistry& r)
{
    r.define(ShapeId::TwoPieceRightAngleElbow, {{"圆柱管外径"}, {"材料厚度"}, InputField("多少等分").wholeNumber()}, calculateTwoPieceRightAngleElbow);
    r.define(ShapeId::TwoPieceAnyAngleElbow, {{"圆柱管外径"}, {"材料厚度"}, {"两管轴线夹角"}, {"多少等分"}}, calculateTwoPieceAnyAngleElbow);
    r.define(ShapeId::MultiPieceRightAngleElbow, {{"圆柱管外径"}, {"材料厚度"}, {"弯头节数"}, {"多少等分"}, right("弯头半径")}, calculateMultiPieceRightAngleElbow);
    r.define(ShapeId::MultiPieceAnyAngleElbow, {{"圆柱管外径"}, {"材料厚度"}, {"弯头节数"}, {"多少等分"}, right("弯头半径"), right("弯头角度").wholeNumber()}, calculateMultiPieceAnyAngleElbow);
}

}  // namespace tw
