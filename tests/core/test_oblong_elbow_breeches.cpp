// Golden lines of the oblong-side, elbow and breeches round-to-rectangle
// pages (group 8, pages 9-11). The expected values were worked out
// separately from the formulas, with 4-byte storage emulated at every stored
// result, the step s, the bounds, the stored angles and the row counter.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

const WindowPages run{ShapeGroup::RoundToRectangle};

const std::vector<GoldenCase> kCases = {
    // Inclined rectangular top over an oblong side mouth (L, L1, L2, W | H, R, n).
    {"ordinary member, n = 8: rows a0..a4, then b4..b8 from the point at 90° again; "
     "H1 = √(500² − 400²) = 300, e = W/2 − R = 200, the point at 90° lies in the side plate: "
     "a4 = √(L2² + H²) = 500, b4 = √(L1² + (H − H1)²)",
     9, {"500", "700", "300", "600", "400", "100", "8"},
     {"所求的m＝39.26991",
      "所求的e＝200",
      "所求的H1＝300",
      "所求的h＝424.26407",
      "所求的a＝519.61523",
      "所求的b＝787.4008",
      "所求的a0=435.8899",
      "所求的a1=434.09213",
      "所求的a2=446.41833",
      "所求的a3=470.00824",
      "所求的a4=500",
      "所求的b4=707.1068",
      "所求的b5=713.56573",
      "所求的b6=721.1102",
      "所求的b7=728.57666",
      "所求的b8=734.8469"}},
    {"n = 0: m infinite, one a row at the NaN angle, the counter lowered back to 0 for one b row", 9,
     {"500", "700", "300", "600", "400", "100", "0"},
     {"所求的m＝inf",
      "所求的e＝200",
      "所求的H1＝300",
      "所求的h＝424.26407",
      "所求的a＝519.61523",
      "所求的b＝787.4008",
      "所求的a0=nan",
      "所求的b0=nan"}},
    {"negative n: the bound lies below 1, no rows", 9,
     {"500", "700", "300", "600", "400", "100", "-8"},
     {"所求的m＝-39.26991",
      "所求的e＝200",
      "所求的H1＝300",
      "所求的h＝424.26407",
      "所求的a＝519.61523",
      "所求的b＝787.4008"}},
    {"top edge L shorter than its run L1 − L2: H1 is the root of a negative, b and the b rows follow it", 9,
     {"300", "700", "300", "600", "400", "100", "4"},
     {"所求的m＝78.53982",
      "所求的e＝200",
      "所求的H1＝nan",
      "所求的h＝424.26407",
      "所求的a＝519.61523",
      "所求的b＝nan",
      "所求的a0=435.8899",
      "所求的a1=446.41833",
      "所求的a2=500",
      "所求的b2=nan",
      "所求的b3=nan",
      "所求的b4=nan"}},

    // Two-piece elbow (D, W, L, L1, n | H1, H2, β).
    {"ordinary member, n = 16, β = 45: L2 = H2 = 300, e = √(300² + 400²) = 500, θ1 = asin 0.6, "
     "θ2 = asin 0.8, split φ = 106.26°: a0..a4, b5..b8 up to 180°; seen end-on the side's point (400, 0) "
     "and the split point (288, 384) lie on the cut's tangent, so fs = r·cos φ = −84; "
     "as = √(16² + 112² + 384²); H1 is read and not used; the apex of the flat triangle on the near side, "
     "point 0, lies at the height 300 − 300·tan 45° = 0, so h = r + L1 = 400 and h² + 400² = a0²; the steps "
     "m1(0)..m1(7) from 0° to 180° mirror about 90°; s1, the chord of the cut back from φ to 90°, signed as s, is −"
     "300·√((0.28/cos 45°)² + 0.04²)",
     10, {"600", "800", "500", "100", "16", "999", "300", "45"},
     {"所求的L2＝300",
      "所求的e＝500",
      "所求的θ1＝36.86989731063249",
      "所求的θ2＝53.130101781323475",
      "所求的θ＝-16.26020447069098",
      "所求的E＝1884.9556",
      "所求的m＝117.80972",
      "所求的s＝-85.1382328745615",
      "所求的f0=300",
      "所求的f1=277.16385",
      "所求的f2=212.13203",
      "所求的f3=114.80503",
      "所求的f4=0",
      "所求的fs=-83.99999",
      "所求的m1(0)=119.26095",
      "所求的m1(1)=133.90602",
      "所求的m1(2)=152.23083",
      "所求的m1(3)=163.95695",
      "所求的m1(4)=163.95691",
      "所求的m1(5)=152.23087",
      "所求的m1(6)=133.90599",
      "所求的m1(7)=119.260994",
      "所求的s1=-119.39849",
      "所求的h=400",
      "所求的a0=565.6854",
      "所求的a1=473.40283",
      "所求的a2=374.75534",
      "所求的a3=309.0746",
      "所求的a4=331.66248",
      "所求的b5=650.05084",
      "所求的b6=669.33936",
      "所求的b7=720.1926",
      "所求的b8=781.02496",
      "所求的as=400.31985",
      "所求的bs=652.8828"}},
    {"split near 70°, n = 16: the integer part of 69.39·16/360 is 3, rows a0..a3 (to 67.5°) and b4..b8 "
     "(90° to 180°)",
     10, {"960", "800", "500", "100", "16", "999", "300", "45"},
     {"所求的L2＝300",
      "所求的e＝500",
      "所求的θ1＝73.73979462126498",
      "所求的θ2＝53.130101781323475",
      "所求的θ＝20.609692839941513",
      "所求的E＝3015.929",
      "所求的m＝188.49556",
      "所求的s＝172.65935482606847",
      "所求的f0=480",
      "所求的f1=443.4622",
      "所求的f2=339.41125",
      "所求的f3=183.68805",
      "所求的f4=0",
      "所求的fs=168.95998",
      "所求的m1(0)=190.81752",
      "所求的m1(1)=214.24963",
      "所求的m1(2)=243.56934",
      "所求的m1(3)=262.33115",
      "所求的m1(4)=262.33105",
      "所求的m1(5)=243.56938",
      "所求的m1(6)=214.24959",
      "所求的m1(7)=190.8176",
      "所求的s1=240.91219",
      "所求的h=607.28906",
      "所求的a0=727.18634",
      "所求的a1=602.2652",
      "所求的a2=445.31616",
      "所求的a3=309.67133",
      "所求的b4=675.5738",
      "所求的b5=639.65515",
      "所求的b6=693.1264",
      "所求的b7=789.9563",
      "所求的b8=884.7599",
      "所求的as=303.21524",
      "所求的bs=781.6006"}},
    {"W = D: θ1 = θ2, θ = 0, φ on point 4 (90°), s = s1 = 0, fs nearly 0 (cos of the stored π/2); "
     "as = a4; the far corner takes b5..b8 and stops at 180°",
     10, {"400", "400", "500", "100", "16", "999", "300", "45"},
     {"所求的L2＝300",
      "所求的e＝360.5551",
      "所求的θ1＝33.69006859149632",
      "所求的θ2＝33.69006859149632",
      "所求的θ＝0",
      "所求的E＝1256.6371",
      "所求的m＝78.53982",
      "所求的s＝0",
      "所求的f0=200",
      "所求的f1=184.77591",
      "所求的f2=141.42136",
      "所求的f3=76.53669",
      "所求的f4=0",
      "所求的fs=-8.742278e-06",
      "所求的m1(0)=79.5073",
      "所求的m1(1)=89.27068",
      "所求的m1(2)=101.48723",
      "所求的m1(3)=109.30464",
      "所求的m1(4)=109.3046",
      "所求的m1(5)=101.48724",
      "所求的m1(6)=89.27066",
      "所求的m1(7)=79.50733",
      "所求的s1=0",
      "所求的h=316.22775",
      "所求的a0=374.16574",
      "所求的a1=331.08472",
      "所求的a2=294.72516",
      "所求的a3=285.18912",
      "所求的a4=316.22778",
      "所求的b5=645.00037",
      "所求的b6=639.20154",
      "所求的b7=650.1245",
      "所求的b8=670.8204",
      "所求的as=316.22778",
      "所求的bs=670.8204"}},
    {"β = 0: L2 = H2/tan 0 = inf, e = inf, θ1 = θ2 = θ = 0; every f row is 0, fs = -0; the cut is the circle, so the steps are its chords "
     "2·300·sin 22.5°, s1 = s = 0", 10,
     {"600", "800", "500", "100", "8", "999", "300", "0"},
     {"所求的L2＝inf",
      "所求的e＝inf",
      "所求的θ1＝0",
      "所求的θ2＝0",
      "所求的θ＝0",
      "所求的E＝1884.9556",
      "所求的m＝235.61945",
      "所求的s＝0",
      "所求的f0=0",
      "所求的f1=0",
      "所求的f2=0",
      "所求的fs=-0",
      "所求的m1(0)=229.61006",
      "所求的m1(1)=229.61006",
      "所求的m1(2)=229.61005",
      "所求的m1(3)=229.61008",
      "所求的s1=0",
      "所求的h=500",
      "所求的a0=640.31244",
      "所求的a1=471.933",
      "所求的a2=331.66248",
      "所求的b3=525.10565",
      "所求的b4=583.0952",
      "所求的as=331.66248",
      "所求的bs=678.233"}},
    {"D > 2e: arcSin gives θ1 = 0, φ = 143.13°, n = 8: a0..a3 (to 135°) and the one row b4 at 180°, "
     "four steps; s1 = −1000·√((0.8/cos 45°)² + 0.4²) = −1200 (signed as s)", 10,
     {"2000", "800", "500", "100", "8", "999", "300", "45"},
     {"所求的L2＝300",
      "所求的e＝500",
      "所求的θ1＝0",
      "所求的θ2＝53.130101781323475",
      "所求的θ＝-53.130101781323475",
      "所求的E＝6283.1855",
      "所求的m＝785.3982",
      "所求的s＝-927.2952231834624",
      "所求的f0=1000",
      "所求的f1=707.1068",
      "所求的f2=0",
      "所求的fs=-799.99994",
      "所求的m1(0)=819.49554",
      "所求的m1(1)=1042.0107",
      "所求的m1(2)=1042.0107",
      "所求的m1(3)=819.49554",
      "所求的s1=-1200",
      "所求的h=1303.8405",
      "所求的a0=1363.8181",
      "所求的a1=954.7103",
      "所求的a2=678.23303",
      "所求的a3=1215.3835",
      "所求的b4=1417.7448",
      "所求的as=1319.0906",
      "所求的bs=1135.7816"}},
    {"n = 0: the f row at the NaN angle lies within the 90° test and shows =0; m infinite; one a row, "
     "no point of a half circle left for b, so no step",
     10, {"600", "800", "500", "100", "0", "999", "300", "45"},
     {"所求的L2＝300",
      "所求的e＝500",
      "所求的θ1＝36.86989731063249",
      "所求的θ2＝53.130101781323475",
      "所求的θ＝-16.26020447069098",
      "所求的E＝1884.9556",
      "所求的m＝inf",
      "所求的s＝-85.1382328745615",
      "所求的f0=0",
      "所求的fs=-83.99999",
      "所求的s1=-119.39849",
      "所求的h=400",
      "所求的a0=nan",
      "所求的as=400.31985",
      "所求的bs=652.8828"}},
    {"negative n: no rows in any loop", 10,
     {"600", "800", "500", "100", "-8", "999", "300", "45"},
     {"所求的L2＝300",
      "所求的e＝500",
      "所求的θ1＝36.86989731063249",
      "所求的θ2＝53.130101781323475",
      "所求的θ＝-16.26020447069098",
      "所求的E＝1884.9556",
      "所求的m＝-235.61945",
      "所求的s＝-85.1382328745615",
      "所求的fs=-83.99999",
      "所求的s1=-119.39849",
      "所求的h=400",
      "所求的as=400.31985",
      "所求的bs=652.8828"}},
    {"β = 90: tan of the literal π/2 is huge, L2 nearly 0, W/(2e) rounds to 1 and θ2 is the full-precision "
     "90° over the literal π",
     10, {"600", "800", "500", "100", "4", "999", "300", "90"},
     {"所求的L2＝1.3468978e-08",
      "所求的e＝400",
      "所求的θ1＝48.590378983304305",
      "所求的θ2＝90.00000250705055",
      "所求的θ＝-41.40962352374624",
      "所求的E＝1884.9556",
      "所求的m＝471.2389",
      "所求的s＝-216.82028441550662",
      "所求的f0=6682021724160",
      "所求的f1=0",
      "所求的fs=-4419742597120",
      "所求的m1(0)=6682021724160",
      "所求的m1(1)=6.682021e+12",
      "所求的s1=-4.419742e+12",
      "所求的h=6682021724160",
      "所求的a0=6682021724160",
      "所求的a1=292380.5",
      "所求的b2=6682021724160",
      "所求的as=4419742597120",
      "所求的bs=4419742597120"}},
    {"a flat triangle on the near side of height h with the slant sides a0: h² + (W/2)² = a0², "
     "h = √(400² + (347.79 − 300·tan 30°)²)",
     10, {"600", "200", "800", "300", "16", "500", "347.79", "30"},
     {"所求的L2＝602.38995",
      "所求的e＝610.6338",
      "所求的θ1＝29.425592171752783",
      "所求的θ2＝9.425456149211895",
      "所求的θ＝20.000136022540886",
      "所求的E＝1884.9556",
      "所求的m＝117.80972",
      "所求的s＝104.72046718781779",
      "所求的f0=173.20508",
      "所求的f1=160.02063",
      "所求的f2=122.47449",
      "所求的f3=66.282715",
      "所求的f4=0",
      "所求的fs=59.240017",
      "所求的m1(0)=117.79437",
      "所求的m1(1)=122.92843",
      "所求的m1(2)=129.84297",
      "所求的m1(3)=134.51797",
      "所求的m1(4)=134.51793",
      "所求的m1(5)=129.84299",
      "所求的m1(6)=122.9284",
      "所求的m1(7)=117.79442",
      "所求的s1=119.85347",
      "所求的h=624.8839",
      "所求的a0=632.83484",
      "所求的a1=607.11993",
      "所求的a2=570.63116",
      "所求的a3=531.6922",
      "所求的b4=1170.8792",
      "所求的b5=1083.2601",
      "所求的b6=1010.9559",
      "所求的b7=967.0316",
      "所求的b8=959.91455",
      "所求的as=527.67755",
      "所求的bs=1250.0458"}},
    {"steps along a flat cut, β = 30, D 400: from 78.53 at 0° (nearly m) to 89.68 at 90° "
     "(nearly m / cos 30°)",
     10, {"400", "500", "600", "300", "16", "0", "500", "30"},
     {"所求的L2＝866.0254",
      "所求的e＝901.3878",
      "所求的θ1＝12.819483015820374",
      "所求的θ2＝16.10211461970464",
      "所求的θ＝-3.282631603884265",
      "所求的E＝1256.6371",
      "所求的m＝78.53982",
      "所求的s＝-11.458545625541632",
      "所求的f0=115.470055",
      "所求的f1=106.68042",
      "所求的f2=81.64966",
      "所求的f3=44.188477",
      "所求的f4=0",
      "所求的fs=-6.6119776",
      "所求的m1(0)=78.52959",
      "所求的m1(1)=81.952286",
      "所求的m1(2)=86.56198",
      "所求的m1(3)=89.67865",
      "所求的m1(4)=89.67863",
      "所求的m1(5)=86.562",
      "所求的m1(6)=81.95226",
      "所求的m1(7)=78.52961",
      "所求的s1=-13.228023",
      "所求的h=630.76404",
      "所求的a0=678.50073",
      "所求的a1=647.9178",
      "所求的a2=617.7857",
      "所求的a3=594.8094",
      "所求的a4=585.235",
      "所求的b5=989.18506",
      "所求的b6=962.05365",
      "所求的b7=953.7799",
      "所求的b8=965.0406",
      "所求的as=585.1909",
      "所求的bs=1024.0634"}},

    // Breeches tee (D, L, H, C | n).
    {"ordinary member, n = 16: lR-0..4, b4..b8, the line a, a0..a4 with a4 =0; l2 = (C − L + D)/2 = 400, "
     "lA = 500, a = 200·√(300²/400² + 1) = 250; lR-4 = √(200² + 100² + 300²), b4 = √(400² + 100² + 300²), "
     "a0 is the half of b4's length that lies beyond the crotch",
     11, {"400", "200", "300", "600", "16"},
     {"所求的m＝78.53982",
      "所求的l2＝400",
      "所求的lA-0＝500",
      "所求的lR-0=509.90195",
      "所求的lR-1=488.4701",
      "所求的lR-2=456.3817",
      "所求的lR-3=416.72473",
      "所求的lR-4=374.16574",
      "所求的b4=509.90195",
      "所求的b5=449.23877",
      "所求的b6=398.21933",
      "所求的b7=369.96207",
      "所求的b8=374.16574",
      "所求的a=250",
      "所求的a0=254.95097",
      "所求的a1=234.57161",
      "所求的a2=189.03949",
      "所求的a3=115.33634",
      "所求的a4=0"}},
    {"l2 = 0 (C − L + D = 0): lA = H and a divides by zero", 11,
     {"200", "400", "300", "200", "4"},
     {"所求的m＝157.07964",
      "所求的l2＝0",
      "所求的lA-0＝300",
      "所求的lR-0=360.5551",
      "所求的lR-1=331.66248",
      "所求的b1=435.8899",
      "所求的b2=412.31058",
      "所求的a=inf",
      "所求的a0=inf",
      "所求的a1=0"}},
    {"n = 0: one lR and one b row at the NaN angle; the last loop's NaN angle lies within the 90° test", 11,
     {"400", "200", "300", "600", "0"},
     {"所求的m＝inf",
      "所求的l2＝400",
      "所求的lA-0＝500",
      "所求的lR-0=nan",
      "所求的b0=nan",
      "所求的a=250",
      "所求的a0=0"}},
    {"negative n: no rows", 11,
     {"400", "200", "300", "600", "-16"},
     {"所求的m＝-78.53982",
      "所求的l2＝400",
      "所求的lA-0＝500",
      "所求的a=250"}},
};

