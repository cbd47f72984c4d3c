// Golden lines of the side, oblique, rounded-square and saddle round-to-round
// connector pages (group 9, pages 5-9). The expected values were worked out
// separately from the formulas, with 4-byte storage emulated at every stored
// result, sine and cosine; the comments name the values that follow from the
// geometry alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "registry.h"

using namespace tw;

namespace {

// One table row: the texts typed into a page's boxes and the complete list of lines the page must
// return. The lines are held as text, so the digits, the order and the kind of equals sign are all
// part of the expectation.
struct GoldenCase {
    const char* what;
    // Page number within group 9; the table covers 5 to 9.
    int item;
    // Box texts matched to the page's boxes by position, so their order must follow the label
    // order checked in the Descriptors test.
    std::vector<std::string> inputs;
    // Named lines mostly carry the full-width "＝" and numbered rows the ASCII "=". Swapping the
    // two breaks a case even when the number is right.
    std::vector<std::string> lines;
};

// Some named lines can be checked by hand. Page 5 takes diameters: m = π·200/12 = 52.35988 and m1
// = π·400/12 = 104.71976. Page 6 takes radii: m1 = 2π·300/12 = 157.07964. Page 8 has H1 = H·R/(R −
// r) = 600·200/100 = 1200 and B = L − 2r = 600. Page 9 has β1 = atan(200/700), β2 =
// arcCos(300/√(200² + 700²)), φ = 90 − β1 − β2, and m1 = r·(β1 + β2)/N with the angles in radians,
// 300·1.42436/4 = 106.827. The angle lines of page 9 show more digits than a 4-byte real holds.
const std::vector<GoldenCase> kCases = {
    {"ordinary member, N = N1 = 12: s = 30, rows a0..a6 (0 to 180 degrees) and b1..b6; a0 = √((L − R)² + (H − r)²) and a6 = √((L + R)² + (H + r)²) from the side view alone", 5,
     {"400", "200", "500", "600", "12", "12"},
     {"所求的R＝200",
      "所求的r＝100",
      "所求的m＝52.35988",
      "所求的m1＝104.71976",
      "所求的a0=583.0952",
      "所求的a1=610.6324",
      "所求的a2=685.5654",
      "所求的a3=787.4008",
      "所求的a4=888.81946",
      "所求的a5=962.87494",
      "所求的a6=989.9495",
      "所求的b1=605.636",
      "所求的b2=662.3869",
      "所求的b3=751.90356",
      "所求的b4=851.6801",
      "所求的b5=935.887",
      "所求的b6=981.79584"}},
    {"N = 12, N1 = 8: loop a at the step 30, loop b at the step 45, rows b1..b4", 5,
     {"400", "200", "500", "600", "12", "8"},
     {"所求的R＝200",
      "所求的r＝100",
      "所求的m＝52.35988",
      "所求的m1＝157.07964",
      "所求的a0=583.0952",
      "所求的a1=610.6324",
      "所求的a2=685.5654",
      "所求的a3=787.4008",
      "所求的a4=888.81946",
      "所求的a5=962.87494",
      "所求的a6=989.9495",
      "所求的b1=631.3309",
      "所求的b2=739.50183",
      "所求的b3=879.28217",
      "所求的b4=972.0354"}},
    {"N = N1 = 0: m and m1 infinite, one a row at the NaN angle, no b rows", 5,
     {"400", "200", "500", "600", "0", "0"},
     {"所求的R＝200",
      "所求的r＝100",
      "所求的m＝inf",
      "所求的m1＝inf",
      "所求的a0=nan"}},
    {"negative N and N1: the bounds lie below 1, no rows", 5,
     {"400", "200", "500", "600", "-12", "-12"},
     {"所求的R＝200",
      "所求的r＝100",
      "所求的m＝-52.35988",
      "所求的m1＝-104.71976"}},
    {"sines and cosines held as 4-byte reals, N = 10", 5,
     {"1234", "567", "890", "432", "10", "10"},
     {"所求的R＝617",
      "所求的r＝283.5",
      "所求的m＝178.1283",
      "所求的m1＝387.67255",
      "所求的a0=310.77524",
      "所求的a1=481.917",
      "所求的a2=841.59375",
      "所求的a3=1240.3329",
      "所求的a4=1550.9977",
      "所求的a5=1668.2294",
      "所求的b1=553.47107",
      "所求的b2=840.6393",
      "所求的b3=1177.7275",
      "所求的b4=1486.076",
      "所求的b5=1654.149"}},
    {"ordinary member, β = 30, N = 12: rows a0..a6 and b1..b6", 6,
     {"300", "150", "500", "200", "30", "12"},
     {"所求的e＝326.79492",
      "所求的m1＝157.07964",
      "所求的m＝78.53982",
      "所求的a0=158.68047",
      "所求的a1=197.65895",
      "所求的a2=281.46542",
      "所求的a3=373.22235",
      "所求的a4=453.20627",
      "所求的a5=507.55035",
      "所求的a6=526.8071",
      "所求的b1=162.0384",
      "所求的b2=147.3705",
      "所求的b3=230.89859",
      "所求的b4=341.1755",
      "所求的b5=440.53806",
      "所求的b6=511.56497"}},
    {"β = 0, L1 = 0: e = L, the a rows are √((L + (r − R)·cθ)² + ((R − r)·sθ)²): 250, √(400² + 150²), 550; b1 = √(100² + 150²), b2 = √(250² + 300²)", 6,
     {"300", "150", "400", "0", "0", "4"},
     {"所求的e＝400",
      "所求的m1＝471.2389",
      "所求的m＝235.61945",
      "所求的a0=250",
      "所求的a1=427.2002",
      "所求的a2=550",
      "所求的b1=180.27756",
      "所求的b2=390.51248"}},
    {"β = 90: the top stands upright, cos(rad(90)) is about 4.5e-11, not 0", 6,
     {"300", "150", "500", "200", "90", "8"},
     {"所求的e＝500",
      "所求的m1＝235.61945",
      "所求的m＝117.80972",
      "所求的a0=206.15529",
      "所求的a1=320.84506",
      "所求的a2=559.01697",
      "所求的a3=782.3416",
      "所求的a4=873.21246",
      "所求的b1=245.09915",
      "所求的b2=355.98926",
      "所求的b3=617.48425",
      "所求的b4=821.35986"}},
    {"N = 0: m1 and m infinite, one a row at the NaN angle", 6,
     {"300", "150", "500", "200", "30", "0"},
     {"所求的e＝326.79492",
      "所求的m1＝inf",
      "所求的m＝inf",
      "所求的a0=nan"}},
    {"negative N: no rows", 6,
     {"300", "150", "500", "200", "30", "-12"},
     {"所求的e＝326.79492",
      "所求的m1＝-157.07964",
      "所求的m＝-78.53982"}},
    {"sines and cosines held as 4-byte reals, N = 14", 6,
     {"987", "321", "654", "123", "37", "14"},
     {"所求的e＝555.7678",
      "所求的m1＝442.96457",
      "所求的m＝144.06447",
      "所求的a0=211.6094",
      "所求的a1=322.5159",
      "所求的a2=532.2856",
      "所求的a3=759.70465",
      "所求的a4=975.35187",
      "所求的a5=1153.9937",
      "所求的a6=1272.3835",
      "所求的a7=1313.8641",
      "所求的b1=263.64166",
      "所求的b2=252.4596",
      "所求的b3=459.7717",
      "所求的b4=716.3643",
      "所求的b5=960.55023",
      "所求的b6=1159.9113",
      "所求的b7=1291.3981"}},
    {"e takes the cosine of β in double: L − L1·cos 60° is 0.49999997, not the 0.5 a 4-byte cosine would give", 6,
     {"300", "150", "500", "999", "60", "6"},
     {"所求的e＝0.49999997",
      "所求的m1＝314.15927",
      "所求的m＝157.07964",
      "所求的a0=768.76587",
      "所求的a1=818.3831",
      "所求的a2=945.9128",
      "所求的a3=1020.29456",
      "所求的b1=851.9689",
      "所求的b2=957.57556",
      "所求的b3=1031.1891"}},
    {"ordinary member, β = 30, N = 12: rows m1..m3 over a quarter of the cut, a0..a6, b1..b6; a3 (90 degrees) = √((R − r)² + H²)", 7,
     {"600", "300", "400", "30", "12"},
     {"所求的R＝300",
      "所求的r＝150",
      "所求的m＝78.53982",
      "所求的m1=157.01561",
      "所求的m2=167.7339",
      "所求的m3=177.80728",
      "所求的a0=271.91162",
      "所求的a1=291.5476",
      "所求的a2=347.44492",
      "所求的a3=427.2002",
      "所求的a4=509.19745",
      "所求的a5=570.0877",
      "所求的a6=592.5066",
      "所求的b1=293.24673",
      "所求的b2=311.54086",
      "所求的b3=364.38397",
      "所求的b4=441.08698",
      "所求的b5=520.90283",
      "所求的b6=580.5667"}},
    {"β = 0: every a is √((R − r)² + H²) = √(150² + 400²), every m the chord 2R·sin 15° of the circle", 7,
     {"600", "300", "400", "0", "12"},
     {"所求的R＝300",
      "所求的r＝150",
      "所求的m＝78.53982",
      "所求的m1=155.29143",
      "所求的m2=155.29143",
      "所求的m3=155.29143",
      "所求的a0=427.2002",
      "所求的a1=427.2002",
      "所求的a2=427.2002",
      "所求的a3=427.2002",
      "所求的a4=427.2002",
      "所求的a5=427.2002",
      "所求的a6=427.2002",
      "所求的b1=441.08698",
      "所求的b2=441.08698",
      "所求的b3=441.08698",
      "所求的b4=441.08698",
      "所求的b5=441.08698",
      "所求的b6=441.08698"}},
    {"N = 0: m infinite, one a row at the NaN angle, no m or b rows", 7,
     {"600", "300", "400", "30", "0"},
     {"所求的R＝300",
      "所求的r＝150",
      "所求的m＝inf",
      "所求的a0=nan"}},
    {"N = 10: s = 36, rows m1, m2 (trunc 2.5), a0..a5, b1..b5", 7,
     {"777", "333", "444", "22", "10"},
     {"所求的R＝388.5",
      "所求的r＝166.5",
      "所求的m＝104.615036",
      "所求的m1=241.97032",
      "所求的m2=252.60727",
      "所求的a0=362.8685",
      "所求的a1=387.01605",
      "所求的a2=453.5423",
      "所求的a3=540.2266",
      "所求的a4=612.62537",
      "所求的a5=640.6575",
      "所求的b1=395.45053",
      "所求的b2=417.7188",
      "所求的b3=480.0085",
      "所求的b4=562.6299",
      "所求的b5=632.4693"}},
    {"ordinary member, N = 16: the bound is trunc(16/8) + 1 = 3, rows at 0, 22.5, 45 degrees; la0 = √(400² + 600² + 1200²) = 1400, la0^ = √(200² + 300² + 600²) = 700; with r = R/2 each ^ row is half its la row", 8,
     {"400", "100", "800", "600", "16"},
     {"所求的R＝200",
      "所求的H1＝1200",
      "所求的m＝78.53982",
      "所求的A＝600",
      "所求的A1＝300",
      "所求的h＝632.4555",
      "所求的B＝600",
      "所求的la-0=1400",
      "所求的la-1=1373.4718",
      "所求的la-2=1364.034",
      "所求的la-0^=700",
      "所求的la-1^=686.7359",
      "所求的la-2^=682.017"}},
    {"N = 12: integer part of 1.5 is 1, bound 2, rows at 0 and 30 degrees only", 8,
     {"400", "100", "800", "600", "12"},
     {"所求的R＝200",
      "所求的H1＝1200",
      "所求的m＝104.71976",
      "所求的A＝600",
      "所求的A1＝300",
      "所求的h＝632.4555",
      "所求的B＝600",
      "所求的la-0=1400",
      "所求的la-1=1368.2667",
      "所求的la-0^=700",
      "所求的la-1^=684.13336"}},
    {"N = 0: the bound is 1, one row of each loop at the NaN angle", 8,
     {"400", "100", "800", "600", "0"},
     {"所求的R＝200",
      "所求的H1＝1200",
      "所求的m＝inf",
      "所求的A＝600",
      "所求的A1＝300",
      "所求的h＝632.4555",
      "所求的B＝600",
      "所求的la-0=nan",
      "所求的la-0^=nan"}},
    {"R = r: H1 divides by zero, A and A1 follow it", 8,
     {"400", "200", "800", "600", "16"},
     {"所求的R＝200",
      "所求的H1＝inf",
      "所求的m＝78.53982",
      "所求的A＝inf",
      "所求的A1＝inf",
      "所求的h＝632.4555",
      "所求的B＝400",
      "所求的la-0=inf",
      "所求的la-1=inf",
      "所求的la-2=inf",
      "所求的la-0^=inf",
      "所求的la-1^=inf",
      "所求的la-2^=inf"}},
    {"H = 0: H1 = 0 and A = 0/0", 8,
     {"400", "100", "800", "0", "8"},
     {"所求的R＝200",
      "所求的H1＝0",
      "所求的m＝157.07964",
      "所求的A＝nan",
      "所求的A1＝nan",
      "所求的h＝200",
      "所求的B＝600",
      "所求的la-0=nan",
      "所求的la-1=nan",
      "所求的la-0^=nan",
      "所求的la-1^=nan"}},
    {"negative N: the integer part of -2 plus 1 lies below 1, no rows", 8,
     {"400", "100", "800", "600", "-16"},
     {"所求的R＝200",
      "所求的H1＝1200",
      "所求的m＝-78.53982",
      "所求的A＝600",
      "所求的A1＝300",
      "所求的h＝632.4555",
      "所求的B＝600"}},
    {"N = 24: bound 4, rows at 0, 15, 30, 45 degrees", 8,
     {"555", "77", "999", "432", "24"},
     {"所求的R＝277.5",
      "所求的H1＝597.9052",
      "所求的m＝72.64933",
      "所求的A＝584.75684",
      "所求的A1＝162.25684",
      "所求的h＝485.7036",
      "所求的B＝845",
      "所求的la-0=890.9758",
      "所求的la-1=849.05786",
      "所求的la-2=821.6131",
      "所求的la-3=812.0401",
      "所求的la-0^=247.22571",
      "所求的la-1^=235.5944",
      "所求的la-2^=227.9791",
      "所求的la-3^=225.3228"}},
    {"ordinary member, N = 4: the step is 90/N = 22.5, rows a0..a4 over a quarter and b1..b4", 9,
     {"400", "600", "500", "700", "4"},
     {"所求的R＝200",
      "所求的r＝300",
      "所求的W1＝250",
      "所求的β1＝15.945395929194216",
      "所求的β2＝65.66433219173386",
      "所求的φ＝8.390271824801529",
      "所求的m＝78.53982",
      "所求的m1＝106.82688",
      "所求的a0=403.11288",
      "所求的a1=424.7951",
      "所求的a2=488.28748",
      "所求的a3=587.18225",
      "所求的a4=708.8724",
      "所求的b1=412.4464",
      "所求的b2=434.23083",
      "所求的b3=503.85324",
      "所求的b4=612.41016"}},
    {"d = 0: r = 0, β2 = arcCos(0) = 1.57079632675, m1 = 0; every row joins the top to one point", 9,
     {"400", "0", "500", "700", "4"},
     {"所求的R＝200",
      "所求的r＝0",
      "所求的W1＝250",
      "所求的β1＝15.945395929194216",
      "所求的β2＝90.00000250705055",
      "所求的φ＝-15.94539763674151",
      "所求的m＝78.53982",
      "所求的m1＝0",
      "所求的a0=701.78345",
      "所求的a1=707.18604",
      "所求的a2=722.34985",
      "所求的a3=744.46735",
      "所求的a4=769.74023",
      "所求的b1=707.18604",
      "所求的b2=722.34985",
      "所求的b3=744.46735",
      "所求的b4=769.74023"}},
    {"N = 0: the step is infinite, one a row at the NaN angle, no b rows", 9,
     {"400", "600", "500", "700", "0"},
     {"所求的R＝200",
      "所求的r＝300",
      "所求的W1＝250",
      "所求的β1＝15.945395929194216",
      "所求的β2＝65.66433219173386",
      "所求的φ＝8.390271824801529",
      "所求的m＝inf",
      "所求的m1＝inf",
      "所求的a0=nan"}},
    {"r beyond √(R² + H²): arcCos gives 0, so β2 = 0", 9,
     {"400", "2000", "500", "700", "4"},
     {"所求的R＝200",
      "所求的r＝1000",
      "所求的W1＝250",
      "所求的β1＝15.945395929194216",
      "所求的β2＝0",
      "所求的φ＝74.05460487030903",
      "所求的m＝78.53982",
      "所求的m1＝69.57491",
      "所求的a0=304.13812",
      "所求的a1=304.7256",
      "所求的a2=309.98502",
      "所求的a3=328.69678",
      "所求的a4=369.42932",
      "所求的b1=316.40488",
      "所求的b2=324.8285",
      "所求的b3=341.33032",
      "所求的b4=374.16663"}},
    {"ordinary member, N = 6: φ negative, rows a0..a6 and b1..b6", 9,
     {"444", "333", "222", "666", "6"},
     {"所求的R＝222",
      "所求的r＝166.5",
      "所求的W1＝111",
      "所求的β1＝18.434948655316244",
      "所求的β2＝76.28037910577223",
      "所求的φ＝-4.715327815358858",
      "所求的m＝58.119465",
      "所求的m1＝45.873367",
      "所求的a0=511.68472",
      "所求的a1=516.3911",
      "所求的a2=530.9406",
      "所求的a3=556.18805",
      "所求的a4=592.39777",
      "所求的a5=638.3291",
      "所求的a6=690.9694",
      "所求的b1=513.32306",
      "所求的b2=516.46185",
      "所求的b3=530.7674",
      "所求的b4=557.59326",
      "所求的b5=596.85236",
      "所求的b6=646.334"}},
};

// Sends the box texts through the page registry rather than calling a page's formulas directly, so
// each golden case also depends on the page being registered under group 9 with this item number.
std::vector<std::string> run(int item, const std::vector<std::string>& inputs)
{
    return PageRegistry::instance().run(9, item, 0, inputs);
}

// The name of each line: the text before its "=" (rows) or "＝" (named lines).
std::vector<std::string> lineNames(const std::vector<std::string>& lines)
{
    // The separator is dropped, so a named line "所求的m1＝…" on page 5 and a row "所求的m1=…" on page 7
    // give the same name. Tests that use these names check which lines appear and in what order,
    // not their punctuation or values.
    std::vector<std::string> names;
    for (const std::string& l : lines) {
        // The full-width sign is looked for first and wins if a line holds both. It is a
        // multi-byte string, so it needs a string search and not a character search.
        const std::size_t full = l.find("＝");
        // With neither sign present, find returns npos and substr keeps the whole line, so an
        // unexpected line shows up in full in the failed comparison instead of vanishing.
        names.push_back(l.substr(0, full != std::string::npos ? full : l.find('=')));
    }
    return names;
}

// prefix + first … prefix + last.
std::vector<std::string> rowNames(const char* prefix, int first, int last)
{
    // Both ends are included: first 0 and last 26 give 27 names, matching a rows that start at 0,
    // while b rows start at 1 and give 26. A last below first gives an empty list.
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i)
        names.push_back(std::string(prefix) + std::to_string(i));
    return names;
}

