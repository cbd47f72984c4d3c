// Rectangular bends and funnels: group 3 pages 0-4 (two-piece right-angle
// rectangular bend, square funnel, two-piece right-angle square bend set
// corner-up, two-piece oblique funnel with rectangular mouths, two-piece
// square bend of any angle). Straight-line formulas: every named length is
// stored as a 4-byte real and listed as "所求的<name>=" + value.
#include <cmath>

#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// Two-piece right-angle rectangular bend: inside widths of the two plates
// across the strip and the heights of the mitre at the inner side, the outer
// side and the peak.
std::vector<std::string> calculateTwoPieceRightAngleRectangularBend(const Inputs& in)
{
    const Real L = in.real(0);
    const Real W = in.real(1);
    const Real H = in.real(2);
    const Real t = in.real(3);

    ResultLines out;
    const Real a = W - t * 2;
    const Real b = L - t * 2;
    const Real c = H;
    const Real d = H + t;
    const Real e = (H + L) - t;
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    out.named("所求的e=", e);
    return out.take();
}

// Square funnel: true lengths of the slanted edges of the back, side and
// front plates from their offsets in plan and their heights.
std::vector<std::string> calculateSquareFunnel(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);
    const Real W = in.real(2);
    const Real W1 = in.real(3);
    const Real W2 = in.real(4);
    const Real W3 = in.real(5);
    const Real W4 = in.real(6);
    const Real H1 = in.real(7);
    const Real H2 = in.real(8);
    const Real H3 = in.real(9);  // neck height: drawn on the pattern, no line of its own
    (void)H3;

    ResultLines out;
    const Real a = std::sqrt(sq((L2 - L1) / 2) + H2 * H2);
    const Real b = std::sqrt(sq(W2 - W4) + H1 * H1);
    const Real c = std::sqrt(sq(W4 - W / 2) + H2 * H2);
    const Real d = std::sqrt(sq(W1 - W3) + H1 * H1);
    const Real e = std::sqrt(sq(W3 - W / 2) + H2 * H2);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    out.named("所求的e=", e);
    return out.take();
}

// Two-piece right-angle square bend, the section a square turned 45°: the
// side and top/bottom corners lie (√2/2)·L either side of the axis, so on the
// 45° mitre their heights are H ∓ (√2/2)·L, the two side corners H.
std::vector<std::string> calculateTwoPieceRightAngleSquareBend(const Inputs& in)
{
    const Real L = in.real(0);
    const Real H = in.real(1);
    const Real t = in.real(2);

    ResultLines out;
    const Real a = L - t * 2;
    const Real b = H - (std::sqrt(2.0) / 2) * L;
    const Real c = H;
    const Real d = (H + (std::sqrt(2.0) / 2) * L) - t;
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    return out.take();
}

// Two-piece oblique funnel with rectangular mouths: true lengths of the edges
// of the front/back plates and of the two side plates.
std::vector<std::string> calculateTwoPieceRectangularObliqueFunnel(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);
    const Real W1 = in.real(2);
    const Real W2 = in.real(3);
    const Real H1 = in.real(4);
    const Real H2 = in.real(5);
    const Real A = in.real(6);
    const Real B = in.real(7);

    ResultLines out;
    // The left side plate is a symmetric trapezoid, W1 at the top and W2 at
    // the bottom, H1 high: its slanted edge rises H1 while it draws in by
    // (W1 - W2)/2, so a = √(H1² + (W1 - W2)²/4), as c is for the right side
    // plate of height A.
    const Real a = std::sqrt(H1 * H1 + sq(W1 - W2) / 4);
    const Real b = std::sqrt(sq(L1) + sq(W1 - W2) / 4 + H1 * H1);
    const Real c = std::sqrt(A * A + sq(W1 - W2) / 4);
    const Real d = std::sqrt(A * A - L1 * L1) - H1;
    const Real e = H2;
    const Real f = std::sqrt(L2 * L2 + B * B);
    const Real g = B;
    const Real h = L2;
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    out.named("所求的e=", e);
    out.named("所求的f=", f);
    out.named("所求的g=", g);
    out.named("所求的h=", h);
    return out.take();
}

