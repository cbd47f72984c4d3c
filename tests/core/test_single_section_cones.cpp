// Single-section cones (group 0 pages 3-6): golden lines, the 90°/180° bands
// with the 4-byte step and geometric checks.
//
// The expected lines were worked out apart from this code, by a separate
// calculation that stores each named value as an IEEE single and carries
// every other step in double with the same libm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numeric.h"
#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::SingleSectionPipe};

// The line that starts with `prefix`, or an empty text.
std::string lineStarting(const Lines& lines, const std::string& prefix)
{
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0)
            return l;
    return {};
}

float f32(double v) { return static_cast<float>(v); }

const std::vector<GoldenCase> kGolden = {
    {"frustum with t = 0: θ shows the stored 4-byte θ in degrees, a little above 45", 3, {"400", "200", "100", "0"},
     {
      "所求的θ=45.00000125352528", "所求的D1=400", "所求的d1=200", "所求的L1=141.42136", "所求的L=282.8427",
      "所求的α=254.55844", "所求的S=450.11206"}},
    {"plate thickness 6 moves both mouths to the middle of the plate edge", 3, {"400", "200", "100", "6"},
     {
      "所求的θ=45.00000125352528", "所求的D1=395.75735", "所求的d1=195.75735", "所求的L1=138.42136", "所求的L=279.8427",
      "所求的α=254.55844", "所求的S=445.3379"}},
    {"d > D: θ negative", 3, {"200", "400", "100", "4"},
     {
      "所求的θ=-45.00000125352528", "所求的D1=202.82843", "所求的d1=402.82843", "所求的L1=284.8427", "所求的L=143.42136",
      "所求的α=254.55844", "所求的S=228.2388"}},
    {"ordinary oblique cut, n = 12: seven φ and seven f lines, no special case at 90", 4, {"100", "200", "120", "30", "12"},
     {
      "所求的L=223.6068", "所求的α=160.9969", "所求的S=441.07834", "所求的m弧长=52.35988", "所求的θ=63.434951616388815",
      "所求的e=207.8461", "所求的φ(0)=63.434951616388815", "所求的φ(1)=66.58677655992713",
      "所求的φ(2)=75.96375885659806", "所求的φ(3)=90.00000250705055", "所求的φ(4)=75.96375885659806",
      "所求的φ(5)=66.58677655992713", "所求的φ(6)=63.434951616388815", "所求的f(0)=97.86577", "所求的f(1)=104.34984",
      "所求的f(2)=119.076416", "所求的f(3)=134.16408", "所求的f(4)=145.44566", "所求的f(5)=152.05263",
      "所求的f(6)=154.20007"}},
    {"β = 0: e = H/tan 0 is inf, and every f is L·H/H1", 4, {"100", "200", "150", "0", "12"},
     {
      "所求的L=223.6068", "所求的α=160.9969", "所求的S=441.07834", "所求的m弧长=52.35988", "所求的θ=63.434951616388815",
      "所求的e=inf", "所求的φ(0)=63.434951616388815", "所求的φ(1)=66.58677655992713", "所求的φ(2)=75.96375885659806",
      "所求的φ(3)=90.00000250705055", "所求的φ(4)=75.96375885659806", "所求的φ(5)=66.58677655992713",
      "所求的φ(6)=63.434951616388815", "所求的f(0)=167.7051", "所求的f(1)=167.7051", "所求的f(2)=167.7051",
      "所求的f(3)=167.7051", "所求的f(4)=167.7051", "所求的f(5)=167.7051", "所求的f(6)=167.7051"}},
    {"n = 0: one pass with the angle inf·0, a NaN", 4, {"120", "160", "90", "45", "0"},
     {
      "所求的L=200", "所求的α=216", "所求的S=380.4226", "所求的m弧长=inf", "所求的θ=53.130101781323475", "所求的e=90",
      "所求的φ(0)=nan", "所求的f(0)=nan"}},
    {"negative n: only the named lines", 4, {"120", "160", "90", "45", "-6"},
     {
      "所求的L=200", "所求的α=216", "所求的S=380.4226", "所求的m弧长=-125.663704", "所求的θ=53.130101781323475", "所求的e=90"}},
    {"ordinary elliptic cone, n = 12: x(3) is the fixed text, l indexed from 1", 5, {"300", "200", "250", "12"},
     {
      "所求的x(0)=150", "所求的x(1)=129.90381", "所求的x(2)=75", "所求的x(3)=0", "所求的y(0)=0", "所求的y(1)=50",
      "所求的y(2)=86.60254", "所求的y(3)=100", "所求的f(0)=291.5476", "所求的f(1)=286.1381", "所求的f(2)=275",
      "所求的f(3)=269.25824", "所求的l(1)=53.887447", "所求的l(2)=65.98617", "所求的l(3)=76.18722"}},
    {"A = B: equal generators and the chords of a circle", 5, {"200", "200", "100", "8"},
     {
      "所求的x(0)=100", "所求的x(1)=70.71068", "所求的x(2)=0", "所求的y(0)=0", "所求的y(1)=70.71068", "所求的y(2)=100",
      "所求的f(0)=141.42136", "所求的f(1)=141.42136", "所求的f(2)=141.42136", "所求的l(1)=76.53669", "所求的l(2)=76.53669"}},
    {"n = 0: x(0) takes the fixed text (a NaN lies within the tolerance)", 5, {"300", "200", "250", "0"},
     {
      "所求的x(0)=0", "所求的y(0)=nan", "所求的f(0)=nan"}},
    {"n = 6: 90 is not a division point, so no fixed text; one chord", 5, {"300", "200", "250", "6"},
     {
      "所求的x(0)=150", "所求的x(1)=75", "所求的y(0)=0", "所求的y(1)=86.60254", "所求的f(0)=291.5476", "所求的f(1)=275",
      "所求的l(1)=114.56439"}},
    {"a true cone (apex on the line through the mouth centres, R = 2r): e = f", 6, {"400", "200", "300", "600", "200", "100", "12"},
     {
      "所求的R=200", "所求的r=100", "所求的m=104.71976", "所求的A=100", "所求的X(0)=200", "所求的X(1)=173.20508",
      "所求的X(2)=100", "所求的X(3)=0", "所求的X(4)=-100", "所求的X(5)=-173.20508", "所求的X(6)=-200", "所求的Y(0)=0",
      "所求的Y(1)=100", "所求的Y(2)=173.20508", "所求的Y(3)=200", "所求的Y(4)=173.20508", "所求的Y(5)=100", "所求的Y(6)=0",
      "所求的u(0)=200", "所求的u(1)=186.60254", "所求的u(2)=150", "所求的u(3)=100", "所求的u(4)=50", "所求的u(5)=13.39746",
      "所求的u(6)=0", "所求的V(0)=0", "所求的V(1)=50", "所求的V(2)=86.60254", "所求的V(3)=100", "所求的V(4)=86.60254",
      "所求的V(5)=50", "所求的V(6)=0", "所求的e(0)=300", "所求的e(1)=304.43307", "所求的e(2)=316.22775",
      "所求的e(3)=331.66248", "所求的e(4)=346.41016", "所求的e(5)=356.82", "所求的e(6)=360.5551", "所求的f(0)=300",
      "所求的f(1)=304.43307", "所求的f(2)=316.22775", "所求的f(3)=331.66248", "所求的f(4)=346.41016", "所求的f(5)=356.82",
      "所求的f(6)=360.5551"}},
    {"d = D and L1 = L: U = X, V = Y and every f equals H", 6, {"400", "400", "300", "600", "80", "80", "12"},
     {
      "所求的R=200", "所求的r=200", "所求的m=104.71976", "所求的A=0", "所求的X(0)=200", "所求的X(1)=173.20508", "所求的X(2)=100",
      "所求的X(3)=0", "所求的X(4)=-100", "所求的X(5)=-173.20508", "所求的X(6)=-200", "所求的Y(0)=0", "所求的Y(1)=100",
      "所求的Y(2)=173.20508", "所求的Y(3)=200", "所求的Y(4)=173.20508", "所求的Y(5)=100", "所求的Y(6)=0", "所求的u(0)=200",
      "所求的u(1)=173.20508", "所求的u(2)=100", "所求的u(3)=8.979319e-09", "所求的u(4)=-100", "所求的u(5)=-173.20508",
      "所求的u(6)=-200", "所求的V(0)=0", "所求的V(1)=100", "所求的V(2)=173.20508", "所求的V(3)=200", "所求的V(4)=173.20508",
      "所求的V(5)=100", "所求的V(6)=0", "所求的e(0)=323.1099", "所求的e(1)=329.6774", "所求的e(2)=346.98703",
      "所求的e(3)=369.3237", "所求的e(4)=390.38443", "所求的e(5)=405.1084", "所求的e(6)=410.3657", "所求的f(0)=300",
      "所求的f(1)=300", "所求的f(2)=300", "所求的f(3)=300", "所求的f(4)=300", "所求的f(5)=300", "所求的f(6)=300"}},
    {"n = 0: X, Y and V take the fixed text, the rest are NaN", 6, {"400", "200", "300", "600", "200", "100", "0"},
     {
      "所求的R=200", "所求的r=100", "所求的m=inf", "所求的A=100", "所求的X(0)=0", "所求的Y(0)=0", "所求的u(0)=nan", "所求的V(0)=0",
      "所求的e(0)=nan", "所求的f(0)=nan"}},
    {"negative n: only the named lines", 6, {"400", "200", "300", "600", "200", "100", "-4"},
     {
      "所求的R=200", "所求的r=100", "所求的m=-314.15927", "所求的A=100"}},
};

}  // namespace

