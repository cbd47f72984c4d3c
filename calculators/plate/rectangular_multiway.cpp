// Rectangular multi-way pipes: group 3 pages 10-14 (three-piece right-angle
// bend whose section turns through 90° with the plate thickness, breeches
// tees with square and with rectangular mouths, right-angle tee of square
// pipes set corner-up, forked tee with rectangular mouths). Straight-line
// formulas: every named length is stored as a 4-byte real and listed as
// "所求的<name>=" + value.
#include <cmath>

#include "calculators/pages.h"
#include "registry.h"

namespace tw {

namespace {

// Height, above the bottom mouths, of the crotch level of a breeches tee
// reckoned on the inside of the plates. The inner plates' outer faces meet at
// the crotch point `apex` above the bottom mouths on the centre line and reach
// the bottom mouths L3/2 either side of it; the inside face of each inner
// plate is parallel to its outer face and starts T further out, at L3/2 + T,
// so it reaches the centre line at apex·(L3/2 + T)/(L3/2).
Real insideCrotchHeight(double apex, Real L3, Real T)
{
    return (apex * (L3 + T * 2)) / L3;
}

// Three-piece right-angle bend whose rectangular section turns through 90°.
// Piece 1 stands under the top mouth (width L1, sides H4 outside and H3
// inside, measured down from the top mouth), piece 3 lies at the bottom
// (height H2, sides L3 below and L2 above, measured from its far end), piece 2
// joins their inclined joints. The corners of piece 2 are taken on the inside
// faces of the plates, one thickness T in from the outside, where each joint
// has moved along by T times its slope: t2 on piece 1's joint, t1 on piece 3's.
std::vector<std::string> calculateThreePieceReorientingBendWithThickness(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);
    const Real L3 = in.real(2);
    const Real L4 = in.real(3);
    const Real H1 = in.real(4);
    const Real H2 = in.real(5);
    const Real H3 = in.real(6);
    const Real H4 = in.real(7);
    const Real T = in.real(8);

    ResultLines out;
    // Piece 3's joint runs from the length L3 at the bottom to L2 at the top
    // over the height H2: slope (L3 - L2)/H2, so one thickness up the joint
    // lies T·(L3 - L2)/H2 further along, as t2 is for piece 1's joint.
    const Real t1 = (T / H2) * (L3 - L2);
    const Real t2 = (T / L1) * (H4 - H3);
    const Real a = H2 - T * 2;
    const Real b = L1 - T * 2;
    const Real c = H4 - t2;
    const Real d = L3 - t1;
    const Real h = std::sqrt(sq(((L4 - L3) - T) + t1) + sq(((H1 - H4) - T) + t2));
    // e and g are the joint lines of pieces 3 and 1 between the inside faces:
    // a high with a run (L3 - L2) - 2·t1, and b wide with a rise (H4 - H3) - 2·t2.
    const Real e = std::sqrt(sq((L3 - L2) - t1 * 2) + a * a);
    const Real g = std::sqrt(sq((H4 - H3) - t2 * 2) + b * b);
    const Real f = std::sqrt(sq(((L4 - L2) - t1) - T) + sq(b - a) / 4 + sq((((H1 - H2) - H4) + t2) + T));
    const Real i = std::sqrt(sq((((L4 - L2) - L1) - t1) + T) + sq(b + a) / 4 + sq((((H1 - H2) - H3) - t2) + T));
    const Real j = std::sqrt(sq((((L4 - L2) - L1) - t1) + T) + sq(b - a) / 4 + sq((((H1 - H2) - H3) - t2) + T));
    out.named("所求的t1=", t1);
    out.named("所求的t2=", t2);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    out.named("所求的h=", h);
    out.named("所求的e=", e);
    out.named("所求的g=", g);
    out.named("所求的f=", f);
    out.named("所求的i=", i);
    out.named("所求的j=", j);
    return out.take();
}

// Breeches tee with square mouths: top mouth L1, two bottom mouths L2 set L3
// apart at their inner edges, whole height H2, crotch H1 below the top mouth.
// The depth tapers evenly from a at the top to b at the bottom; the front and
// back plates are divided at the crotch level A, where the depth is c.
std::vector<std::string> calculateSquareBreechesTee(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);
    const Real L3 = in.real(2);
    const Real H1 = in.real(3);
    const Real H2 = in.real(4);
    const Real T = in.real(5);

