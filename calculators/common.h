// Small pieces several calculator families share.
#pragma once

#include <cmath>

#include "calculation.h"
#include "numeric.h"

namespace tw {

// Angle of division point i for the step s in degrees, in radians:
// s·i·π/180 evaluated left to right in double.
inline double rowAngle(double s, double i) { return s * i * PI / 180; }

// An angle held in radians, shown in degrees dividing first: (x / π)·180 as
// a double.
inline double shownInDegrees(double x) { return (x / PI) * 180; }

// A division point where the cut curve of a cylinder crosses its base line
// (90 or 270 degrees).
inline bool onBaseLine(double u) { return near(u, 90) || near(u, 270); }

// The division angle u lies in [0, 90) degrees.
inline bool belowRightAngle(double u) { return ge(u, -TOL) && lt(u - 90, -TOL); }
// The division angle u lies within the tolerance of 90 degrees.
inline bool atRightAngle(double u) { return le(std::fabs(u - 90), TOL); }

// Ordinates at the division points k = start, start + 1, ... (a 4-byte real
// counter), one pass per trunc(passCount): "prefix k)=" value(u) stored, for
// u = s·k below 90 degrees, and a stored 0 at 90; a point past 90 (s held as
// a 4-byte real can step over it) gets no line. The step s = 360/n is set
// afresh for every loop.
template <class Value>
void quarterOrdinates(ResultLines& out, const char* prefix, Real n, Real start, double passCount, Value value)
{
    const Real s = 360 / n;
    forEachPointFrom(start, passCount, [&](Real k) {
        const double u = s * k;
        if (belowRightAngle(u)) {
            const Real f = value(u);
            out.point(prefix, k, f);
        } else if (atRightAngle(u)) {
            out.point(prefix, k, Real(0));
        }
    });
}

// The usual quarter loop: k = 0 .. trunc(n/4 + 1) - 1.
template <class Value>
void quarterOrdinates(ResultLines& out, const char* prefix, Real n, Value value)
{
    quarterOrdinates(out, prefix, n, 0, n / 4 + 1, value);
}

// Sine and cosine of one angle (double), each held as a 4-byte real.
struct StoredTrig {
    Real sin;
    Real cos;
};

inline StoredTrig storedTrig(double angle) { return {std::sin(angle), std::cos(angle)}; }

// Chord of the cut of a round pipe of radius R by a plane inclined at β
// between two points of the cut, each given by the cosine and sine of its
// angle round the pipe: the plan chord with its rise R·Δcos·tan β,
// R·√(Δcos²·(1 + tan²β) + Δsin²) = R·√((Δcos / cos β)² + Δsin²).
inline double inclinedCutChord(double R, double cosBeta, double cos0, double sin0, double cos1, double sin1)
{
    return R * std::sqrt(sq((cos1 - cos0) / cosBeta) + sq(sin1 - sin0));
}

// One run of rows "prefix i=value": trunc(count) rows over the caller's
// 4-byte counter i, which carries on from one run to the next. The step
// s = degrees / n is a stored real; the row's angle θ = s·i·π/180 is stored
// before `length` sees it, and the row shows length(θ) stored.
template <class Length>
void angleRows(ResultLines& out, const char* prefix, Real n, double degrees, double count, Real& i, Length length)
{
    const Real s = degrees / n;
    i = forEachPointFrom(i, count, [&](Real k) {
        const Real theta = ((s * k) * PI) / 180;
        const Real value = length(theta);
        out.point(prefix, k, value, "=");
    });
}

}  // namespace tw
