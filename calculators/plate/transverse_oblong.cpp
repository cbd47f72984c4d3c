// Transverse arched and oblong bends and tees: group 6 pages 5-9 (two-piece
// and three-piece right-angle bends whose arch section lies across the plane
// of the bend, the four-piece right-angle bend and the right-angle tee of
// oblong section, and the oblong breeches tee with parallel mouths).
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// Ordinates of the cut over a quarter of the half circle of radius rho, from
// the end of its diameter (0°) to its crown (90°): the joint plane, tilted by
// the half-angle whose tangent is T, lengthens the piece by rho·cos u·T at the
// division point of angle u. The crown shows 0; a pass whose stored step
// carries it beyond 90° lists nothing.
void appendQuarterOrdinates(ResultLines& out, Real rho, double T, Real N)
{
    const Real s = 180 / N;
    Real z = 90 / s;
    z = z + 1;
    forEachPoint(z, [&](Real k) {
        const double u = s * k;
        if (near(u, 90)) {
            const Real f = 0;
            out.point("所求的f(", k, f, "）＝");
        } else if (lt(u - 90, -TOL)) {
            const Real f = rho * std::cos(rad(u)) * T;
            out.point("所求的f(", k, f, "）＝");
        }
    });
}

// Two-piece bend, the arch lying across the plane of the bend: the diameter
// 2r of the arch (the bottom plate) lies in that plane, so a point of the arch
// at angle u from the throat end of the diameter stands −r·cos u from the
// centre line and its ordinate is L − r·cos u·tan(a/2). The developed girth is
// r, W, E, W, r from the seam in the middle of the bottom plate.
std::vector<std::string> calculateTwoPieceTransverseArchedBend(const Inputs& in)
{
    const Real L = in.real(0);
    const Real r = in.real(1);
    const Real W = in.real(2);  // read, not used: the flat sides stand at ±r
    (void)W;
    const Real a = in.real(3);
    const Real t = in.real(4);
    const Real N = in.real(5);

    ResultLines out;
    const Real E = (r + t / 2) * PI;
    const Real m = E / N;
    // The throat edge of the development, the cut's first ordinate: set out
    // on the outer radius r + t like the rest of the throat half.
    const Real L1 = L - (r + t) * std::tan(rad(a / 2));
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的L1=", L1);

    const Real s = 180 / N;
    Real z = 180 / s;
    z = z + 1;
    forEachPoint(z, [&](Real k) {
        const double u = s * k;
        if (near(u, 90)) {
            const Real f = L;
            out.point("所求的f(", k, f, "）＝");
        } else if (lt(u - 90, -TOL)) {
            // Throat half: the pieces close on the outside of the plate, so
            // the cut is set out on the outer radius r + t.
            const Real f = L - (r + t) * std::cos(rad(s * k)) * std::tan(rad(a / 2));
            out.point("所求的f(", k, f, "）＝");
        } else if (gt(u - 90, TOL) && le(u - 180, TOL)) {
            // Heel half: the pieces meet on the inside of the plate, radius r.
            const Real f = L - r * std::cos(rad(s * k)) * std::tan(rad(a / 2));
            out.point("所求的f(", k, f, "）＝");
        }
    });
    return out.take();
}

// Three pieces turning 90° in the plane of the flat back plate: joints at
// 22.5° (π/8). The back plate lies between the radii R − r and R + r.
std::vector<std::string> calculateThreePieceRightAngleTransverseArchedBend(const Inputs& in)
{
    const Real R = in.real(0);
    const Real r = in.real(1);
    const Real W = in.real(2);  // read, not used
    (void)W;
    const Real N = in.real(3);

    ResultLines out;
    const Real E = r * PI;
    const Real m = E / N;
    const Real L = R * std::tan(PI_8);
    const Real a = (R - r) * std::tan(PI_8);
    const Real b = a * 2;
    // The outer edge of the back plate, at radius R + r: half of the end
    // piece's length there, as a is at the inner radius R − r.
    const Real c = (R + r) * std::tan(PI_8);
    const Real d = c * 2;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求的L=", L);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    appendQuarterOrdinates(out, r, std::tan(PI_8), N);
    return out.take();
}