// The lines of `lines` that begin with `prefix` followed by a digit.
std::vector<std::string> rowsOf(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> rows;
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0 && l.size() > prefix.size() && l[prefix.size()] >= '0' &&
            l[prefix.size()] <= '9')
            rows.push_back(l);
    return rows;
}

// Elbow members (D, W, L, L1, n, H2, β) with the split φ below and above
// 90°, flat and steep cuts, n odd and n not a multiple of 4.
struct ElbowMember {
    double D, W, L, L1;
    int n;
    double H2, beta;
};
const ElbowMember kElbows[] = {
    {600, 200, 800, 300, 16, 347.79, 30},  // φ = 70°
    {400, 500, 600, 300, 16, 500, 30},     // φ = 93.3°
    {600, 800, 500, 100, 16, 300, 45},     // φ = 106.3°
    {300, 400, 500, 200, 24, 400, 45},
    {500, 250, 600, 300, 24, 400, 50},
    {800, 300, 900, 250, 36, 600, 20},
    {600, 200, 800, 300, 15, 347.79, 30},  // odd n: the half runs to point 7 at 168°
    {400, 300, 500, 150, 18, 250, 40},     // 4 does not divide n
};

std::vector<std::string> runElbow(const ElbowMember& e)
{
    auto text = [](double v) {
        std::string t = std::to_string(v);
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.')
            t.pop_back();
        return t;
    };
    return run(10, {text(e.D), text(e.W), text(e.L), text(e.L1), std::to_string(e.n), "0", text(e.H2), text(e.beta)});
}

