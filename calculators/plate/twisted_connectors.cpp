// Twisted and right-angle square connectors, funnel: group 2 pages 10-14
// (transition with the top square turned 45°, the same set off centre,
// right-angle connector with square mouths, oblique funnel with square
// mouths, eccentric right-angle connector). Each page lists the true lengths
// of the lines into which the development is triangulated.
#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// √2 as the platform's square root, as every formula of these pages uses it.
double root2()
{
    return std::sqrt(2.0);
}

// The window's result list moved down by one row spacing, its bottom edge
// kept: room for a fifth input row below the window's usual four.
Rect listBelowFifthRow()
{
    const WindowLayout& w = windowLayout(ShapeGroup::PlateMember);
    const int drop = w.rowTops[1] - w.rowTops[0];
    Rect list = w.resultList;
    list.y += drop;
    list.h -= drop;
    return list;
}

// Top square of side A turned 45° over the bottom square of side L, both on
// one axis. With the centre at the origin the bottom corners lie at
// (±L/2, ±L/2) and the top corners on the axes at A/√2 from the centre, each
// facing the middle of a bottom side.
std::vector<std::string> calculateTwisted45SquareTransition(const Inputs& in)
{
    const Real A = in.real(0);
    const Real L = in.real(1);
    const Real H = in.real(2);

    ResultLines out;
    const Real a = L / 2;
    // The seam runs from the middle (L/2, 0) of a bottom side up to the top
    // corner (A/√2, 0) facing it: across (L − √2·A)/2 and up H.
    const Real b = std::sqrt(sq(L - root2() * A) / 4 + H * H);
    const Real c = std::sqrt((L * L) / 4 + sq(L - root2() * A) / 4 + H * H);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    return out.take();
}

// The same transition with the top square set off by E along both sides of
// the bottom square: its centre at (E, E), its corners at (E ± A/√2, E) and
// (E, E ± A/√2). The member is symmetric about the diagonal through the
// offset; d runs from the near bottom corner (L/2, L/2), b and c from the two
// side corners, and a from the far corner, which lies in the middle of the
// development.
std::vector<std::string> calculateTwisted45EccentricConnector(const Inputs& in)
{
    const Real A = in.real(0);
    const Real L = in.real(1);
    const Real E = in.real(2);
    const Real H = in.real(3);

    ResultLines out;
    // From the far bottom corner (−L/2, −L/2) to the top corner
    // (E − A/√2, E): across ((L + 2E) − √2·A)/2 and (L + 2E)/2, up H; the
    // line to (E, E − A/√2) is its mirror image.
    const Real a = std::sqrt(sq((L + E * 2) - root2() * A) / 4 + sq(L + E * 2) / 4 + H * H);
    const Real b = std::sqrt(sq(E * 2 - L) / 4 + sq((L + E * 2) - root2() * A) / 4 + H * H);
    const Real c = std::sqrt(sq((root2() * A + E * 2) - L) / 4 + sq(L + E * 2) / 4 + H * H);
    const Real d = std::sqrt(sq((root2() * A + E * 2) - L) / 4 + sq(E * 2 - L) / 4 + H * H);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    return out.take();
}

// Horizontal top mouth L × L and an upright side mouth W × W whose plane
// lies A from the far side of the top mouth; the side mouth's upper edge is
// H below the top mouth, its lower edge H + W below.
std::vector<std::string> calculateSquareRightAngleConnector(const Inputs& in)
{
    const Real L = in.real(0);
    const Real W = in.real(1);
    const Real H = in.real(2);
    const Real A = in.real(3);

    ResultLines out;
    // From a far top corner, A from the side mouth's plane and L/2 off the
    // centre line, to the lower end of the side mouth's edge on that side,
    // W/2 off the centre line and H + W lower.
    const Real a = std::sqrt(A * A + sq(L - W) / 4 + sq(H + W));
    const Real b = std::sqrt(A * A + sq(L - W) / 4 + H * H);
    const Real c = std::sqrt(sq(A - L) + sq(L - W) / 4 + H * H);
    const Real d = std::sqrt(sq(A - L) + sq(W) / 4 + H * H);
    const Real e = std::sqrt(sq(A - L) + H * H);
    const Real f = W / 2;
    const Real g = L / 2;
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    out.named("所求的e=", e);
    out.named("所求的f=", f);
    out.named("所求的g=", g);
    return out.take();
}

// Oblique funnel: top mouth L × W, the inclined side of slant length B
// falling through the height H to the square bottom mouth of side A, which
// is set square to B.
std::vector<std::string> calculateSquareObliqueFunnel(const Inputs& in)
{
    const Real L = in.real(0);
    const Real W = in.real(1);
    const Real A = in.real(2);
    const Real H = in.real(3);
    const Real B = in.real(4);

    ResultLines out;
    // B is the hypotenuse of the right triangle with legs H and E.
    const Real E = std::sqrt(B * B - H * H);
    const Real a = std::sqrt(E * E + sq(W - A) / 4 + H * H);
    const Real b = std::sqrt(sq(E - L) + sq(W - A) / 4 + H * H);
    const Real c = std::sqrt(sq(((A * H) / B + E) - L) + sq(W - A) / 4 + sq(H - (A * E) / B));
    const Real d = std::sqrt(sq(((A * H) / B + E) - L) + sq(W + A) / 4 + sq(H - (A * E) / B));
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    out.named("所求的E=", E);
    return out.take();
}

// Eccentric right-angle connector: the upright side mouth W × W sits under
// one corner of the top mouth L × L, flush with two of its sides, its upper
// edge H below the top mouth.
std::vector<std::string> calculateSquareRightAngleEccentricConnector(const Inputs& in)
{
    const Real L = in.real(0);
    const Real W = in.real(1);
    const Real H = in.real(2);

    ResultLines out;
    // The edge a lies in the front plane, which holds the side mouth: from
    // the outer top corner across L − W and down H to the side mouth's near
    // top corner, so the front view shows its true length.
    const Real a = std::sqrt(sq(L - W) + H * H);
    const Real b = H;
    const Real c = std::sqrt(L * L + sq(H + W));
    const Real d = std::sqrt(sq(L - W) + L * L + sq(H + W));
    const Real e = std::sqrt(sq(L - W) + L * L + H * H);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    out.named("所求的e=", e);
    return out.take();
}

}  // namespace

void registerTwistedRightAngleConnectors(PageRegistry& r)
{
    r.define(ShapeId::Twisted45SquareTransition,
             {{"边长A"}, {"下口边长L"}, {"高度H\r\n"}},
             calculateTwisted45SquareTransition);
    r.define(ShapeId::Twisted45EccentricConnector,
             {{"边长A"}, {"下口边长L"}, {"偏心距E"}, {"高度H\r\n"}},
             calculateTwisted45EccentricConnector);
    r.define(ShapeId::SquareRightAngleConnector,
             {{"上口边长L"}, {"下口宽W"}, {"高度H\r\n"}, {"宽度A"}},
             calculateSquareRightAngleConnector);
    // Five rows: the fifth follows the usual four at their spacing, and the
    // list makes room for it.
    r.define(ShapeId::SquareObliqueFunnel,
             {{"上口边长L"}, {"上口宽W"}, {"宽度A"}, {"高度H\r\n"}, {"斜长B\r\n"}},
             calculateSquareObliqueFunnel)
        .resultPlace = listBelowFifthRow();
    r.define(ShapeId::SquareRightAngleEccentricConnector,
             {{"上口边长L"}, {"下口宽W"}, {"高度H\r\n"}},
             calculateSquareRightAngleEccentricConnector);
}

}  // namespace tw