TEST(SingleSectionCones, GoldenLines)
{
    expectGolden(run, kGolden);
}

// D = d: 2H/0 is inf, θ is the full-precision π/2 stored as a 4-byte real,
// a little above the literal π/2, so cos θ is slightly negative and the slant
// lengths are huge and negative.
TEST(SingleSectionCones, FrustumWithEqualMouthsDividesByZeroInTheta)
{
    const Lines lines = run(3, {"300", "300", "100", "0"});
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "所求的θ=90.00000250705055");
    EXPECT_EQ(lines[1], "所求的D1=300");
    const float theta = f32(std::atan(INFINITY));
    const float L = f32(300 / (std::cos(double(theta)) * 2));
    EXPECT_LT(L, -3e9f);
    EXPECT_EQ(f32(valueOf(lines[3])), L);  // L1
    EXPECT_EQ(f32(valueOf(lines[4])), L);  // L
}

// The step s = 360/n is a 4-byte real: with n = 28, 7·s lies 2.9e-6 below 90
// and 14·s 5.7e-6 below 180; with n = 52, 13·s lies above 90 and 26·s 4.8e-6
// above 180. Those points miss the 1e-7 test and print their small values.
TEST(SingleSectionCones, FourByteStepMissesTheAxes)
{
    // 150·cos(rad(89.99999714)) and the like, worked by hand.
    const Lines cone28 = run(5, {"300", "200", "250", "28"});
    EXPECT_EQ(cone28.size(), 8u + 8u + 8u + 7u);
    EXPECT_EQ(lineStarting(cone28, "所求的x(7)"), "所求的x(7)=7.4968752e-06");
    EXPECT_EQ(lineStarting(cone28, "所求的y(7)"), "所求的y(7)=100");

    const Lines ob28 = run(6, {"400", "200", "300", "600", "200", "100", "28"});
    EXPECT_EQ(ob28.size(), 4u + 6u * 15u);
    EXPECT_EQ(lineStarting(ob28, "所求的X(7)"), "所求的X(7)=9.995833e-06");
    EXPECT_EQ(lineStarting(ob28, "所求的Y(14)"), "所求的Y(14)=1.9991667e-05");
    EXPECT_EQ(lineStarting(ob28, "所求的V(14)"), "所求的V(14)=9.995833e-06");
    EXPECT_EQ(lineStarting(ob28, "所求的Y(0)"), "所求的Y(0)=0");

    const Lines ob52 = run(6, {"400", "200", "300", "600", "200", "100", "52"});
    EXPECT_EQ(ob52.size(), 4u + 6u * 27u);
    EXPECT_EQ(lineStarting(ob52, "所求的X(13)"), "所求的X(13)=-8.313399e-06");
    EXPECT_EQ(lineStarting(ob52, "所求的Y(26)"), "所求的Y(26)=-1.6626798e-05");
    EXPECT_EQ(lineStarting(ob52, "所求的V(26)"), "所求的V(26)=-8.313399e-06");

    // The oblique cut has no special case: 7·s just below 90 gives an angle
    // just below 90 degrees.
    const Lines cut28 = run(4, {"100", "200", "120", "30", "28"});
    EXPECT_EQ(lineStarting(cut28, "所求的φ(7)"), "所求的φ(7)=89.99999567686137");
}