// Concatenates the parts in the order given, which must be the order the page prints them: named
// lines, then m rows where the page has them, then a rows, then b rows.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The value after the line's last "=" or "＝".
double lineValue(const std::string& line)
{
    // Both searches run from the end, so only the last separator of either kind counts.
    const std::size_t ascii = line.rfind('=');
    const std::size_t full = line.rfind("＝");
    // With no ASCII sign the start falls back to 0, which keeps the comparison with the full-width
    // position below valid.
    std::size_t at = ascii != std::string::npos ? ascii + 1 : 0;
    // The full-width sign takes three bytes in UTF-8, hence the 3. Stepping by one would leave
    // stod facing the rest of the character, and it would throw.
    if (full != std::string::npos && full + 3 > at)
        at = full + 3;
    // stod also reads "inf" and "nan", but throws when no number follows the separator, which
    // fails the calling test.
    return std::stod(line.substr(at));
}

}  // namespace

TEST(SideObliqueSaddleRoundToRound, GoldenLines)
{
    // Whole vectors are compared, so a missing, extra or reordered line fails as well as a wrong
    // digit. Comparing text also lets the "nan" rows match, which a numeric comparison would not,
    // since NaN is unequal to itself. EXPECT lets the remaining cases run after a failure, and the
    // message names the page and the case.
    for (const GoldenCase& c : kCases)
        EXPECT_EQ(run(c.item, c.inputs), c.lines) << "page " << c.item << ": " << c.what;
}

