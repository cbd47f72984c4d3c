// Golden lines of the oblique and side round-to-rectangle connector pages
// (group 8, pages 5-8). The expected values were worked out separately from
// the formulas, with 4-byte storage emulated at every stored result, the
// step s, the bound q, the row angle and the row counter; several cases have
// answers that follow from the geometry alone (noted in their titles).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

// The shape group for the golden cases below; the later tests ask the registry for it as group 8.
const WindowPages run{ShapeGroup::RoundToRectangle};

// Page 5 traced through its first case: L2 = L + Hs·A/Hl = 300 + 600·1000/200 = 3300, e = √(L2² +
// (B/2)²) = 3309.456, sin θ1 = 250/e, sin θ2 = 200/e, and θ = θ1 - θ2 = 0.8677 degrees. The rows
// come from the step 360/n = 30 and q = 90/30 + 1 = 4: four a rows, then trunc(q - 1) = 3 b rows
// with the counter running on. With n = 0 the step is infinite and q = 1, which leaves one a row
// at the angle 0·inf = nan.
const std::vector<GoldenCase> kCases = {
    // Round top over an inclined rectangular bottom (D, A, L, B | n, Hl, Hs).
    {"ordinary member, n = 12: rows a0-a3 (0-90 degrees), b4-b6 (120-180)", 5,
     {"400", "1000", "300", "500", "12", "200", "600"},
     {"所求的m＝104.71976", "所求的L2＝3300", "所求的e＝3309.456", "所求的θ1＝4.332314285468867",
      "所求的θ2＝3.464660841025362", "所求的θ＝0.8676534444435053", "所求的αi＝90.86765", "所求的s＝3.0286818",
      "所求的h＝608.27625", "所求的a0=657.64734", "所求的a1=631.3295", "所求的a2=637.1008", "所求的a3=672.6812",
      "所求的b4=1002.9444", "所求的b5=969.5426", "所求的b6=975.96106", "所求的as=674.039", "所求的bs=1062.2013"}},
    {"n = 16: rows a0-a4 and b5-b8", 5,
     {"400", "1000", "300", "500", "16", "200", "600"},
     {"所求的m＝78.53982", "所求的L2＝3300", "所求的e＝3309.456", "所求的θ1＝4.332314285468867",
      "所求的θ2＝3.464660841025362", "所求的θ＝0.8676534444435053", "所求的αi＝90.86765", "所求的s＝3.0286818",
      "所求的h＝608.27625", "所求的a0=657.64734", "所求的a1=635.1111", "所求的a2=630.029", "所求的a3=643.576",
      "所求的a4=672.6812", "所求的b5=1016.34674", "所求的b6=981.73285", "所求的b7=967.23596", "所求的b8=975.96106",
      "所求的as=674.039", "所求的bs=1062.2013"}},
    {"side AB pierces the top's plane at L2 = 300 + 100·500/500 = 400, e = 500, sin θ1 = 3/5; "
     "a0 = a2 = √(160² + 300² + 100²)",
     5, {"280", "500", "300", "600", "8", "500", "100"},
     {"所求的m＝109.95574", "所求的L2＝400", "所求的e＝500", "所求的θ1＝36.86989731063249",
      "所求的θ2＝16.26020447069098", "所求的θ＝20.609692839941513", "所求的αi＝110.609695", "所求的s＝50.35898",
      "所求的h＝188.67963", "所求的a0=354.4009", "所求的a1=301.34045", "所求的a2=354.4009", "所求的b3=640.7847",
      "所求的b4=673.49835", "所求的as=400.6794", "所求的bs=641.2987"}},
    {"B = D: θ1 = θ2, θ = 0, s = 0, αi = 90, as = a3", 5,
     {"500", "1000", "300", "500", "12", "200", "600"},
     {"所求的m＝130.89969", "所求的L2＝3300", "所求的e＝3309.456", "所求的θ1＝4.332314285468867",
      "所求的θ2＝4.332314285468867", "所求的θ＝0", "所求的αi＝90", "所求的s＝0", "所求的h＝602.0797",
      "所求的a0=651.9202", "所求的a1=618.5436", "所求的a2=625.8968", "所求的a3=670.8204", "所求的b4=985.7722",
      "所求的b5=943.0753", "所求的b6=951.3149", "所求的as=670.8204", "所求的bs=1063.0145"}},
    {"Hl = 0: a level bottom never meets the top's plane, L2 = e = inf, the triangle touches at 90", 5,
     {"400", "1000", "300", "500", "12", "0", "600"},
     {"所求的m＝104.71976", "所求的L2＝inf", "所求的e＝inf", "所求的θ1＝0", "所求的θ2＝0", "所求的θ＝0",
      "所求的αi＝90", "所求的s＝0", "所求的h＝608.27625", "所求的a0=657.64734", "所求的a1=631.3295",
      "所求的a2=637.1008", "所求的a3=672.6812", "所求的b4=851.99615", "所求的b5=812.41174", "所求的b6=820.061",
      "所求的as=672.6812", "所求的bs=923.30927"}},
    {"n = 0: m infinite, one a row at the NaN angle, no b rows, the touching point still listed", 5,
     {"400", "1000", "300", "500", "0", "200", "600"},
     {"所求的m＝inf", "所求的L2＝3300", "所求的e＝3309.456", "所求的θ1＝4.332314285468867",
      "所求的θ2＝3.464660841025362", "所求的θ＝0.8676534444435053", "所求的αi＝90.86765", "所求的s＝3.0286818",
      "所求的h＝608.27625", "所求的a0=nan", "所求的as=674.039", "所求的bs=1062.2013"}},
    {"negative n: negative m, no rows", 5,
     {"400", "1000", "300", "500", "-8", "200", "600"},
     {"所求的m＝-157.07964", "所求的L2＝3300", "所求的e＝3309.456", "所求的θ1＝4.332314285468867",
      "所求的θ2＝3.464660841025362", "所求的θ＝0.8676534444435053", "所求的αi＝90.86765", "所求的s＝3.0286818",
      "所求的h＝608.27625", "所求的as=674.039", "所求的bs=1062.2013"}},

    // Round top over a rectangle in a side plane (D, L, B | Hb, Ht, n).
    {"ordinary member, n = 12: a0-a3 then b3-b6, the 90-degree point from both corners; "
     "a0 = √(400² + 250² + 400²), b6 = √(800² + 250² + 700²)",
     6, {"400", "600", "500", "300", "400", "12"},
     {"所求的m＝104.71976", "所求的h＝565.6854", "所求的a0=618.4658", "所求的a1=603.8658", "所求的a2=644.9011",
      "所求的a3=722.8416", "所求的b3=923.30927", "所求的b4=992.9237", "所求的b5=1053.7296", "所求的b6=1092.0165"}},
    {"n = 16: a0-a4 then b4-b8", 6,
     {"400", "600", "500", "300", "400", "16"},
     {"所求的m＝78.53982", "所求的h＝565.6854", "所求的a0=618.4658", "所求的a1=602.0802", "所求的a2=618.1292",
      "所求的a3=662.0181", "所求的a4=722.8416", "所求的b4=923.30927", "所求的b5=975.6824", "所求的b6=1025.4243",
      "所求的b7=1065.8156", "所求的b8=1092.0165"}},
    {"n = 0: one NaN row in each loop, the counter lowered back to 0", 6,
     {"400", "600", "500", "300", "400", "0"},
     {"所求的m＝inf", "所求的h＝565.6854", "所求的a0=nan", "所求的b0=nan"}},
    {"negative n: no rows", 6,
     {"400", "600", "500", "300", "400", "-4"},
     {"所求的m＝-314.15927", "所求的h＝565.6854"}},

    // Inclined rectangular top over a round side mouth (D, W, L, L1 | L2, H, n).
    {"ordinary member: L1 - L2 = 400 under an edge of 500 gives H2 = 300, H1 = 300·300/400 = 225", 7,
     {"400", "600", "500", "700", "300", "800", "12"},
     {"所求的m＝104.71976", "所求的H1＝225", "所求的e＝1068.0005", "所求的θ1＝16.31385219152838",
      "所求的θ2＝10.79326385602222", "所求的θ＝5.52058833550616", "所求的αi＝95.52059", "所求的s＝19.270489",
      "所求的h＝670.8204", "所求的H2＝300", "所求的a0=734.8469", "所求的a1=723.0988", "所求的a2=772.0602",
      "所求的a3=860.23254", "所求的b4=930.63257", "所求的b5=991.56696", "所求的b6=1034.4081",
      "所求的as=878.2606", "所求的bs=877.3809"}},
    {"L1 - L2 = L, a level top edge: H2 = 0 and H1 = 0, the b rows use the height H", 7,
     {"400", "600", "400", "700", "300", "800", "12"},
     {"所求的m＝104.71976", "所求的H1＝0", "所求的e＝854.4004", "所求的θ1＝20.556045119104112",
      "所求的θ2＝13.537533119321521", "所求的θ＝7.018511999782592", "所求的αi＝97.01851", "所求的s＝24.49923",
      "所求的h＝670.8204", "所求的H2＝0", "所求的a0=734.8469", "所求的a1=723.0988", "所求的a2=772.0602",
      "所求的a3=860.23254", "所求的b4=1147.204", "所求的b5=1215.3716", "所求的b6=1256.9805",
      "所求的as=883.1761", "所求的bs=1086.2781"}},
    {"W = D: θ = 0, s = 0, αi = 90, as = a3", 7,
     {"600", "600", "500", "700", "300", "800", "12"},
     {"所求的m＝157.07964", "所求的H1＝225", "所求的e＝1068.0005", "所求的θ1＝16.31385219152838",
      "所求的θ2＝16.31385219152838", "所求的θ＝0", "所求的αi＝90", "所求的s＝0", "所求的h＝583.0952",
      "所求的H2＝300", "所求的a0=655.74384", "所求的a1=635.85205", "所求的a2=717.01843", "所求的a3=854.4004",
      "所求的b4=956.0939", "所求的b5=1043.9385", "所求的b6=1104.5361", "所求的as=854.4004",
      "所求的bs=860.23254"}},
    {"L1 = L2: the top's edge runs parallel to the mouth's plane, H1 = e = inf, θ = 0", 7,
     {"400", "600", "500", "700", "700", "800", "12"},
     {"所求的m＝104.71976", "所求的H1＝inf", "所求的e＝inf", "所求的θ1＝0", "所求的θ2＝0", "所求的θ＝0",
      "所求的αi＝90", "所求的s＝0", "所求的h＝921.95447", "所求的H2＝500", "所求的a0=969.53595",
      "所求的a1=960.66223", "所求的a2=998.03656", "所求的a3=1067.7079", "所求的b4=816.1354", "所求的b5=868.2874",
      "所求的b6=911.04333", "所求的as=1067.7079", "所求的bs=768.11456"}},
    {"n = 0: one NaN row, no b rows", 7,
     {"400", "600", "500", "700", "300", "800", "0"},
     {"所求的m＝inf", "所求的H1＝225", "所求的e＝1068.0005", "所求的θ1＝16.31385219152838",
      "所求的θ2＝10.79326385602222", "所求的θ＝5.52058833550616", "所求的αi＝95.52059", "所求的s＝19.270489",
      "所求的h＝670.8204", "所求的H2＝300", "所求的a0=nan", "所求的as=878.2606", "所求的bs=877.3809"}},

    // Inclined round top over a square bottom (D, L, H, β | n).
    {"ordinary member, β = 60: H/sin β = 400√3 and L/2 = 400 give e = 800, θ1 = 30 degrees; "
     "the s line shows the stored D·θ·π/360 times 180/π",
     8, {"400", "800", "600", "60", "12"},
     {"所求的L1＝346.41016", "所求的m＝104.71976", "所求的e＝800", "所求的θ1＝30.000000835683515",
      "所求的θ2＝14.477511436888358", "所求的θ＝15.522489398795157", "所求的s＝54.183709687246825",
      "所求的h＝521.6837", "所求的a0=657.38416", "所求的a1=625.07434", "所求的a2=661.4476", "所求的a3=748.3315",
      "所求的b4=803.3424", "所求的b5=866.4398", "所求的b6=920.7856", "所求的as=801.7907", "所求的bs=774.6287"}},
    {"β = 90: L1 nearly 0 (cos of the literal π/2), as and bs coincide", 8,
     {"400", "800", "600", "90", "12"},
     {"所求的L1＝2.6937956e-08", "所求的m＝104.71976", "所求的e＝721.1102", "所求的θ1＝33.69006859149632",
      "所求的θ2＝16.10211461970464", "所求的θ＝17.58795397179168", "所求的s＝61.393537847007885",
      "所求的h＝565.6854", "所求的a0=692.8203", "所求的a1=657.38416", "所求的a2=679.2908", "所求的a3=748.3315",
      "所求的b4=837.51776", "所求的b5=920.7856", "所求的b6=979.7959", "所求的as=800", "所求的bs=800"}},
    {"β = 0: a level top, L1 = e = inf, θ = 0, the rows symmetric about 45 degrees", 8,
     {"400", "800", "600", "0", "12"},
     {"所求的L1＝inf", "所求的m＝104.71976", "所求的e＝inf", "所求的θ1＝0", "所求的θ2＝0", "所求的θ＝0",
      "所求的s＝0", "所求的h＝632.4555", "所求的a0=748.3315", "所求的a1=708.1214", "所求的a2=708.1214",
      "所求的a3=748.3315", "所求的b4=708.1214", "所求的b5=708.1214", "所求的b6=748.3315", "所求的as=748.3315",
      "所求的bs=748.3315"}},
    {"L = D: θ = 0, s = 0, as = bs = a2 (the 90-degree point, n = 8)", 8,
     {"800", "800", "600", "60", "8"},
     {"所求的L1＝346.41016", "所求的m＝314.15927", "所求的e＝800", "所求的θ1＝30.000000835683515",
      "所求的θ2＝30.000000835683515", "所求的θ＝0", "所求的s＝0", "所求的h＝322.9672", "所求的a0=514.10876",
      "所求的a1=454.5877", "所求的a2=721.1103", "所求的b3=891.36273", "所求的b4=1046.7532", "所求的as=721.1103",
      "所求的bs=721.1103"}},
    {"n = 16, β = 45: rows a0-a4 and b5-b8", 8,
     {"300", "600", "400", "45", "16"},
     {"所求的L1＝400", "所求的m＝58.90486", "所求的e＝640.31244", "所求的θ1＝27.938352630885845",
      "所求的θ2＝13.548043926680824", "所求的θ＝14.39030870420502", "所求的s＝37.67373885897968",
      "所求的h＝352.1471", "所求的a0=462.60953", "所求的a1=436.88602", "所求的a2=440.2958", "所求的a3=471.72583",
      "所求的a4=522.0153", "所求的b5=536.16113", "所求的b6=560.2324", "所求的b7=589.6244", "所求的b8=619.44586",
      "所求的as=558.7736", "所求的bs=529.7129"}},
    {"n = 0: one NaN row, no b rows", 8,
     {"400", "800", "600", "60", "0"},
     {"所求的L1＝346.41016", "所求的m＝inf", "所求的e＝800", "所求的θ1＝30.000000835683515",
      "所求的θ2＝14.477511436888358", "所求的θ＝15.522489398795157", "所求的s＝54.183709687246825",
      "所求的h＝521.6837", "所求的a0=nan", "所求的as=801.7907", "所求的bs=774.6287"}},
};

