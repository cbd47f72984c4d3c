// Tees and the tapered elbow: group 1 pages 4-8 (equal-diameter tee at any
// angle, equal-diameter Y tee, reducing tee at right angles, reducing tee at
// any angle, and the tapered elbow laid out on one cone).
#include <string>

#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

constexpr const char* POINT = "所求长度为f(";
constexpr const char* CLOSE = ")＝";
constexpr const char* CLOSE_ZERO = ")＝0";

// The ordinate loop of the equal-diameter tees: one pass per division point
// of the full circle, lines for the points from 0 to 180 degrees. `below`
// gives the ordinate of the points 0 <= a < 90 from the stored cosine c (1 at
// a = 0), `above` that of the points 90 < a <= 180; 90 itself is the fixed
// zero line.
template <class Below0, class Below, class Above, class At180>
void teeOrdinates(ResultLines& out, Real n, Below0 atZero, Below below, Above above, At180 at180)
{
    forEachIndex(n, [&](int k) {
        const Real a = (360 / n) * k;
        if (near(a, 0)) {
            const Real f = atZero();
            out.point(POINT, k, f, CLOSE);
        } else if (gt(a, TOL) && lt(a - 90, -TOL)) {
            const Real c = std::cos(rad(a));
            const Real f = below(c);
            out.point(POINT, k, f, CLOSE);
        } else if (near(a, 90)) {
            out.pointText(POINT, k, CLOSE_ZERO);
        } else if (gt(a - 90, TOL) && lt(a - 180, -TOL)) {
            const Real c = std::cos(rad(a));
            const Real f = above(c);
            out.point(POINT, k, f, CLOSE);
        } else if (near(a, 180)) {
            const Real c = std::cos(rad(a));
            const Real f = at180(c);
            out.point(POINT, k, f, CLOSE);
        }
        // beyond 180: the other half of the branch is symmetric, no line
    });
}

// Two equal pipes whose axes meet at β: the branch is cut by the plane that
// halves the angle 180 - β on one side (ordinates r·cos a·tan(β/2)) and by the
// plane that halves β on the other (r·|cos a| / tan(β/2)).
std::vector<std::string> calculateEqualDiameterTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real n = in.real(1);
    const int beta = in.whole(2);
    const Real t = in.real(3);

    ResultLines out;
    const Real L = (D - t) * PI;
    out.named("展开图总长度L=", L);

    const double T4 = std::tan((beta * PI) / 360);
    teeOrdinates(
        out, n, [&] { return (D / 2) * T4; }, [&](Real c) { return ((c * D) * T4) * 0.5; },
        [&](Real c) { return ((c * D) * (-0.5)) / T4; }, [&](Real c) { return ((D * (-0.5)) / T4) * c; });
    return out.take();
}

// Y tee of three equal pipes, the branches β apart: a branch meets the main
// pipe on the plane a quarter of β off its section (tan(β/4)) and the other
// branch on the plane halving β (tan(β/2)).
std::vector<std::string> calculateEqualDiameterYTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real n = in.real(1);
    const int beta = in.whole(2);
    const Real t = in.real(3);

    ResultLines out;
    const Real L = (D - t) * PI;
    out.named("展开图总长度L=", L);

    const double T5 = std::tan((beta * PI) / 720);
    const double T4 = std::tan((beta * PI) / 360);
    teeOrdinates(
        out, n, [&] { return (D / 2) * T5; }, [&](Real c) { return ((c * D) * T5) * 0.5; },
        [&](Real c) { return ((c * D) * (-0.5)) / T4; }, [&](Real c) { return ((D * (-0.5)) / T4) * c; });
    return out.take();
}

// Branch of diameter d standing square on a main pipe of diameter D: the
// height at which each generator of the branch meets the main pipe over a
// quarter of the branch, then the outline of the hole in the main pipe's
// development (X across the pipe, Y along its arc).
std::vector<std::string> calculateReducingPerpendicularTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const int t = in.whole(2);
    const Real n = in.real(3);

    ResultLines out;
    const Real Lb = (D - t) * PI;
    const Real Ls = (d - t) * PI;
    const Real r = d * 0.5;
    out.named("大圆柱展开图总长度L=", Lb);
    out.named("小圆柱展开图总长度L=", Ls);

    // f = sqrt(R² - (r·sin a)²), R = D/2, written as ((D/2)·D)/2 for R².
    forEachIndex(n / 4 + 1, [&](int k) {
        const Real a = (360 / n) * k;
        if (near(a, 0)) {
            const Real f = D / 2;
            out.point(POINT, k, f, CLOSE);
        } else if (gt(a, TOL) && lt(a - 90, -TOL)) {
            const Real e = std::sin(rad(a));
            const Real f = std::sqrt(((D / 2) * D) / 2 - ((r * r) * e) * e);
            out.point(POINT, k, f, CLOSE);
        } else if (near(a, 90)) {
            const Real f = std::sqrt(((D / 2) * D) / 2 - r * r);
            out.point(POINT, k, f, CLOSE);
        }
    });

    forEachIndex(n / 4 + 1, [&](int k) {
        const Real a = (360 / n) * k;
        Real c = std::cos(rad(a));
        if (near(a, 90)) {
            c = 0;
            out.point("所求大圆柱X(", k, r * c, CLOSE);
        } else if (ge(a, -TOL) && lt(a - 90, -TOL)) {
            out.point("所求大圆柱X(", k, r * c, CLOSE);
        }
        // the hole's edge lies at the angle g on the main pipe, g·R along its arc
        const Real g = arcSin((d / D) * std::sin(rad(a)));
        const Real Y = (g * D) / 2;
        out.point("所求大圆柱Y(", k, Y, CLOSE);
    });
    return out.take();
}