// The bound 180/s + 1 (or 90/s, …) is held as a 4-byte real before it is
// truncated: with the step s a 4-byte real, 180/s can fall just below a
// whole number, and the rounding to 4 bytes then either lifts it back
// (N = 52: 25.9999993 → 26) or keeps it below (N = 58: 29.9999989 → 29.999998).
TEST(SideObliqueSaddleRoundToRound, RowCountsFollowTheStoredBound)
{
    // Names of the fixed lines each page prints before its rows, without separators, as lineNames
    // returns them.
    const std::vector<std::string> side = {"所求的R", "所求的r", "所求的m", "所求的m1"};
    const std::vector<std::string> cut = {"所求的R", "所求的r", "所求的m"};
    // Eight fixed lines, which is why the first a row of page 9 sits at index 8 in the
    // tangent-point test below.
    const std::vector<std::string> saddle = {"所求的R", "所求的r", "所求的W1", "所求的β1", "所求的β2", "所求的φ", "所求的m", "所求的m1"};
    // Unlike GoldenCase this holds names only: the point here is how many rows come out, so the
    // lengths need not be worked out for dozens of rows.
    struct Case {
        const char* what;
        int item;
        std::vector<std::string> inputs;
        std::vector<std::string> names;
    };
    // Between 16 and 32 neighbouring 4-byte reals lie about 1.9e-6 apart, so a quotient is lifted
    // to the whole number only if it falls short by less than about 0.95e-6. N = 52 misses 26 by
    // 0.7e-6 and is lifted; N = 58 misses 30 by 1.1e-6 and is not. Between 8 and 16 the spacing is
    // half that, which still lifts the 12.9999997 of N = 13. Holding the step or the bound in
    // double would change these counts.
    const std::vector<Case> cases = {
        {"side mouth, N = N1 = 52: 26 + 1 rows a and 26 rows b", 5, {"400", "200", "500", "600", "52", "52"},
         join({side, rowNames("所求的a", 0, 26), rowNames("所求的b", 1, 26)})},
        {"side mouth, N = N1 = 58: the 180-degree row a29 and b29 are lost", 5, {"400", "200", "500", "600", "58", "58"},
         join({side, rowNames("所求的a", 0, 28), rowNames("所求的b", 1, 28)})},
        {"oblique cut, N = 52: 90/s is lifted to 13", 7, {"600", "300", "400", "30", "52"},
         join({cut, rowNames("所求的m", 1, 13), rowNames("所求的a", 0, 26), rowNames("所求的b", 1, 26)})},
        {"saddle, N = 13: 90/s = 12.9999997 is lifted to 13", 9, {"400", "600", "500", "700", "13"},
         join({saddle, rowNames("所求的a", 0, 13), rowNames("所求的b", 1, 13)})},
        {"saddle, N = 29: 90/s = 28.999999 stays below 29", 9, {"400", "600", "500", "700", "29"},
         join({saddle, rowNames("所求的a", 0, 28), rowNames("所求的b", 1, 28)})},
    };
    // The name lists differ in length when a row is lost or gained, so the failure output shows
    // which row it was.
    for (const Case& c : cases)
        EXPECT_EQ(lineNames(run(c.item, c.inputs)), c.names) << c.what;
}

