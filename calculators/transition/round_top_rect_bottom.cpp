// Round-top rectangle-bottom connectors: group 8 pages 0-4 (round top over a
// square bottom with plate-thickness correction, round top over a rectangle,
// the same set off-centre, rectangular top over a round bottom, oblong top
// over a rectangle). Each piece is developed by triangulation: the round
// mouth is divided into equal parts and the plater gets the true length from
// a corner of the rectangle to every division point of the quarter that faces
// that corner, the arc m between two points and the flat triangle's height.
#include "calculators/pages.h"
#include "calculators/common.h"
#include "registry.h"

namespace tw {

namespace {

// One run of rows "prefix i=value" over a quarter of the round mouth.
// `degrees` is the angle the n parts share (360 for a circle, 180 for a
// semicircular end), so the step is s = degrees / n, a stored real. The run
// writes trunc(q) rows, q = 90 / s + extra stored as a real; the counter i
// is the caller's 4-byte real, raised by 1 (stored) after every row, and the
// angle of a row, θ = s·i·π/180 in radians, is stored before `length` sees it.
template <class Length>
void quarterRows(ResultLines& out, const char* prefix, Real n, double degrees, double extra, Real& i,
                 Length length)
{
    const Real s = degrees / n;
    const Real q = 90 / s + extra;
    angleRows(out, prefix, n, degrees, q, i, length);
}

// Round top (diameter D) over a square bottom (side a), height H, plate
// thickness t: the lengths are taken at the middle of the plate.
std::vector<std::string> calculateRoundTopSquareBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real a = in.real(1);
    const Real H = in.real(2);
    const Real t = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    // β is the angle between the flat triangle on a side of the square and
    // the base: the triangle rises H over the run (a - D)/2 from the side to
    // the circle, so β = π/2 - atan(((a - D)/2) / H). Written so, a vertical
    // side (a = D) gives 90°, a flat piece (H = 0) 0°, and a top wider than
    // the bottom an obtuse angle; the plate's middle layer then lies t/2
    // along the side's normal, sin β across and cos β down.
    const Real beta = HALF_PI - std::atan(((a - D) / 2) / H);
    const Real betaDegrees = (beta * 180) / PI;
    out.named("β＝", betaDegrees);

    const Real d = D - t * std::sin(beta);
    const Real l = a - t * std::sin(beta) * 2;
    const Real m = (d * PI) / n;
    const Real h = std::sqrt(sq(a - D) * 0.25 + sq(H - t * std::cos(beta)));
    const Real h1 = H - t * std::cos(beta) * 0.5;
    out.named("h1＝", h1);
    out.named("d＝", d);
    out.named("l＝", l);
    out.named("上口每段长度m为＝", m);
    out.named("边长h＝", h);