// Branch of diameter d meeting a main pipe of diameter D at the angle β: the
// branch's generator lengths round the whole circle measured from a line
// square to its axis, then the hole in the main pipe (arc Y, abscissa X from
// the first point).
std::vector<std::string> calculateReducingObliqueTee(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const int n = in.whole(2);
    const Real beta = in.real(3);
    const Real T = in.real(4);
    const Real t = in.real(5);

    ResultLines out;
    const Real R = D / 2;
    const Real r = d / 2;
    const Real b = R / std::sin(rad(beta)) + r / std::tan(rad(beta));

    // Generator k of the branch meets the main pipe at the height
    // sqrt(R² - (r·sin a)²) above its axis; along the inclined branch that is
    // that height over sin β, shifted by r·cos a·cot β.
    auto ordinate = [&](Real a, Real e) -> Real {
        return std::sqrt(R * R - ((r * r) * e) * e) / std::sin(rad(beta)) + (r * std::cos(rad(a))) / std::tan(rad(beta));
    };

    forEachIndex(n, [&](int k) {
        const Real a = (360.0 / n) * k;
        const Real e = std::sin(rad(a));
        const Real f = ordinate(a, e);
        out.point(POINT, k, f, CLOSE);
    });

    forEachIndex(n, [&](int k) {
        const Real a = (360.0 / n) * k;
        const Real e = std::sin(rad(a));
        const Real g = arcSin((r / R) * e);
        out.point("所求大圆柱Y（", k, g * R, CLOSE);
        const Real f = ordinate(a, e);
        const Real X = (b - f) * std::cos(rad(beta)) + (r - r * std::cos(rad(a))) * std::sin(rad(beta));
        out.point("所求大圆X(", k, X, CLOSE);
    });

    out.named("所求展开长度为S1＝", (D - T) * PI);
    out.named("所求展开长为S2＝", (d - t) * PI);
    return out.take();
}