// N divides one quarter of the top circle and the saddle's arc alike, so the
// last a row joins the top's point at 90 degrees (R, 0, H) to the saddle's
// tangent point: in the front view that is the tangent from (R, H) to the
// pipe's circle, √(R² + H² − r²) long, and W1 across.
TEST(SideObliqueSaddleRoundToRound, SaddleLastRowReachesTheTangentPoint)
{
    // Raw dimensions as the page takes them, D and d being diameters. The check needs r below √(R²
    // + H²), otherwise no tangent from (R, H) exists and β2 becomes 0.
    struct Case {
        double D, d, W, H;
        int N;
    };
    // N must be one whose last row survives the stored bound: 13 qualifies because its quotient is
    // lifted, whereas 29 would lose row a29 and fail here.
    for (const Case c : {Case{400, 600, 500, 700, 4}, Case{444, 333, 222, 666, 6}, Case{400, 600, 500, 700, 13}, Case{1000, 800, 300, 900, 8}}) {
        // to_string writes the doubles with six decimals, such as "400.000000", so the page has to
        // read that form as the same number as "400".
        const std::vector<std::string> lines = run(9, {std::to_string(c.D), std::to_string(c.d), std::to_string(c.W), std::to_string(c.H), std::to_string(c.N)});
        // The trailing "=" is part of the prefix, so that a1 cannot be taken for a13.
        const std::string last = "所求的a" + std::to_string(c.N) + "=";
        // Eight named lines plus rows a0 to aN make 9 + N lines. This must hold before the row is
        // indexed below.
        ASSERT_GE(lines.size(), 9u + c.N);
        // Row a0 is at index 8, so aN is at 8 + N; for N = 4 that is index 12.
        const std::string& row = lines[8 + c.N];
        // rfind with position 0 can match only at the very start, which makes this a starts-with
        // test. It confirms that the indexed line really is row aN before its value is judged.
        ASSERT_EQ(row.rfind(last, 0), 0u) << row;
        const double R = c.D / 2, r = c.d / 2, W1 = c.W / 2;
        // For the first case this is √(200² + 700² − 300² + 250²) = √502500 = 708.8723, against
        // the golden a4 of 708.8724. It uses no angle at all, so it checks the page's β1, β2 and φ
        // route independently.
        const double tangent = std::sqrt(R * R + c.H * c.H - r * r + W1 * W1);
        // The tolerance is relative, about 0.0014 on a length of 709, leaving room for the 4-byte
        // rounding of the stored intermediate values.
        EXPECT_NEAR(lineValue(row), tangent, tangent * 2e-6) << "N = " << c.N;
    }
}

