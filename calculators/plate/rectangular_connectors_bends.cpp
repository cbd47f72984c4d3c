// Three- and four-piece rectangular connectors and bends: group 3 pages 5-9
// (three-piece offset connector, three-piece right-angle bend whose section
// turns through 90°, three-piece right-angle connector with rectangular
// mouths, three-piece connector with staggered mouths, four-piece tapering
// right-angle bend). Straight-line formulas: every named length is stored as
// a 4-byte real and listed as "所求的<name>=" + value.
#include <cmath>

#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// Three-piece offset connector of the section L1 by W: upright top and
// bottom pieces joined by an inclined middle piece, developed as one strip
// of the widths c, d, c, d. b is the top piece's height H4 less the fall of
// the inclined joint, (H4 - H1)/L1 per unit of length, over 2t; a is the
// bottom piece's height H6 (standing under H4) plus that same fall.
std::vector<std::string> calculateThreePieceRectangularConnector(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);  // offset: fixes the middle piece, no line of its own
    const Real W = in.real(2);
    const Real t = in.real(3);
    const Real H1 = in.real(4);
    const Real H2 = in.real(5);  // read, not used
    const Real H4 = in.real(6);
    const Real H5 = in.real(7);  // the middle piece's strip is H5 long as given
    const Real H6 = in.real(8);
    (void)L2;
    (void)H2;
    (void)H5;

    ResultLines out;
    // Top and bottom pieces both stand upright, so the two joints bisect
    // equal and opposite turns and are parallel: both lie lower on the H4
    // side, by H4 - H1 across L1. The top piece hangs from its level top, so
    // 2t in from H4 it is shorter by the fall; the bottom piece stands on its
    // level base, so 2t in from H6 it is taller by the same fall.
    const Real a = H6 + ((t * (H4 - H1)) * 2) / L1;
    const Real b = H4 - ((t * (H4 - H1)) * 2) / L1;
    const Real c = L1 - t * 2;
    const Real d = W - t * 2;
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    return out.take();
}

// Three-piece right-angle bend whose rectangular section turns through 90°
// (W1 wide at one end, W2 at the other): true lengths of the lines of the
// front and back plates and of the two side plates.
std::vector<std::string> calculateThreePieceReorientingRectangularBend(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);
    const Real L3 = in.real(2);
    const Real L4 = in.real(3);
    const Real W1 = in.real(4);
    const Real W2 = in.real(5);
    const Real H1 = in.real(6);
    const Real H2 = in.real(7);
    const Real H3 = in.real(8);
    const Real H4 = in.real(9);

    ResultLines out;
    const Real a1 = std::sqrt(sq(((L1 - L2) + L3) + L4) + sq(W2 - W1) / 4 + sq(H1 + H2));
    // b1 runs from the end of c1 to the end of d2 on the front and back
    // plates: L4 along the length, half the width change (W2 - W1)/2 across
    // it and H3 in height, as c1 spans L1 + L4, (W2 - W1)/2 and H2.
    const Real b1 = std::sqrt(sq(L4) + sq(W2 - W1) / 4 + sq(H3));
    const Real c1 = std::sqrt(sq(L1 + L4) + sq(W2 - W1) / 4 + sq(H2));
    const Real d1 = std::sqrt(sq(L2 - L3) + sq(H1));
    const Real a2 = (H3 + H4) - H2;
    const Real c2 = std::sqrt(H4 * H4 + L1 * L1);
    const Real d2 = std::sqrt(sq(L1) + sq(H3 - H2));
    const Real e1 = a2;
    const Real f1 = std::sqrt(sq(a1) - sq(W2 - W1) / 4);
    const Real e2 = H4;
    const Real f2 = std::sqrt(sq(b1) - sq(W2 - W1) / 4);
    out.named("所求的a1=", a1);
    out.named("所求的b1=", b1);
    out.named("所求的c1=", c1);
    out.named("所求的d1=", d1);
    out.named("所求的a2=", a2);
    out.named("所求的d2=", d2);
    out.named("所求的c2=", c2);
    out.named("所求的e1=", e1);
    out.named("所求的f1=", f1);
    out.named("所求的e2=", e2);
    out.named("所求的f2=", f2);
    return out.take();
}