// Tapered elbow of N pieces on the bend radius R, narrowing from D to d and
// cut from one cone. The centre line straightened is the cone's axis of
// length hh = 2(N - 1)h; the joints lie at the axis heights (2c - 1)h.
//
// Each piece is a part of the same cone, turned by 2β about the joint centre;
// two such cones touch the sphere of radius Rc (inscribed at the joint) and
// meet in a plane. That plane is tilted by β to the section and crosses the
// axis at hc = (2c - 1)h + Rc·cos γ / cos² β (the h lines). Turning every
// second piece half a turn about its axis lays all pieces on one cone, so the
// joint planes on the development tilt alternately one way and the other:
// joint c crosses generator k at the slant L1·(hc ∓ q) / (H ∓ q) from the
// large mouth, − for odd c and + for even c, with q = (D/2)·cos(s·k)·tan β.
// A piece's ordinate is the stretch of its generator between its two joints
// (the large and the small mouth for the end pieces), so the pieces add up to
// the whole generator L1 - L between the mouths.
std::vector<std::string> calculateTaperedElbow(const Inputs& in)
{
    const Real D = in.real(0);
    const Real d = in.real(1);
    const Real R = in.real(2);
    const int lambda = in.whole(3);
    const Real N = in.real(4);
    const Real n = in.real(5);

    ResultLines out;
    const Real beta = lambda / ((N - 1) * 2);
    out.named("所求β＝", beta);
    const Real h = R * std::tan(rad(beta));
    out.point("所求l1=l", N, h, "＝");

    Real c = 2;
    for (int pass = 0, count = passes(N - 2); pass < count; ++pass) {
        const Real twoH = 2 * h;
        out.point("所求l(", c, twoH);
        c = c + 1;
    }

    const Real hh = ((N - 1) * h) * 2;
    out.named("所求h＝", hh);
    const Real H = (D * hh) / (D - d);
    out.named("所求H＝", H);
    const Real L = std::sqrt((d * d) / 4 + (H - hh) * (H - hh));
    out.named("所求L＝", L);
    const Real L1 = std::sqrt((D * D) / 4 + H * H);
    out.named("所求L1＝", L1);
    const Real gamma = std::atan((hh * 2) / (D - d));
    out.named("所求γ＝", deg(gamma));

    c = 2;
    for (int pass = 0, count = passes(N - 1); pass < count; ++pass) {
        const Real Rc = (H - ((c * 2) - 3) * h) * std::cos(gamma);
        out.point("所求R(", c, Rc);
        c = c + 1;
    }

    // Axis height of joint c on the layout (c counted from 1).
    auto jointHeight = [&](Real joint) -> Real {
        const Real Rn = (H - (((joint + 1) * 2) - 3) * h) * std::cos(gamma);
        return ((joint * 2) - 1) * h + ((1 / sq(std::cos(rad(beta)))) * Rn) * std::cos(gamma);
    };
    c = 1;
    for (int pass = 0, count = passes(N - 1); pass < count; ++pass) {
        const Real hc = jointHeight(c);
        out.point("所求h(", c, hc);
        c = c + 1;
    }

    const Real theta = (D * 180) / L1;
    out.named("所求θ＝", theta);
    const Real S = (L1 * std::sin((theta * PI) / 360)) * 2;
    out.named("所求S＝", S);
    const Real m = (D * PI) / n;
    out.named("所求m＝", m);
    const Real s = 360 / n;

    // The joints are those the h lines list (at least the first one).
    const int joints = passes(N - 1) > 1 ? passes(N - 1) : 1;
    const double whole = L1 - L;  // generator between the two mouths

    // Slant from the large mouth to joint `joint` along generator k.
    auto toJoint = [&](int joint, Real k) -> double {
        const double q = ((D / 2) * std::cos(rad(s * k))) * std::tan(rad(beta));
        const Real hj = jointHeight(Real(joint));
        const double tilt = joint % 2 == 1 ? -q : q;
        return (L1 * (hj + tilt)) / (H + tilt);
    };
    // Ordinate of piece j (1 .. joints) between joint j - 1 and joint j.
    auto piece = [&](int j, Real k) -> Real {
        if (j == 1)
            return toJoint(1, k);
        const Real before = toJoint(j - 1, k);
        return toJoint(j, k) - before;
    };
    // The last piece: from the last joint to the small mouth.
    auto lastPiece = [&](Real k) -> Real {
        const Real before = joints > 1 ? Real(toJoint(joints - 1, k)) : Real(0);
        const Real own = piece(joints, k);
        return whole - (before + own);
    };

    const double points = n / 2 + 1;
    forEachPoint(points, [&](Real k) { out.point("所求f(1,", k, piece(1, k)); });

    const std::string second = "所求f(" + numberText(Real(2)) + ",";
    forEachPoint(points, [&](Real k) {
        const Real p2 = joints >= 2 ? piece(2, k) : lastPiece(k);
        out.point(second, k, p2);
    });

    // The middle pieces 3 .. N - 1, their lines held to one loop's cap.
    const int pointCount = passes(points);
    const int middleCap = pointCount > 0 ? MAX_PASSES / pointCount : MAX_PASSES;
    const int middle = joints - 2 < middleCap ? joints - 2 : middleCap;
    Real label = 3;
    for (int pass = 0, count = passes(middle); pass < count; ++pass) {
        const std::string prefix = "所求f(" + numberText(label) + ",";
        const int j = pass + 3;
        forEachPoint(points, [&](Real k) { out.point(prefix, k, piece(j, k)); });
        label = label + 1;
    }

    const std::string last = "所求f(" + numberText(N) + ",";
    forEachPoint(points, [&](Real k) { out.point(last, k, lastPiece(k)); });
    return out.take();
}

}  // namespace

void registerTeesAndTaperedElbow(PageRegistry& r)
{
    r.define(ShapeId::EqualDiameterTee,
             {{"圆柱管外径"}, {"多少等分"}, InputField("两管角度").wholeNumber(), {"材料厚度"}},
             calculateEqualDiameterTee);
    r.define(ShapeId::EqualDiameterYTee,
             {{"圆柱管外径"}, {"多少等分"}, InputField("两管角度").wholeNumber(), {"材料厚度"}},
             calculateEqualDiameterYTee);
    r.define(ShapeId::ReducingPerpendicularTee,
             {{"大圆柱管外径"}, {"小圆柱管外径"}, InputField("材料厚度").wholeNumber(), {"多少等分"}},
             calculateReducingPerpendicularTee);
    r.define(ShapeId::ReducingObliqueTee,
             {{"大圆柱管外径"}, {"小圆柱管外径"}, InputField("多少等分").wholeNumber(), {"两管角度"},
              right("大管材料厚度"), right("小管材料厚度")},
             calculateReducingObliqueTee);
    r.define(ShapeId::TaperedElbow,
             {{"大圆柱管外径D"}, {"小圆柱管外径d"}, {"弯曲中心线半径R"}, InputField("端口平面夹角λ ").wholeNumber(),
              right("节数N"), right("多少等分n")},
             calculateTaperedElbow);
}

}  // namespace tw