// Four pieces of oblong section turning 90°: joints at 15° (π/12). The flats
// of width L run along the radius of the bend, so the centres of the half
// circles stand L/2 either side of the centre line and their ordinates are
// offset a = (L/2)·tan 15° from the centre length H.
std::vector<std::string> calculateFourPieceRightAngleOblongBend(const Inputs& in)
{
    const Real R = in.real(0);
    const Real r = in.real(1);
    const Real L = in.real(2);
    const Real N = in.real(3);

    ResultLines out;
    const Real E = r * PI;
    const Real m = E / N;
    const Real H = R * std::tan(PI_12);
    const Real a = L * std::tan(PI_12) * 0.5;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求H=", H);
    out.named("所求a=", a);
    appendQuarterOrdinates(out, r, std::tan(PI_12), N);
    return out.take();
}

// Right-angle tee of oblong section: branch and main of one section meeting
// at right angles cut each other over the half circles in planes at 45°
// (π/4); L2 is the girth of the section.
std::vector<std::string> calculateRightAngleOblongTee(const Inputs& in)
{
    const Real r = in.real(0);
    const Real H = in.real(1);
    const Real L = in.real(2);
    const Real L1 = in.real(3);  // read, not used
    (void)L1;
    const Real N = in.real(4);

    ResultLines out;
    const Real E = r * PI;
    const Real m = E / N;
    const Real H1 = H - L / 2;
    const Real L2 = (r * PI + L) * 2;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求H1=", H1);
    out.named("所求L2=", L2);
    appendQuarterOrdinates(out, r, std::tan(PI_4), N);
    return out.take();
}

// Oblong breeches tee with parallel mouths: each leg II leaves the upright
// main and meets its upright end piece through joints cut at 30° (π/6), so
// it leans 60° from the upright and its centre line moves sideways
// L1 = H2·tan 60° over its height H2; H is its slant length.
std::vector<std::string> calculateParallelMouthOblongBreechesTee(const Inputs& in)
{
    const Real r = in.real(0);
    const Real L = in.real(1);
    const Real H1 = in.real(2);  // read, not used
    (void)H1;
    const Real H2 = in.real(3);
    const Real H3 = in.real(4);  // read, not used
    (void)H3;
    const Real N = in.real(5);

    ResultLines out;
    const Real E = r * PI;
    const Real m = E / N;
    const Real L1 = H2 * std::tan(PI_3);
    const Real H = std::sqrt(sq(L1) + sq(H2));
    const Real a = L * std::tan(PI_6) * 0.5;
    out.named("所求的E=", E);
    out.named("所求的m=", m);
    out.named("所求L1=", L1);
    out.named("所求H=", H);
    out.named("所求a=", a);
    appendQuarterOrdinates(out, r, std::tan(PI_6), N);
    return out.take();
}

}  // namespace

void registerTransverseArchedOblong(PageRegistry& r)
{
    r.define(ShapeId::TwoPieceTransverseArchedBend,
             {{"中心长L\r\n"}, {"拱形半径r"}, {"宽度W"}, {"两管角度a"}, right("材料厚度t"),
              right("拱形半圆周等分数N\r\n")},
             calculateTwoPieceTransverseArchedBend);
    r.define(ShapeId::ThreePieceRightAngleTransverseArchedBend,
             {{"半径R\r\n"}, {"拱形半径r"}, {"宽度W"}, right("拱形半圆周等分数N\r\n")},
             calculateThreePieceRightAngleTransverseArchedBend);
    r.define(ShapeId::FourPieceRightAngleOblongBend,
             {{"半径R\r\n"}, {"拱形半径r"}, {"宽度L"}, right("拱形半圆周等分数N\r\n")},
             calculateFourPieceRightAngleOblongBend);
    r.define(ShapeId::RightAngleOblongTee,
             {{"拱形半径r"}, {"高度H\r\n"}, {"上口宽度L"}, right("下口宽度L1"), right("拱形半圆周等分数N\r\n")},
             calculateRightAngleOblongTee);
    r.define(ShapeId::ParallelMouthOblongBreechesTee,
             {{"半径r"}, {"宽度L"}, {"高度H\r\n1"}, right("高度H2"), right("高度H3"), right("多少等分数N\r\n")},
             calculateParallelMouthOblongBreechesTee);
}

}  // namespace tw
