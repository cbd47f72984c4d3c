// Rounded-corner connectors and arched bends: group 6 pages 0-4 (square
// connector with one conical corner, connector rounded at both mouths, and
// the two-, three- and four-piece bends of arch section).
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// Square connector with one rounded corner. The two back plates stand upright
// (top L + r, bottom L + R, height H); the rounded corner is a quarter of a
// right cone frustum whose axis stands on the common centre of the two corner
// arcs, with the flat parts L of the front plates tangent to it.
std::vector<std::string> calculateSingleRoundedCornerSquareConnector(const Inputs& in)
{
    const Real L = in.real(0);
    const Real H = in.real(1);
    const Real r = in.real(2);
    const Real R = in.real(3);
    const Real t = in.real(4);

    ResultLines out;
    const Real a = L + r;
    const Real b = L + R;
    const Real c = H;
    // At mid-thickness the frustum has plan radii r + t/2 and R + t/2 over the
    // height H, so its generator is sqrt(H² + (R − r)²) long; by similar
    // triangles the apex lies (R + t/2)/(R − r) generators from the bottom arc.
    const Real Rd = std::sqrt(sq(H) + sq(R - r)) * (R + t / 2) / (R - r);
    // The top arc lies on the same generators at (r + t/2)/(R + t/2) of that
    // distance, so R1 = Rd − generator (the inner radius of the sector).
    const Real R1 = Rd * (2 * r + t) / (2 * R + t);
    const Real E = (R + t / 2) * PI / 2;
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的R=", Rd);
    out.named("所求的R1=", R1);
    out.named("所求的E=", E);
    return out.take();
}

// Connector rounded at both mouths, developed by radial lines a0..a2 to the
// bottom mouth and b0..b2 to the top mouth.
std::vector<std::string> calculateRoundedCornerSquareConnector(const Inputs& in)
{
    const Real L = in.real(0);
    const Real H = in.real(1);
    const Real r = in.real(2);
    const Real R1 = in.real(3);

    ResultLines out;
    const Real m = R1 * PI_6;  // the arc of 30° on R1
    out.named("所求的m=", m);
    const Real a0 = std::sqrt(sq(R1) + sq(H));
    out.named("所求的a0=", a0);
    // Line 0 runs in the plane of symmetry: it meets the bottom mouth R1 from
    // the axis and the top mouth at the side's middle, L/2 from the axis, so by
    // similar triangles the part from the apex to the top mouth is a0·(L/2)/R1.
    const Real b0 = a0 * (L / 2) / R1;
    out.named("所求的b0=", b0);
    const Real a1 = std::sqrt(sq(r) + sq(R1) + sq(H));
    out.named("所求的a1=", a1);
    const Real b1 = std::sqrt(sq(L / 2 - r) + sq(L / 2) + sq(b0 / a0 * H));
    out.named("所求的b1=", b1);
    const Real q = std::sqrt(3.0) * R1 + (2 - std::sqrt(3.0)) * r;
    const Real a2 = std::sqrt(sq((R1 + r) / 2) + sq(q) * 0.25 + sq(H));
    out.named("所求的a2=", a2);
    const Real b2 = std::sqrt(sq((L - r) / 2) + sq((L - 2 * r + std::sqrt(3.0) * r) / 2) + sq(b0 / a0 * H));
    out.named("所求的b2=", b2);
    return out.take();
}

// Ordinates of the cut over a quarter of the arch (radius rho): the joint
// plane, tilted by the half-angle whose tangent is T, lengthens the piece by
// rho·cos u·T at the division point of angle u from the crown; at 90° the
// arch meets the flat sides and the ordinate is 0.
void appendArchOrdinates(ResultLines& out, Real rho, double T, Real N)
{
    const Real s = 180 / N;
    Real z = 90 / s;
    z = z + 1;
    forEachPoint(z, [&](Real k) {
        Real f = 0;
        if (!le(std::fabs(s * k - 90), TOL))
            f = rho * std::cos(rad(s * k)) * T;
        out.point("所求的f(", k, f, "）＝");
    });
}

// Lines shared by the right-angle arched bends: the arch at mid-thickness,
// the centre length L of the end piece and the flat sides L1, L2 at the joint.
std::vector<std::string> rightAngleArchedBend(const Inputs& in, double T)
{
    const Real R = in.real(0);
    const Real r = in.real(1);
    const Real H = in.real(2);
    const Real t = in.real(3);
    const Real N = in.real(4);

    ResultLines out;
    const Real E = (r + t / 2) * PI;
    const Real m = E / N;
    const Real L = R * T;
    const Real L1 = L - H * T;
    const Real L2 = L - (H + t) * T;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的L=", L);
    out.named("所求的L1=", L1);
    out.named("所求的L2=", L2);
    appendArchOrdinates(out, r, T, N);
    return out.take();
}

// Two-piece arched bend, the pipes turning through a.
std::vector<std::string> calculateTwoPieceArchedBend(const Inputs& in)
{
    const Real L = in.real(0);
    const Real R = in.real(1);
    const Real H = in.real(2);
    const Real a = in.real(3);
    const Real t = in.real(4);
    const Real N = in.real(5);

    ResultLines out;
    const double T = std::tan(rad(a / 2));
    const Real E = (R + t / 2) * PI;
    const Real m = E / N;
    const Real L1 = L - H * T;
    const Real L2 = L - (H + t) * T;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的L1=", L1);
    out.named("所求的L2=", L2);
    appendArchOrdinates(out, R, T, N);
    return out.take();
}

// Three pieces turning 90°: joints at 22.5° (π/8).
std::vector<std::string> calculateThreePieceRightAngleArchedBend(const Inputs& in)
{
    return rightAngleArchedBend(in, std::tan(PI_8));
}

// Four pieces turning 90°: joints at 15° (π/12).
std::vector<std::string> calculateFourPieceRightAngleArchedBend(const Inputs& in)
{
    return rightAngleArchedBend(in, std::tan(PI_12));
}

}  // namespace

void registerRoundedCornerArchedBends(PageRegistry& r)
{
    r.define(ShapeId::SingleRoundedCornerSquareConnector,
             {{"中心宽L"}, {"高度H\r\n"}, {"上口半径r"}, {"下口半径R "}, right("材料厚度t")},
             calculateSingleRoundedCornerSquareConnector);
    r.define(ShapeId::RoundedCornerSquareConnector,
             {{"上口宽L"}, {"高度H\r\n"}, {"上口圆角r"}, {"下口圆角R1 "}},
             calculateRoundedCornerSquareConnector);
    r.define(ShapeId::TwoPieceArchedBend,
             {{"中心长L\r\n"}, {"半径R"}, {"高度H\r\n"}, {"两管角度a"}, right("材料厚度t"),
              right("拱形半圆周等分数N\r\n")},
             calculateTwoPieceArchedBend);
    r.define(ShapeId::ThreePieceRightAngleArchedBend,
             {{"半径R"}, {"拱形半径r"}, {"高度H\r\n"}, right("材料厚度t"), right("拱形半圆周等分数N\r\n")},
             calculateThreePieceRightAngleArchedBend);
    r.define(ShapeId::FourPieceRightAngleArchedBend,
             {{"半径R"}, {"拱形半径r"}, {"高度H\r\n"}, right("材料厚度t"), right("拱形半圆周等分数N\r\n")},
             calculateFourPieceRightAngleArchedBend);
}

}  // namespace tw