// Checks from the geometry alone, not from the formulas.
TEST(SingleSectionCones, Geometry)
{
    // Frustum 400/200, height 100: base angle 45°, slant lengths 200√2 and
    // 100√2, sector angle 360·200/(200√2), chord 2L·sin(α/2).
    {
        const Lines l = run(3, {"400", "200", "100", "0"});
        const double L = 200 * std::sqrt(2.0);
        const double alpha = 360 / std::sqrt(2.0);
        EXPECT_NEAR(valueOf(l[0]), 45, 1e-5);
        EXPECT_NEAR(valueOf(l[3]), L / 2, 1e-4);
        EXPECT_NEAR(valueOf(l[4]), L, 1e-4);
        EXPECT_NEAR(valueOf(l[5]), alpha, 1e-4);
        EXPECT_NEAR(valueOf(l[6]), 2 * L * std::sin(alpha / 2 * 3.14159265358979 / 180), 1e-3);
    }
    // Oblique cut: the cut point of each generator lies on the cutting
    // plane z = H - x·tanβ (x along the division angle 0).
    {
        const double R = 100, H1 = 200, H = 120, beta = 30, n = 12;
        const Lines l = run(4, {"100", "200", "120", "30", "12"});
        const double L = std::hypot(R, H1);
        const double tb = std::tan(beta * 3.14159265358979 / 180);
        for (int k = 0; k <= 6; ++k) {
            const double f = valueOf(l, "所求的f(" + std::to_string(k) + ")");
            const double u = 360 / n * k * 3.14159265358979 / 180;
            const double x = R * std::cos(u) * (1 - f / L);
            const double z = H1 * f / L;
            EXPECT_NEAR(z, H - x * tb, 1e-3) << "k = " << k;
        }
        EXPECT_NEAR(valueOf(l, "所求的e="), H / tb, 1e-3);
    }
    // Elliptic cone with equal axes: a right circular cone, every generator
    // sqrt(r² + H²), every chord 2r·sin(s/2).
    {
        const Lines l = run(5, {"200", "200", "100", "8"});
        for (int k = 0; k <= 2; ++k)
            EXPECT_NEAR(valueOf(l, "所求的f(" + std::to_string(k) + ")"), 100 * std::sqrt(2.0), 1e-3);
        for (int k = 1; k <= 2; ++k)
            EXPECT_NEAR(valueOf(l, "所求的l(" + std::to_string(k) + ")"),
                        200 * std::sin(22.5 * 3.14159265358979 / 180), 1e-3);
    }
    // Oblique cone whose apex lies on the line through the mouth centres
    // with R = 2r: the apex halves every generator, so e(k) = f(k).
    {
        const Lines l = run(6, {"400", "200", "300", "600", "200", "100", "12"});
        for (int k = 0; k <= 6; ++k) {
            const std::string i = std::to_string(k);
            EXPECT_NEAR(valueOf(l, "所求的e(" + i + ")"),
                        valueOf(l, "所求的f(" + i + ")"), 1e-3) << "k = " << k;
        }
        // The large-mouth generator at k = 0 runs from (200, 0, 0) to the
        // apex (200, 0, 600): f(0) + e(0) = 600.
        EXPECT_NEAR(valueOf(l, "所求的f(0)") + valueOf(l, "所求的e(0)"), 600, 1e-3);
    }
}

TEST(SingleSectionCones, EmptyHugeAndFullWidthInputs)
{
    // Empty boxes read as 0: n = 0 gives one NaN pass, the named lines stay.
    const Lines frustum = run(3, {});
    ASSERT_EQ(frustum.size(), 7u);
    EXPECT_EQ(frustum[0], "所求的θ=nan");
    // A huge n is capped at 10,000 passes per loop; beyond 2^63 it truncates to
    // 0 passes.
    const Lines huge = run(6, {"400", "200", "300", "600", "200", "100", "1e9"});
    EXPECT_EQ(huge.size(), 4u + 6u * 10000u);
    EXPECT_EQ(run(6, {"400", "200", "300", "600", "200", "100", "1e30"}).size(), 4u);
    // Full-width digits are read as the same number.
    EXPECT_EQ(run(5, {"３００", "２００", "２５０", "１２"}), run(5, {"300", "200", "250", "12"}));
}
