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

// Sine and cosine of one angle (double), each held as a 4-byte real.
struct StoredTrig {
    Real sin;
    Real cos;
};

inline StoredTrig storedTrig(double angle) { return {std::sin(angle), std::cos(angle)}; }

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