    ResultLines out;
    const Real a = L1 - T * 2;
    const Real b = L2 - T * 2;
    const Real A = insideCrotchHeight(H2 - H1, L3, T);
    const Real B = ((H2 - A) * (a - b)) / (H2 * 2);
    const Real d1 = std::sqrt(sq((L3 + L2 * 2) - L1) / 4 + H2 * H2);
    const Real d2 = std::sqrt(sq(L3 + T * 2) / 4 + A * A);
    const Real d3 = std::sqrt(sq(H2 - A) + B * B);
    const Real d4 = std::sqrt(A * A + sq((a - b) - B * 2) / 4);
    const Real c = a - B * 2;
    const Real e = std::sqrt(sq(c - b) / 4 + d2 * d2);
    const Real f = std::sqrt(sq(a - b) / 4 + d1 * d1);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的A=", A);
    out.named("所求的B=", B);
    out.named("所求的d1=", d1);
    out.named("所求的d2=", d2);
    out.named("所求的d3=", d3);
    out.named("所求的d4=", d4);
    out.named("所求的c=", c);
    out.named("所求的e=", e);
    out.named("所求的f=", f);
    return out.take();
}

// Breeches tee with rectangular mouths: as the square one, with the whole
// height H1 and the crotch H2 below the top mouth. The front and back plates
// narrow the depth evenly from a to b over H1, so at the crotch level A, where
// the inner plates meet them, it is a less 2B, the narrowing over H1 - A.
std::vector<std::string> calculateRectangularBreechesTee(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);
    const Real L3 = in.real(2);
    const Real H1 = in.real(3);
    const Real H2 = in.real(4);
    const Real T = in.real(5);

    ResultLines out;
    const Real a = L1 - T * 2;
    const Real b = L2 - T * 2;
    const Real A = insideCrotchHeight(H1 - H2, L3, T);
    const Real B = ((a - b) * (H1 - A)) / (H1 * 2);
    const Real d1 = std::sqrt(sq((L3 + L2 * 2) - L1) / 4 + H1 * H1);
    const Real d2 = std::sqrt((L3 * L3) / 4 + sq(H1 - H2));
    const Real d3 = std::sqrt(sq(H1 - A) + B * B);
    const Real d4 = std::sqrt(A * A + sq((a - b) - B * 2) / 4);
    const Real c = a - B * 2;
    const Real e = std::sqrt(d4 * d4 + sq(L3 / 2 + T));
    const Real f = std::sqrt(sq(a - b) / 4 + d1 * d1);
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的A=", A);
    out.named("所求的B=", B);
    out.named("所求的d1=", d1);
    out.named("所求的d2=", d2);
    out.named("所求的d3=", d3);
    out.named("所求的d4=", d4);
    out.named("所求的c=", c);
    out.named("所求的e=", e);
    out.named("所求的f=", f);
    return out.take();
}