    // Corner (l/2, l/2), point (d/2·cos θ, d/2·sin θ), h1 apart in height.
    // The row at 90° would repeat row 0, so the bound has no + 1.
    Real i = 0;
    quarterRows(out, "所求的f", n, 360, 0, i, [&](Real theta) {
        return Real(0.5 * std::sqrt(sq(l - d * std::cos(theta)) + sq(l - d * std::sin(theta)) + 4 * sq(h1)));
    });
    return out.take();
}

// Round top D centred over a rectangle A by B, height H.
std::vector<std::string> calculateRoundTopRectangleBottom(const Inputs& in)
{
    const Real D = in.real(0);
    const Real A = in.real(1);
    const Real B = in.real(2);
    const Real H = in.real(3);
    const Real n = in.real(4);

    ResultLines out;
    const Real m = (D * PI) / n;
    out.named("所求的m＝", m);
    // Triangle on the long side: run (B - D)/2, rise H.
    const Real h = 0.5 * std::sqrt(sq(B - D) + sq(H) * 4);
    out.named("所求的h＝", h);

    // Corner (A/2, B/2), point (D/2·cos θ, D/2·sin θ).
    Real i = 0;
    quarterRows(out, "所求的f", n, 360, 1, i, [&](Real theta) {
        return Real(0.5 * std::sqrt(sq(A - D * std::cos(theta)) + sq(B - D * std::sin(theta)) + sq(H) * 4));
    });
    return out.take();
}

// Round top D over a rectangle A by B whose corners lie, from the circle's
// centre, e1 and e2 (quarter 0-90°), A - e1 and e2 (90-180°), A - e1 and
// B - e2 (180-270°), e1 and B - e2 (270-360°). Each later run starts on the
// last point of the one before, so every quarter boundary is listed from
// both corners that share it.
std::vector<std::string> calculateRoundTopRectangleBottomEccentric(const Inputs& in)
{
    const Real D = in.real(0);
    const Real A = in.real(1);
    const Real B = in.real(2);
    const Real H = in.real(3);
    const Real n = in.real(4);
    const Real e1 = in.real(5);
    const Real e2 = in.real(6);

    ResultLines out;
    const Real m = (D * PI) / n;
    out.named("所求的m＝", m);

    Real i = 0;
    quarterRows(out, "所求的a", n, 360, 1, i, [&](Real theta) {
        return Real(std::sqrt(sq((D / 2) * std::cos(theta) - e1) + sq(e2 - (D / 2) * std::sin(theta)) + sq(H)));
    });
    i = i - 1;
    quarterRows(out, "所求的b", n, 360, 1, i, [&](Real theta) {
        return Real(std::sqrt(sq((A - e1) - (D / 2) * std::sin(theta - HALF_PI)) +
                              sq((D / 2) * std::cos(theta - HALF_PI) - e2) + sq(H)));
    });
    i = i - 1;
    quarterRows(out, "所求的c", n, 360, 1, i, [&](Real theta) {
        return Real(std::sqrt(sq((A - e1) - (D / 2) * std::cos(theta - PI)) +
                              sq((B - e2) - (D / 2) * std::sin(theta - PI)) + sq(H)));
    });
    i = i - 1;
    quarterRows(out, "所求的d", n, 360, 1, i, [&](Real theta) {
        return Real(std::sqrt(sq((D / 2) * std::sin(theta - THREE_HALF_PI) - e1) +
                              sq((B - e2) - (D / 2) * std::cos(theta - THREE_HALF_PI)) + sq(H)));
    });
    return out.take();
}

// Rectangular top L by W over a round bottom D, height H; the top's short
// sides lie L - e and e from the circle's centre, its long sides W/2 on
// either side. Half the circle serves the two corners on one long side.
std::vector<std::string> calculateRectangleTopRoundBottom(const Inputs& in)
{
    const Real L = in.real(0);
    const Real W = in.real(1);
    const Real D = in.real(2);
    const Real H = in.real(3);
    const Real n = in.real(4);
    const Real e = in.real(5);

    ResultLines out;
    const Real m = (D * PI) / n;
    out.named("所求的m＝", m);
    // Triangle on the short side L - e out: run L - e - D/2, rise H.
    const Real h = std::sqrt(sq(D / 2 + e - L) + H * H);
    out.named("所求的h＝", h);

    Real i = 0;
    quarterRows(out, "所求的a", n, 360, 1, i, [&](Real theta) {
        return Real(std::sqrt(sq((L - e) - (D / 2) * std::cos(theta)) + sq((D / 2) * std::sin(theta) - W / 2) + sq(H)));
    });
    i = i - 1;
    quarterRows(out, "所求的b", n, 360, 1, i, [&](Real theta) {
        return Real(std::sqrt(sq((D / 2) * std::sin(theta - HALF_PI) - e) +
                              sq((D / 2) * std::cos(theta - HALF_PI) - W / 2) + sq(H)));
    });
    return out.take();
}

// Oblong top (straight part L between the centres of its ends of radius R)
// centred over a rectangle A by B, height H; n divides each semicircular end.
std::vector<std::string> calculateOblongTopRectangleBottom(const Inputs& in)
{
    const Real A = in.real(0);
    const Real L = in.real(1);
    const Real B = in.real(2);
    const Real H = in.real(3);
    const Real n = in.real(4);
    const Real R = in.real(5);

    ResultLines out;
    const Real m = (R * PI) / n;
    out.named("所求的m＝", m);
    // Corner (A/2, B/2) to the middle (0, R) of the straight side.
    const Real a = std::sqrt((A * A) / 4 + (B / 2 - R) * (B / 2 - R) + H * H);
    out.named("所求的a＝", a);

    // Corner (A/2, B/2), point (L/2 + R·cos θ, R·sin θ) of the near end.
    Real i = 0;
    quarterRows(out, "所求的f", n, 180, 1, i, [&](Real theta) {
        return Real(std::sqrt(sq((A - L) / 2 - R * std::cos(theta)) + sq(B / 2 - R * std::sin(theta)) + sq(H)));
    });
    return out.take();
}

}  // namespace

void registerRoundTopRectangleBottom(PageRegistry& r)
{
    r.define(ShapeId::RoundTopSquareBottom,
             {{"上口直径"}, {"下口边长"}, {"高度"}, {"材料厚度"}, right("多少等分")},
             calculateRoundTopSquareBottom);
    r.define(ShapeId::RoundTopRectangleBottom,
             {{"上口直径"}, {"下口长"}, {"下口宽"}, {"高度"}, right("多少等分")},
             calculateRoundTopRectangleBottom);
    r.define(ShapeId::RoundTopRectangleBottomEccentric,
             {{"上口直径"}, {"下口长"}, {"下口宽"}, {"高度"},
              right("多少等分"), right("下口长方向偏心值"), right("下口宽方向偏心值")},
             calculateRoundTopRectangleBottomEccentric);
    r.define(ShapeId::RectangleTopRoundBottom,
             {{"上口长"}, {"上口宽"}, {"下口直径"}, {"高度"}, right("多少等分"), right("上口长方向偏心值")},
             calculateRectangleTopRoundBottom);
    r.define(ShapeId::OblongTopRectangleBottom,
             {{"下口长"}, {"上口长"}, {"下口宽"}, {"高度"}, right("多少等分"), right("上口半径")},
             calculateOblongTopRectangleBottom);
}

}  // namespace tw