// Three-piece right-angle connector from the top mouth L1 by W1 to a bottom
// part H1 high and L2 long: true lengths of the lines of the left, right,
// back and front plates; lines shared by two plates are listed under both
// names.
std::vector<std::string> calculateThreePieceRightAngleRectangularConnector(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);
    const Real L3 = in.real(2);
    const Real L4 = in.real(3);
    const Real W1 = in.real(4);
    const Real W2 = in.real(5);
    const Real W3 = in.real(6);
    const Real H1 = in.real(7);
    const Real H2 = in.real(8);
    const Real H3 = in.real(9);
    const Real H4 = in.real(10);

    ResultLines out;
    const Real a = (H2 * (((L2 + L3) - L1) - L4)) / (H2 + H3);
    // The edges b2 (rising H3) and b3 (rising H1 + H2) lie on one straight
    // line over the run L3, so the run divides as the rises do:
    // b / H3 = (L3 - b) / (H1 + H2), b = H3·L3 / (H1 + H2 + H3).
    const Real b = (H3 * L3) / ((H1 + H2) + H3);
    const Real a1 = std::sqrt(sq((((L2 + L3) - L1) - L4) - a) + H3 * H3);
    const Real b1 = std::sqrt(sq(a) + sq(H2));
    const Real c1 = std::sqrt(sq(((L2 + L3) - L1) - L4) + sq((W2 + H1) - W3) + sq(H2 + H3));
    const Real d1 = std::sqrt(sq(b1) + sq(W2));
    const Real a2 = a1;
    const Real c2 = d1;
    const Real b2 = std::sqrt(sq(b) + sq(H3));
    const Real d2 = std::sqrt(sq(L3 - b) + sq(W2) + sq(H1 + H2));
    const Real e2 = std::sqrt(sq((L2 - L4) - a) + sq(W2) + sq(H1 + H2));
    const Real f2 = std::sqrt(sq(L2 - L4) + sq(H1));
    const Real g2 = std::sqrt(sq(H1) + sq(L4));
    const Real a3 = b2;
    const Real d3 = d2;
    const Real b3 = std::sqrt(sq(L3 - b) + sq(H1 + H2));
    const Real c3 = std::sqrt(sq(L3) + sq((W2 + H1) - W3) + sq((H1 + H2) + H3));
    const Real a4 = c1;
    const Real d4 = f2;
    const Real e4 = g2;
    const Real c4 = std::sqrt(sq((L2 + L3) - L4) + sq((W2 + H1) - W3) + sq(H2 + H3));
    const Real f4 = std::sqrt(sq(W1 - W3) + sq(H4));
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的a1=", a1);
    out.named("所求的b1=", b1);
    out.named("所求的c1=", c1);
    out.named("所求的d1=", d1);
    out.named("所求的a2=", a2);
    out.named("所求的d2=", d2);
    out.named("所求的c2=", c2);
    out.named("所求的b2=", b2);
    out.named("所求的e2=", e2);
    out.named("所求的f2=", f2);
    out.named("所求的g2=", g2);
    out.named("所求的a3=", a3);
    out.named("所求的b3=", b3);
    out.named("所求的c3=", c3);
    out.named("所求的d3=", d3);
    out.named("所求的a4=", a4);
    out.named("所求的b4=", c3);  // the front plate's b4 is the right plate's c3
    out.named("所求的c4=", c4);
    out.named("所求的d4=", d4);
    out.named("所求的e4=", e4);
    out.named("所求的f4=", f4);
    return out.take();
}