// Length of the cut from the angle t0 to t1 (radians): the cut point at t
// lies at (r·cos t, r·sin t, H2 - r·cos t·tan β), so its speed is
// r·√(1 + sin²t·tan²β); Simpson's rule with many panels.
double cutArc(double r, double beta, double t0, double t1)
{
    const double tb = std::tan(beta * std::numbers::pi / 180);
    auto speed = [&](double t) { return r * std::sqrt(1 + std::sin(t) * std::sin(t) * tb * tb); };
    const int panels = 2000;
    const double h = (t1 - t0) / panels;
    double sum = speed(t0) + speed(t1);
    for (int j = 1; j < panels; ++j)
        sum += speed(t0 + j * h) * (j % 2 ? 4 : 2);
    return sum * h / 3;
}

}  // namespace

TEST(OblongElbowBreeches, GoldenLines)
{
    expectGolden(run, kCases);
}

// The step s = 360/n is a 4-byte real: with n = 28 point 7 falls a hair
// below 90°, with n = 52 point 13 a hair above it, both outside 1e-7, so the
// ordinate is computed instead of written as =0.
TEST(OblongElbowBreeches, StoredStepMissesTheQuarterBand)
{
    const auto elbow28 = run(10, {"600", "800", "500", "100", "28", "999", "300", "45"});
    const auto f28 = rowsOf(elbow28, "所求的f");
    ASSERT_EQ(f28.size(), 8u);
    EXPECT_EQ(f28.back(), "所求的f7=1.49937505e-05");

    const auto elbow52 = run(10, {"600", "800", "500", "100", "52", "999", "300", "45"});
    const auto f52 = rowsOf(elbow52, "所求的f");
    ASSERT_EQ(f52.size(), 14u);
    EXPECT_EQ(f52.back(), "所求的f13=-1.2470098e-05");

    const auto tee28 = run(11, {"400", "200", "300", "600", "28"});
    EXPECT_EQ(tee28.back(), "所求的a7=1.8700492e-05");
    const auto tee52 = run(11, {"400", "200", "300", "600", "52"});
    EXPECT_EQ(tee52.back(), "所求的a13=-1.5552945e-05");
}