// A point or a direction in space, used to rebuild the geometry apart from the page formulas.
struct Vec {
    double x, y, z;
};

Vec minus(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

// Triple product of A - T, B - T and the tangent at T, over their lengths:
// 0 when the plane through A, B and T touches the round mouth at T.
double tangencyError(Vec A, Vec B, Vec T, Vec tangent)
{
    // Both edges start at T, so u and v span the plane through A, B and T.
    const Vec u = minus(A, T);
    const Vec v = minus(B, T);
    // The determinant is u · (v × tangent), the volume spanned by the three directions. It
    // vanishes when the tangent lies in the plane of u and v.
    const double det = u.x * (v.y * tangent.z - v.z * tangent.y) - u.y * (v.x * tangent.z - v.z * tangent.x) +
                       u.z * (v.x * tangent.y - v.y * tangent.x);
    // Dividing by the lengths removes the scale and keeps the result between -1 and 1, so one pair
    // of bounds suits every member. T must not coincide with A or B, as a length would then be 0.
    // Swapping A and B flips the sign, which is why callers take the absolute value.
    return det / (length(u) * length(v) * length(tangent));
}

}  // namespace

TEST(ObliqueSideRoundToRectangle, GoldenLines)
{
    expectGolden(run, kCases);
}

TEST(ObliqueSideRoundToRectangle, FlatTriangleOnSideABTouchesTheRoundMouth)
{
    // The touching angle θ + 90 degrees that each page prints must make the
    // plane through A, B and that point tangent to the round mouth; a point
    // 0.01 rad off is plainly not.
    const PageRegistry& reg = PageRegistry::instance();
    // Full-precision π, not the shorter literal of the calculations. The gap of about 9e-11 is far
    // below the bounds used here.
    const double toRad = 3.141592653589793 / 180;
    struct Member {
        int item;
        std::vector<std::string> inputs;
    };
    // Two members for each page that prints θ. Page 6 has no place here, since its results hold
    // only m, h and the rows.
    const std::vector<Member> members = {
        {5, {"400", "1000", "300", "500", "12", "200", "600"}},
        {5, {"300", "800", "250", "700", "8", "150", "450"}},
        {7, {"400", "600", "500", "700", "300", "800", "12"}},
        {7, {"300", "500", "650", "900", "350", "700", "12"}},
        {8, {"400", "800", "600", "60", "12"}},
        {8, {"300", "600", "400", "35", "12"}},
    };
    for (const Member& mb : members) {
        const auto lines = reg.run(8, mb.item, 0, mb.inputs);
        // The full-width equals sign belongs to the prefix: it keeps the θ1 and θ2 lines out of
        // the match.
        const Lines theta = linesStarting(lines, "所求的θ＝");
        // theta[0] is read next, so a missing line has to end the test here.
        ASSERT_FALSE(theta.empty()) << mb.item;
        // For the first member θ = 0.8677 degrees, so the touching point lies at 90.8677 degrees,
        // which the page also prints, rounded, as αi. The angle is converted to radians for
        // std::sin and std::cos.
        const double phi = valueOf(theta[0]) * toRad + 3.141592653589793 / 2;
        std::vector<double> v;
        // The same texts that went to the page are read again as doubles, so the check works
        // without 4-byte rounding of the sizes. The indices into v follow the box order of each
        // page.
        for (const std::string& t : mb.inputs)
            v.push_back(std::strtod(t.c_str(), nullptr));
        // D is the first box on all three pages.
        const double r = v[0] / 2;
        // Builds A, B, the rim point at angle t and the rim's tangent there. On pages 5 and 7 the
        // mouth is centred on the origin in the plane z = 0; on page 8 the origin is the centre of
        // the square bottom.
        auto error = [&](double t) {
            if (mb.item == 5) {  // D, A, L, B, n, Hl, Hs
                // For the first member A is (300, 250, -600) and B is (-700, 250, -800). The line
                // through them climbs 200 over 1000, so it reaches z = 0 at x = 300 + 3000 = 3300,
                // the printed L2.
                return tangencyError({v[2], v[3] / 2, -v[6]}, {-(v[1] - v[2]), v[3] / 2, -(v[6] + v[5])},
                                     {r * std::cos(t), r * std::sin(t), 0}, {-std::sin(t), std::cos(t), 0});
            }
            if (mb.item == 7) {  // D, W, L, L1, L2, H, n
                // The edge L is the hypotenuse over the height difference L1 - L2: √(500² - 400²)
                // = 300, the printed H2. The difference may not exceed L, or the root is nan.
                const double H2 = std::sqrt(v[2] * v[2] - (v[3] - v[4]) * (v[3] - v[4]));
                // For the first member A is (800, 300, 300) and B is (500, 300, 700). Carried on
                // past A, the edge meets z = 0 another 300·300/400 = 225 further out, the printed
                // H1.
                return tangencyError({v[5], v[1] / 2, v[4]}, {v[5] - H2, v[1] / 2, v[3]},
                                     {r * std::cos(t), r * std::sin(t), 0}, {-std::sin(t), std::cos(t), 0});
            }
            // β is typed in degrees.
            const double b = v[3] * toRad;  // D, L, H, β, n
            // The rim circle is tilted by β about the y axis and its centre lies at height H, so t
            // = 0 is the lowest point: with β = 60 and r = 200 it is (100, 0, 426.8). The tangent
            // is the derivative of this point by t without the factor r, and so has length 1.
            return tangencyError({v[1] / 2, v[1] / 2, 0}, {-v[1] / 2, v[1] / 2, 0},
                                 {r * std::cos(t) * std::cos(b), r * std::sin(t), v[2] - r * std::cos(t) * std::sin(b)},
                                 {-std::sin(t) * std::cos(b), std::cos(t), std::sin(t) * std::sin(b)});
        };
        // The exact value would be 0; the bound leaves room for the 4-byte rounding in the printed
        // θ.
        EXPECT_LT(std::fabs(error(phi)), 1e-6) << mb.item << " " << theta[0];
        // Shows that the measure reacts to a wrong angle: a shift of 0.01 rad, about 0.57 degrees,
        // must push it to over a hundred times the bound above. Without this a measure that is
        // near 0 everywhere would pass.
        EXPECT_GT(std::fabs(error(phi + 0.01)), 1e-4) << mb.item;
    }
}