// Right-angle tee of two square pipes of side L, both set corner-up (0.707 is
// √2/2 and 1.225 is √(3/2)). The branch's middle corner lines (front and back)
// come down to the level of the main pipe's side corners, its axis, and have
// the height H; the branch's side corner lines stand on the main pipe's top
// ridge, (√2/2)·L higher, so they are a = H - 0.707·L high. Each branch face
// meets a sloping face of the main pipe along a straight line from the ridge
// to a side corner: the sides c of the diamond opening, which reaches 0.707·L
// either side of the branch's axis, L2 from the end.
std::vector<std::string> calculateSquareRightAngleTee(const Inputs& in)
{
    const Real L = in.real(0);
    const Real L1 = in.real(1);  // main pipe length: drawn on the pattern, no line of its own
    (void)L1;
    const Real L2 = in.real(2);
    const Real H = in.real(3);

    ResultLines out;
    const Real a = H - L * 0.707;
    const Real b = L2 - L * 0.707;
    const Real c = L * 1.225;
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的c=", c);
    return out.take();
}

// Forked tee with rectangular mouths: an upright main pipe (top mouth L1)
// dividing into two branches of slant length L3 at the angle α between them,
// which lean at the angle β in the side view.
std::vector<std::string> calculateRectangularForkedTee(const Inputs& in)
{
    const Real L1 = in.real(0);
    const Real L2 = in.real(1);
    const Real L3 = in.real(2);
    const Real L4 = in.real(3);
    const Real H1 = in.real(4);
    const Real H2 = in.real(5);
    const Real H3 = in.real(6);  // drawn on the pattern, no line of its own
    const Real H4 = in.real(7);  // drawn on the pattern, no line of its own
    (void)H3;
    (void)H4;
    const Real T = in.real(8);
    const Real alpha = in.real(9);
    const Real beta = in.real(10);

    ResultLines out;
    const Real a = L1 - T * 2;
    const Real b = L2 - T * 2;
    const Real a1 = L3 + T * std::tan(rad(alpha / 2));
    const Real b1 = (L3 + (L1 / 2) * std::sin(rad(alpha / 2))) - b / (std::tan(rad(alpha / 2)) * 2);
    const Real c = (L3 + (L1 / 2) * std::sin(rad(alpha / 2))) - L2 / (std::tan(rad(alpha / 2)) * 2);
    const Real d = (L4 + L1 * std::cos(rad(beta))) - T / std::tan(rad(beta));
    const Real b2 = L4 + T / std::tan(rad(beta));
    const Real e = H1 + H2;
    out.named("所求的a=", a);
    out.named("所求的b=", b);
    out.named("所求的a1=", a1);
    out.named("所求的b1=", b1);
    out.named("所求的c=", c);
    out.named("所求的d=", d);
    out.named("所求的b2=", b2);
    out.named("所求的e=", e);
    return out.take();
}

}  // namespace

void registerRectangularMultiWayPipes(PageRegistry& r)
{
    r.define(ShapeId::ThreePieceReorientingBendWithThickness,
             {{"上口边长L1"}, {"下口边长L2"}, {"下口边长L3"}, {"下口边长L4"}, {"高度H1"}, {"高度H2"},
              right("高度H3"), right("高度H4"), right("板厚T")},
             calculateThreePieceReorientingBendWithThickness);
    r.define(ShapeId::SquareBreechesTee,
             {{"上口边长L1"}, {"下口边长L2"}, {"两件距L3"}, {"高度H1"}, {"高度H2"}, right("板厚T")},
             calculateSquareBreechesTee);
    r.define(ShapeId::RectangularBreechesTee,
             {{"上口边长L1"}, {"下口边长L2"}, {"两件距L3"}, {"高度H1"}, {"高度H2"}, right("板厚T")},
             calculateRectangularBreechesTee);
    r.define(ShapeId::SquareRightAngleTee,
             {{"上口边长L"}, {"下口边长L1"}, {"中线长L2"}, {"高度H"}},
             calculateSquareRightAngleTee);
    r.define(ShapeId::RectangularForkedTee,
             {{"上口边长L1"}, {"下口边长L2"}, {"斜长L3"}, {"斜长L4"}, {"高度H1"}, {"高度H2"},
              right("高度H3"), right("高度H4"), right("板厚T"), right("两件角度α"), right("两件角度β")},
             calculateRectangularForkedTee);
}

}  // namespace tw