// The elbow's near corner takes the whole steps within the split angle φ,
// the far corner the points after them up to point n/2 at 180°, wherever φ
// falls: (D, n) → first and last b row.
TEST(OblongElbowBreeches, FarCornerRunsToTheEndOfTheHalfCircle)
{
    struct Run {
        const char* D;
        const char* n;
        const char* lastA;
        const char* firstB;
        const char* lastB;
    };
    const Run runs[] = {
        {"600", "28", "所求的a8=", "所求的b9=", "所求的b14="},   // φ = 106.26°
        {"960", "24", "所求的a4=", "所求的b5=", "所求的b12="},   // φ = 69.39°
        {"2000", "16", "所求的a6=", "所求的b7=", "所求的b8="},   // φ = 143.13°
        {"800", "12", "所求的a3=", "所求的b4=", "所求的b6="},    // W = D, φ = 90°
    };
    for (const Run& r : runs) {
        const auto lines = run(10, {r.D, "800", "500", "100", r.n, "999", "300", "45"});
        const auto a = rowsOf(lines, "所求的a");
        const auto b = rowsOf(lines, "所求的b");
        ASSERT_FALSE(a.empty()) << r.D << " " << r.n;
        ASSERT_FALSE(b.empty()) << r.D << " " << r.n;
        EXPECT_EQ(a.back().rfind(r.lastA, 0), 0u) << a.back();
        EXPECT_EQ(b.front().rfind(r.firstB, 0), 0u) << b.front();
        EXPECT_EQ(b.back().rfind(r.lastB, 0), 0u) << b.back();
    }
}