// β = 90 on the oblique cut: cβ is about 4.5e-11, so the m row and the rows
// at 0 and 180 degrees run to about 6.7e12; at 90 degrees the cut's point
// lies in the plane of reference and a1 = √((R − r)² + (H − R)²) = √(150² + 100²).
TEST(SideObliqueSaddleRoundToRound, ObliqueCutUprightPlane)
{
    // N = 4 makes the step 90 degrees, so the page gives one m row, a rows at 0, 90 and 180
    // degrees, and two b rows: nine lines in all.
    const std::vector<std::string> lines = run(7, {"600", "300", "400", "90", "4"});
    // An ASSERT, because the fixed indexes 3 to 8 below are valid only if exactly these lines came
    // back.
    ASSERT_EQ(lineNames(lines), join({{"所求的R", "所求的r", "所求的m", "所求的m1"}, rowNames("所求的a", 0, 2), rowNames("所求的b", 1, 2)}));
    // The size is R/cβ, 300 divided by about 4.49e-11. Reading the text back and narrowing it to
    // float compares the stored value without fixing how so large a number is written.
    EXPECT_EQ(static_cast<float>(lineValue(lines[3])), 6.682021e12f);
    // At this size neighbouring 4-byte reals are 524288 apart. The m row and the a rows land on
    // adjacent ones, so the two constants differ on purpose and are not interchangeable.
    EXPECT_EQ(static_cast<float>(lineValue(lines[4])), 6682021724160.0f);
    EXPECT_EQ(lines[5], "所求的a1=180.27756");
    EXPECT_EQ(static_cast<float>(lineValue(lines[6])), 6682021724160.0f);
    // Row b1 also runs away because it starts from the cut's point at 0 degrees.
    EXPECT_EQ(static_cast<float>(lineValue(lines[7])), 6682021724160.0f);
    // Row b2 joins the cut's finite point at 90 degrees to the top's point at 180 degrees: √(150²
    // + 300² + 100²) = 350.
    EXPECT_EQ(lines[8], "所求的b2=350");
}