// Three-piece connector with staggered rectangular mouths: the top mouth L1
// by W1, the bottom piece H4 high and L2 long, offset by L3 and L4 along the
// length and by W2 across the width.
std::vector<std::string> calculateThreePieceStaggeredRectangularConnector(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);  // bottom mouth length: drawn on the pattern, no line of its own
    const Real L3 = in.real(2);
    const Real L4 = in.real(3);
    const Real W1 = in.real(4);
    const Real W2 = in.real(5);
    const Real H1 = in.real(6);
    const Real H2 = in.real(7);
    const Real H3 = in.real(8);
    const Real H4 = in.real(9);
    (void)L2;

    ResultLines out;
    // The back plate's right-hand edge leaves the right end of the top mouth
    // and runs L4 along the length while it drops through H1 + H2; it lies
    // in the back plane, so it has no offset across the width.
    const Real a1 = std::sqrt(sq(L4) + sq(H1 + H2));
    const Real b1 = std::sqrt(sq(H2) + sq(L1 - L4));
    const Real c1 = std::sqrt(sq((L3 + L4) - L1) + sq(W1 + W2) + sq(H2 + H3));
    const Real d1 = std::sqrt(sq(L3) + sq(W1 + W2) + sq(H4 + H3));
    const Real e1 = std::sqrt(sq(L3) + sq(W1 + W2) + sq(H3));
    const Real a2 = std::sqrt(sq(L3) + sq(H4 + H3));
    const Real b2 = std::sqrt(sq((L3 + L4) - L1) + sq(W1 + W2) + sq((H2 + H3) + H4));
    const Real a3 = std::sqrt(sq((L3 + L4) - L1) + sq(H2 + H3));
    out.named("所求的a1=", a1);
    out.named("所求的b1=", b1);
    out.named("所求的c1=", c1);
    out.named("所求的d1=", d1);
    out.named("所求的e1=", e1);
    out.named("所求的a2=", a2);
    out.named("所求的b2=", b2);
    out.named("所求的a3=", a3);
    return out.take();
}

// Four-piece right-angle bend, cut at 15°, 30°, 30° and 15° about the radius
// R, whose square section tapers from H by H to L by L: half sides of the
// intermediate sections, the inner lengths c and the outer lengths d along
// the taper (built crosswise so that their running sums close to D), and the
// true lengths of the lines of the inner, outer and front/back plates.
std::vector<std::string> calculateFourPieceTaperedRightAngleBend(const Inputs& in)
{
    const Real L = in.real(0);
    const Real H = in.real(1);
    const Real R = in.real(2);
    const Real t = in.real(3);

    ResultLines out;
    const Real a1 = H - t * 2;
    const Real a2 = L - t * 2;
    const Real a = ((a2 - a1) * 0.5) / 6;
    const Real b1 = a1 / 2 + a;
    const Real b2 = a1 / 2 + a * 3;
    const Real b3 = a1 / 2 + a * 5;
    const Real B = R * std::tan(PI_12);
    // The straightened bend is a frustum 6B long whose side runs across by
    // (a2 - a1)/2: α is that side's angle to the end face, a right angle
    // without taper and obtuse where the section narrows towards a2.
    const Real alpha = std::atan2(B * 12, a2 - a1);
    const Real D = std::sqrt(sq(a2 - a1) / 4 + (B * B) * 36);
    const Real c4 = ((R - a2 / 2) * std::sin(PI_12)) / std::sin(alpha - PI_12);
    const Real d4 = ((R + a2 / 2) * std::sin(PI_12)) / std::sin(ELEVEN_PI_12 - alpha);
    const Real c3 = (((R * 3 - a2 / 2) * std::sin(PI_12)) / std::sin(alpha - PI_12)) - d4;
    const Real d3 = (((R * 3 + a2 / 2) * std::sin(PI_12)) / std::sin(ELEVEN_PI_12 - alpha)) - c4;
    const Real c2 = (((R * 5 - a2 / 2) * std::sin(PI_12)) / std::sin(alpha - PI_12)) - (d3 + c4);
    const Real d2 = (((R * 5 + a2 / 2) * std::sin(PI_12)) / std::sin(ELEVEN_PI_12 - alpha)) - (c3 + d4);
    const Real c1 = D - ((d2 + c3) + d4);
    const Real d1 = D - ((c2 + d3) + c4);
    const Real e1 = std::sqrt(sq(b1 * 2 - a1) / 4 + sq(c1));
    const Real e2 = std::sqrt(sq(b2 - b1) + sq(c2));
    const Real e3 = std::sqrt(sq(b3 - b2) + sq(c3));
    const Real e4 = std::sqrt(sq(a2 - b3 * 2) / 4 + sq(c4));
    const Real f1 = std::sqrt(sq(b1 * 2 - a1) / 4 + sq(d1));
    const Real f2 = std::sqrt(sq(b2 - b1) + sq(d2));
    const Real f3 = std::sqrt(sq(b3 - b2) + sq(d3));
    const Real f4 = std::sqrt(sq(a2 - b3 * 2) / 4 + sq(d4));
    const Real g4 = std::sqrt(sq(a2 - a) + a * a + sq(c4 * std::sin(alpha)));
    const Real g3 = std::sqrt(sq(a2 - a * 4) + (a * a) * 4 + sq(((c3 + d4) - c4) * std::sin(alpha)));
    const Real g2 = std::sqrt(sq(a2 - a * 8) + (a * a) * 4
                              + sq(((((c2 + d3) - c3) - d4) + c4) * std::sin(alpha)));
    const Real g1 = std::sqrt(sq(a1 + a) + a * a + sq(d1 * std::sin(alpha)));
    const Real h1 = b1 * 2;
    const Real h2 = b2 * 2;
    const Real h3 = b3 * 2;
    out.named("所求的a1=", a1);
    out.named("所求的a2=", a2);
    out.named("所求的a=", a);
    out.named("所求的b1=", b1);
    out.named("所求的b2=", b2);
    out.named("所求的b3=", b3);
    out.named("所求的角度B=", B);  // a length, R·tan 15°, though its line reads 角度
    out.named("所求的角度α=", (alpha * 180) / PI);
    out.named("所求的D=", D);
    out.named("所求的c4=", c4);
    out.named("所求的d4=", d4);
    out.named("所求的c3=", c3);
    out.named("所求的d3=", d3);
    out.named("所求的c2=", c2);
    out.named("所求的d2=", d2);
    out.named("所求的c1=", c1);
    out.named("所求的d1=", d1);
    out.named("所求的e1=", e1);
    out.named("所求的e2=", e2);
    out.named("所求的e3=", e3);
    out.named("所求的e4=", e4);
    out.named("所求的f1=", f1);
    out.named("所求的f2=", f2);
    out.named("所求的f3=", f3);
    out.named("所求的f4=", f4);
    out.named("所求的g4=", g4);
    out.named("所求的g3=", g3);
    out.named("所求的g2=", g2);
    out.named("所求的g1=", g1);
    out.named("所求的h1=", h1);
    out.named("所求的h2=", h2);
    out.named("所求的h3=", h3);
    return out.take();
}

}  // namespace