// The elbow's rows, five of them on the left, end above the result list.
TEST(OblongElbowBreeches, ElbowRowsEndAboveTheList)
{
    const PageDescriptor* elbow = PageRegistry::instance().find(8, 10);
    ASSERT_NE(elbow, nullptr);
    for (const InputPlace& pl : inputPlaces(*elbow))
        EXPECT_LE(pl.box.y + pl.box.h, resultPlace(*elbow).y);
}

// The flat triangle on the near short side stands on the side W with its
// apex at point 0 of the cut, whose slant sides are a0: its height h must
// close it, h² + (W/2)² = a0².
TEST(OblongElbowBreeches, ElbowNearTriangleClosesOnA0)
{
    for (const ElbowMember& e : kElbows) {
        const auto lines = runElbow(e);
        const double h = valueOf(lines, "所求的h=");
        const double a0 = valueOf(lines, "所求的a0=");
        EXPECT_NEAR((h * h + e.W * e.W / 4) / (a0 * a0), 1, 1e-6) << "D " << e.D << " β " << e.beta;
    }
}

// Piece II's cut edge: one step m1(k) from point k to point k + 1 for every
// pair of neighbouring points the a and b rows join, listed where the single
// m1 line stood. The steps are chords of the cut: together a little shorter
// than its arc, by the chord error ≈ arc·Δ²/24 for the step angle Δ; over
// the points of piece I's ordinates they match piece I's developed edge,
// which runs the arc m along the pipe where a step runs the plan chord
// 2r·sin(Δ/2); s1 is the chord of the cut over the span of s, from the split
// point φ to 90°.
TEST(OblongElbowBreeches, ElbowStepsFollowTheCut)
{
    const double pi = std::numbers::pi;
    for (const ElbowMember& e : kElbows) {
        const auto lines = runElbow(e);
        const std::string what = "D " + std::to_string(e.D) + " n " + std::to_string(e.n);
        const auto steps = rowsOf(lines, "所求的m1(");
        const std::size_t joined = rowsOf(lines, "所求的a").size() + rowsOf(lines, "所求的b").size();
        ASSERT_FALSE(steps.empty()) << what;
        ASSERT_EQ(steps.size() + 1, joined) << what;
        std::size_t first = 0;
        while (first < lines.size() && lines[first] != steps.front())
            ++first;
        ASSERT_GT(first, 0u) << what;
        EXPECT_EQ(lines[first - 1].rfind("所求的fs=", 0), 0u) << what;
        EXPECT_EQ(lines[first + steps.size()].rfind("所求的s1=", 0), 0u) << what;
        std::vector<double> m1;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            EXPECT_EQ(steps[k].rfind("所求的m1(" + std::to_string(k) + ")=", 0), 0u) << steps[k];
            m1.push_back(valueOf(steps[k]));
        }

        const double r = e.D / 2;
        const double delta = 2 * pi / e.n;
        double total = 0;
        for (double v : m1)
            total += v;
        const double arc = cutArc(r, e.beta, 0, m1.size() * delta);
        EXPECT_LE(total, arc + 1e-3) << what;
        EXPECT_GE(total, arc * (1 - delta * delta / 20)) << what;

        // Piece I's developed edge through (k·m, f(k)) over its ordinate rows.
        const double m = valueOf(lines, "所求的m＝");
        const auto fRows = rowsOf(lines, "所求的f");
        ASSERT_LE(fRows.size(), m1.size() + 1) << what;
        double pieceI = 0;
        double pieceII = 0;
        for (std::size_t k = 0; k + 1 < fRows.size(); ++k) {
            const double rise = valueOf(fRows[k + 1]) - valueOf(fRows[k]);
            pieceI += std::sqrt(m * m + rise * rise);
            pieceII += m1[k];
        }
        const double planShortfall = (fRows.size() - 1) * (m - 2 * r * std::sin(delta / 2));
        EXPECT_GE(pieceI - pieceII, -1e-3) << what;
        EXPECT_LE(pieceI - pieceII, planShortfall + 1e-3) << what;

        // s1 against the cut's arc from φ to 90°.
        const double theta = valueOf(lines, "所求的θ＝") * pi / 180;
        const double s1 = std::fabs(valueOf(lines, "所求的s1="));
        if (theta < 0) {
            EXPECT_LT(valueOf(lines, "所求的s1="), 0) << what;  // signed as s
        }
        const double spanArc = cutArc(r, e.beta, pi / 2 - std::fabs(theta), pi / 2);
        EXPECT_LE(s1, spanArc + 1e-3) << what;
        EXPECT_GE(s1, spanArc * (1 - theta * theta / 8)) << what;
    }
}