// Pins what each page declares about itself: identity, box order, labels, columns, button and
// figure. Since inputs are passed by position, a reordered box would silently feed values to the
// wrong quantity, and the label check catches that.
TEST(SideObliqueSaddleRoundToRound, Descriptors)
{
    struct Expected {
        ShapeId id;
        int item;
        std::vector<std::string> labels;
        // Needs one entry per label: the loop below indexes it by label position, and its length
        // is not checked.
        std::vector<int> columns;
    };
    // Labels are compared byte for byte, including trailing spaces and the "\r\n" after 马鞍高H, so
    // tidying them in the page breaks this test.
    const std::vector<Expected> pages = {
        {ShapeId::RoundSideMouthRoundBottom, 5, {"下口直径D ", "上口直径d", "上口中心距L", "高度H", "上口多少等分N", "下口多少等分N1"}, {0, 0, 0, 0, 1, 1}},
        {ShapeId::ObliqueRoundTopRoundBottom, 6, {"下口半径R  ", "上口半径r", "下口中心距L", "上口中心距L1", "上下口夹角β", "多少等分N"}, {0, 0, 0, 0, 1, 1}},
        {ShapeId::RoundTopObliqueEllipticBottom, 7, {"下口直径D  ", "上口直径d", "中心高H", "上下口夹角β", "多少等分N"}, {0, 0, 0, 1, 1}},
        {ShapeId::RoundTopRoundedSquareBottom, 8, {"上口直径D  ", "下口直径r", "下口边长L", "中心高H", "多少等分N"}, {0, 0, 0, 1, 1}},
        {ShapeId::RoundTopSaddleBottom, 9, {"上口直径D  ", "马鞍底直径d", "马鞍宽W", "马鞍高H\r\n", "多少等分N"}, {0, 0, 0, 1, 1}},
    };
    const PageRegistry& reg = PageRegistry::instance();
    for (const Expected& e : pages) {
        const PageDescriptor* p = reg.find(9, e.item);
        // find gives a pointer, so this has to stop the test before p is dereferenced. An ASSERT
        // also leaves the whole test, so the later pages go unchecked after a failure.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->id, e.id);
        // Equal sizes are required before the loop indexes p->inputs by the expected labels.
        ASSERT_EQ(p->inputs.size(), e.labels.size()) << e.item;
        for (std::size_t i = 0; i < e.labels.size(); ++i) {
            EXPECT_EQ(p->inputs[i].label, e.labels[i]) << e.item << " input " << i;
            EXPECT_EQ(p->inputs[i].column, e.columns[i]) << e.item << " input " << i;
            // No box is flagged whole, not even the division counts, and none starts with a text
            // in it.
            EXPECT_FALSE(p->inputs[i].whole) << e.item << " input " << i;
            EXPECT_TRUE(p->inputs[i].prefill.empty()) << e.item << " input " << i;
        }
        ASSERT_EQ(p->buttons.size(), 1u);
        EXPECT_EQ(p->buttons[0].caption, "计算");
        // The figure path is built from group and item, for example figures/g9_5.svg for page 5.
        // Only the string is compared; the file itself is not opened.
        EXPECT_EQ(p->figure, "figures/g9_" + std::to_string(e.item) + ".svg");
    }
}