void registerThreeFourPieceRectangularConnectors(PageRegistry& r)
{
    r.define(ShapeId::ThreePieceRectangularConnector,
             {{"边长L1"}, {"边长L2"}, {"宽度W"}, {"板厚t"}, {"高度H1"},
              right("高度H2"), right("高度H4"), right("高度H5"), right("高度H6")},
             calculateThreePieceRectangularConnector);
    r.define(ShapeId::ThreePieceReorientingRectangularBend,
             {{"边长L1"}, {"边长L2"}, {"边长L3"}, {"边长L4"}, {"宽度W1"},
              right("宽度W2"), right("高度H1"), right("高度H2"), right("高度H3"), right("高度H4")},
             calculateThreePieceReorientingRectangularBend);
    // Six rows in the left column: the sixth (top 178) lies below the usual
    // five, clear of the calculate button (x 184) and of the list (y 216).
    r.define(ShapeId::ThreePieceRightAngleRectangularConnector,
             {{"上口边长L1"}, {"边长L2"}, {"边长L3"}, {"边长L4"}, {"宽度W1"}, {"宽度W2"},
              right("宽度W3"), right("高度H1"), right("高度H2"), right("高度H3"), right("高度H4")},
             calculateThreePieceRightAngleRectangularConnector);
    r.define(ShapeId::ThreePieceStaggeredRectangularConnector,
             {{"长度L1"}, {"长度L2"}, {"长度L3"}, {"长度L4"}, {"宽度W1"}, {"宽度W2"},
              right("高度H1"), right("高度H2"), right("高度H3"), right("高度H4")},
             calculateThreePieceStaggeredRectangularConnector);
    r.define(ShapeId::FourPieceTaperedRightAngleBend,
             {{"长度L"}, {"高度H\r\n"}, {"半径R"}, {"板厚t\r\n"}},
             calculateFourPieceTaperedRightAngleBend);
}

}  // namespace tw