// Two-piece square bend of any angle α between the pieces. The lower piece
// stands upright; the joint plane bisects the bend, so the joint line (true
// length d1) has the horizontal projection L3 = d1·sin(α/2) and its ends lie
// (d1/2)·cos(α/2) above and below the joint centre. The upper piece's axis is
// the upright turned through α - 90°: with s = sin(α - 90°) and
// k = cos(α - 90°) its top mouth centre lies at (H2·k, H2·s) from the joint
// centre and the mouth's ends at ∓(L1/2)·(s, -k) from it.
std::vector<std::string> calculateTwoPieceAnyAngleSquareBend(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);
    const Real L3 = in.real(2);
    const Real W = in.real(3);
    const Real H1 = in.real(4);
    const Real H2 = in.real(5);
    const Real alpha = in.real(6);

    ResultLines out;
    const Real sHalf = std::sin(rad(alpha / 2));
    const Real cHalf = std::cos(rad(alpha / 2));
    const Real s = std::sin(rad(alpha) - HALF_PI);
    // The cosine partner of s: the same angle α - 90°, formed the same way.
    const Real k = std::cos(rad(alpha) - HALF_PI);
    const Real d1 = L3 / sHalf;
    const Real a1 = std::sqrt(sq(H2 * k - (L1 / 2) * s + (d1 / 2) * sHalf) + sq(W - L1) / 4
                              + sq(H2 * s + (L1 / 2) * k - (d1 / 2) * cHalf));
    const Real b1 = std::sqrt(sq(H2 * k + (L1 / 2) * s - (d1 / 2) * sHalf) + sq(W - L1) / 4
                              + sq(H2 * s - (L1 / 2) * k + (d1 / 2) * cHalf));
    const Real c1 = std::sqrt(sq(H2 * k - (L1 / 2) * s - L3 / 2) + sq(W - L1) / 4
                              + sq(H2 * s + (L1 / 2) * k + (d1 / 2) * cHalf));
    const Real a2 = std::sqrt(sq(L2 - L3) / 4 + sq(L2 - W) / 4 + sq(H1 + (d1 / 2) * cHalf));
    const Real b2 = std::sqrt(sq(L2 - L3) / 4 + sq(L2 - W) / 4 + sq(H1 - (d1 / 2) * cHalf));
    const Real c2 = std::sqrt(sq(L2 + L3) / 4 + sq(L2 - W) / 4 + sq(H1 - (d1 / 2) * cHalf));
    // Heights of the side plates (trapezoids W against L1 or L2) from their
    // slanted edges.
    const Real e1 = std::sqrt(b1 * b1 - sq(W - L1) / 4);
    const Real f1 = std::sqrt(b2 * b2 - sq(W - L2) / 4);
    const Real e2 = std::sqrt(a1 * a1 - sq(W - L1) / 4);
    const Real f2 = std::sqrt(a2 * a2 - sq(W - L2) / 4);
    out.named("所求的a1=", a1);
    out.named("所求的b1=", b1);
    out.named("所求的c1=", c1);
    out.named("所求的d1=", d1);
    out.named("所求的a2=", a2);
    out.named("所求的b2=", b2);
    out.named("所求的c2=", c2);
    out.named("所求的e1=", e1);
    out.named("所求的f1=", f1);
    out.named("所求的e2=", e2);
    out.named("所求的f2=", f2);
    return out.take();
}

}  // namespace

void registerRectangularBendsAndFunnels(PageRegistry& r)
{
    r.define(ShapeId::TwoPieceRightAngleRectangularBend,
             {{"上口边长L"}, {"宽度W"}, {"高度H\r\n"}, {"板厚t\r\n"}},
             calculateTwoPieceRightAngleRectangularBend);
    r.define(ShapeId::SquareFunnel,
             {{"下口边长L1"}, {"上口边长L2"}, {"宽度W"}, {"宽度W1"}, {"宽度W2"},
              right("宽度W3"), right("宽度W4"), right("高度H1"), right("高度H2"), right("高度H3")},
             calculateSquareFunnel);
    r.define(ShapeId::TwoPieceRightAngleSquareBend,
             {{"边长L"}, {"高度H\r\n"}, {"板厚t\r\n"}},
             calculateTwoPieceRightAngleSquareBend);
    r.define(ShapeId::TwoPieceRectangularObliqueFunnel,
             {{"上口边长L1"}, {"边长L2"}, {"宽度W1"}, {"宽度W2"}, {"高度H1"},
              right("高度H2"), right("长度A"), right("长度B")},
             calculateTwoPieceRectangularObliqueFunnel);
    r.define(ShapeId::TwoPieceAnyAngleSquareBend,
             {{"上口边长L1"}, {"下口边长L2"}, {"边长L3"}, {"宽度W"}, {"高度H1"},
              right("高度H2"), right("角度α")},
             calculateTwoPieceAnyAngleSquareBend);
}

}  // namespace tw
