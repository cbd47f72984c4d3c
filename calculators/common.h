// Small pieces several calculator families share.
#pragma once

#include <cmath>

#include "numeric.h"

namespace tw {

// Angle of division point i for the step s in degrees, in radians:
// s·i·π/180 evaluated left to right in double.
inline double rowAngle(double s, double i) { return s * i * PI / 180; }

// Sine and cosine of one angle (double), each held as a 4-byte real.
struct StoredTrig {
    Real sin;
    Real cos;
};

inline StoredTrig storedTrig(double angle) { return {std::sin(angle), std::cos(angle)}; }

}  // namespace tw