TEST(ObliqueSideRoundToRectangle, StepHeldAsARealCanDropThe90DegreeRow)
{
    // n = 116: s = 360/116 stored is a hair above 3.1034483, so q = 90/s + 1
    // stores as 29.999998 and loop a stops at a28 (about 86.9 degrees);
    // loop b gives trunc(q - 1) = 28 rows b29-b56, short of 180 degrees.
    const PageRegistry& reg = PageRegistry::instance();
    for (int item : {5, 7}) {
        // n is the fifth box on page 5 but the last of seven on page 7, so each page needs its own
        // full list.
        std::vector<std::string> in = item == 5 ? std::vector<std::string>{"400", "1000", "300", "500", "116", "200", "600"}
                                                : std::vector<std::string>{"400", "600", "500", "700", "300", "800", "116"};
        const auto lines = reg.run(8, item, 0, in);
        // The number of lines before a0: page 5 prints m, L2, e, θ1, θ2, θ, αi, s and h, and page
        // 7 has H1 in place of L2 and adds H2.
        const std::size_t head = item == 5 ? 9 : 10;
        // The 29 a rows, the 28 b rows and the closing as and bs make 68 lines on page 5 and 69 on
        // page 7. ASSERT is needed because the checks below index up to head + 56.
        ASSERT_EQ(lines.size(), head + 29 + 28 + 2) << item;
        // rfind with position 0 can match only at the start of the line, so this tests the prefix
        // and leaves the value open.
        EXPECT_EQ(lines[head + 28].rfind("所求的a28=", 0), 0u) << item;
        // The b rows carry on from the counter of the a rows, so b29 directly follows a28.
        EXPECT_EQ(lines[head + 29].rfind("所求的b29=", 0), 0u) << item;
        EXPECT_EQ(lines[head + 56].rfind("所求的b56=", 0), 0u) << item;
    }
    const auto page5 = reg.run(8, 5, 0, {"400", "1000", "300", "500", "116", "200", "600"});
    // The 90-degree row of this member would read 672.6812, as a3 does for n = 12. The smaller
    // value shows that the last a row stops short of that point.
    EXPECT_EQ(page5[9 + 28], "所求的a28=667.9446");
    // In the same way a row at 180 degrees would read 975.96106, but b56 lies at about 173.8
    // degrees.
    EXPECT_EQ(page5[9 + 56], "所求的b56=971.2515");
    // Page 6 writes trunc(q) rows in both loops: a0-a28, then b28-b56.
    const auto page6 = reg.run(8, 6, 0, {"400", "600", "500", "300", "400", "116"});
    // Two lines, m and h, come first, and no as or bs follows the rows.
    ASSERT_EQ(page6.size(), 2u + 29 + 29);
    // The counter is lowered by one between the loops, so b28 measures the same rim point as a28
    // from the other corner.
    EXPECT_EQ(page6[2 + 29].rfind("所求的b28=", 0), 0u);
    // n = 28 stores q as exactly 8: the 90-degree row a7 is there.
    const auto n28 = reg.run(8, 5, 0, {"400", "1000", "300", "500", "28", "200", "600"});
    // The step is 360/28 = 12.857143 degrees. With q = 8 there are eight a rows, a0 to a7, and
    // trunc(q - 1) = 7 b rows, b8 to b14.
    ASSERT_EQ(n28.size(), 9u + 8 + 7 + 2);
    // The point at 90 degrees does not depend on n, so a7 repeats the value that a3 has for n = 12
    // and a4 for n = 16.
    EXPECT_EQ(n28[9 + 7], "所求的a7=672.6812");
    // b14 lies at 14·360/28 = 180 degrees and matches b6 of the n = 12 case.
    EXPECT_EQ(n28[9 + 14], "所求的b14=975.96106");
}

TEST(ObliqueSideRoundToRectangle, FullWidthDigitsReadAsAscii)
{
    const PageRegistry& reg = PageRegistry::instance();
    // The two runs are compared with each other, so the test concerns only the reading of the
    // boxes and does not depend on the golden digits. Page 8 has five boxes and each is given in
    // full-width form.
    EXPECT_EQ(reg.run(8, 8, 0, {"４００", "８００", "６００", "６０", "１２"}),
              reg.run(8, 8, 0, {"400", "800", "600", "60", "12"}));
}
