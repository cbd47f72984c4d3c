// Tees and the tapered elbow (elbow-and-tee window, pages 4-8): golden lines
// and the geometry of the tapered elbow's development.
//
// The expected lines were worked out apart from the program, from the
// formulas with every stored value rounded to 4 bytes; the tapered elbow's
// joints were checked against the intersection of the cone with itself
// turned about the joint centre, found numerically in three dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "golden.h"

using namespace tw;
using namespace tw::test;

namespace {

// Runs the tee and tapered elbow pages and checks the text lines they list, in exact wording and
// as geometry. Calling run with a page number and the input boxes as text gives back the result
// lines. The golden table fixes these lines literally, while the later tests pick lines out by
// their opening words and compare them, or read their numbers and add them up. For the tapered
// elbow those sums run along a generator of the cone, piece after piece, and must meet
// independently found joints and the full slant length. The labels are therefore part of the
// contract: a changed bracket or equals sign stops a line from being found.
const WindowPages run{ShapeGroup::ElbowTee};

// The tapered elbow's ordinates of piece `piece` (its label), k = 0 .. .
std::vector<double> ordinates(const Lines& lines, const std::string& piece)
{
    // The comma after the label closes it, so piece 1 cannot also pick up a label such as 10.
    // Values are taken in listing order, so the index equals k as long as the piece is listed
    // once; a two-piece elbow lists piece 2 twice and yields both runs one after the other.
    std::vector<double> v;
    for (const std::string& l : linesStarting(lines, "所求f(" + piece + ","))
        v.push_back(valueOf(l));
    return v;
}

}  // namespace

// --- Golden lines ------------------------------------------------------------

TEST(TeesTaperedElbow, GoldenLines)
{
    // Each entry holds a description, the page, the input boxes in window order and the expected
    // lines. The numbers can be retraced by hand: page 4 with D 300 and t 4 gives L = π·(300 − 4)
    // = 929.911, and at 60 degrees f(0) = 150·tan 30 = 86.603 and f(6) = 150·tan 60 = 259.808.
    // Labels mix ASCII and full-width brackets and equals signs, so copy them exactly when adding
    // cases.
    const std::vector<GoldenCase> cases = {
        {"equal tee at 90: (D/2)|cos a| both sides, fixed zero at 90", 4, {"300", "12", "90", "4"},
         {
             "展开图总长度L=929.91144",
             "所求长度为f(0)＝150",
             "所求长度为f(1)＝129.90381",
             "所求长度为f(2)＝75",
             "所求长度为f(3)＝0",
             "所求长度为f(4)＝75",
             "所求长度为f(5)＝129.90381",
             "所求长度为f(6)＝150",
         }},
        {"equal tee, angle 60.9 taken as 60", 4, {"300", "12", "60.9", "4"},
         {
             "展开图总长度L=929.91144",
             "所求长度为f(0)＝86.60254",
             "所求长度为f(1)＝75",
             "所求长度为f(2)＝43.30127",
             "所求长度为f(3)＝0",
             "所求长度为f(4)＝129.90381",
             "所求长度为f(5)＝225",
             "所求长度为f(6)＝259.80762",
         }},
        {"equal tee, n = 28: the double quotient puts k = 7 on 90", 4, {"300", "28", "60", "4"},
         {
             "展开图总长度L=929.91144",
             "所求长度为f(0)＝86.60254",
             "所求长度为f(1)＝84.43124",
             "所求长度为f(2)＝78.02619",
             "所求长度为f(3)＝67.70859",
             "所求长度为f(4)＝53.9958",
             "所求长度为f(5)＝37.575436",
             "所求长度为f(6)＝19.270872",
             "所求长度为f(7)＝0",
             "所求长度为f(8)＝57.81262",
             "所求长度为f(9)＝112.7263",
             "所求长度为f(10)＝161.9874",
             "所求长度为f(11)＝203.12578",
             "所求长度为f(12)＝234.07858",
             "所求长度为f(13)＝253.2937",
             "所求长度为f(14)＝259.80762",
         }},
        {"equal tee, n = 12.7 stays real: twelve passes, no point on 90", 4, {"300", "12.7", "60", "4"},
         {
             "展开图总长度L=929.91144",
             "所求长度为f(0)＝86.60254",
             "所求长度为f(1)＝76.21826",
             "所求长度为f(2)＝47.555725",
             "所求长度为f(3)＝7.4886293",
             "所求长度为f(4)＝103.123055",
             "所求长度为f(5)＝203.98158",
             "所求长度为f(6)＝255.92232",
         }},
        {"equal tee, angle 0: tan 0 divides", 4, {"300", "4", "0", "4"},
         {
             "展开图总长度L=929.91144",
             "所求长度为f(0)＝0",
             "所求长度为f(1)＝0",
             "所求长度为f(2)＝inf",
         }},
        {"equal tee, n = 0", 4, {"300", "0", "60", "4"}, {"展开图总长度L=929.91144"}},
        {"equal tee, negative n", 4, {"300", "-12", "60", "4"}, {"展开图总长度L=929.91144"}},
        {"Y tee at 120: tan 30 below 90, tan 60 above", 5, {"300", "12", "120", "4"},
         {
             "展开图总长度L=929.91144",
             "所求长度为f(0)＝86.60254",
             "所求长度为f(1)＝75",
             "所求长度为f(2)＝43.30127",
             "所求长度为f(3)＝0",
             "所求长度为f(4)＝43.30127",
             "所求长度为f(5)＝75",
             "所求长度为f(6)＝86.60254",
         }},
        {"reducing square tee: X shown as a double, Y stored", 6, {"400", "200", "3", "12"},
         {
             "大圆柱展开图总长度L=1247.2123",
             "小圆柱展开图总长度L=618.89374",
             "所求长度为f(0)＝200",
             "所求长度为f(1)＝193.64917",
             "所求长度为f(2)＝180.27756",
             "所求长度为f(3)＝173.20508",
             "所求大圆柱X(0)＝100",
             "所求大圆柱Y(0)＝0",
             "所求大圆柱X(1)＝86.60253882408142",
             "所求大圆柱Y(1)＝50.53605",
             "所求大圆柱X(2)＝50",
             "所求大圆柱Y(2)＝89.56648",
             "所求大圆柱X(3)＝0",
             "所求大圆柱Y(3)＝104.71976",
         }},
        {"reducing square tee with D = d, t 2.9 taken as 2", 6, {"200", "200", "2.9", "12"},
         {
             "大圆柱展开图总长度L=622.03534",
             "小圆柱展开图总长度L=622.03534",
             "所求长度为f(0)＝100",
             "所求长度为f(1)＝86.60254",
             "所求长度为f(2)＝50.000004",
             "所求长度为f(3)＝0",
             "所求大圆柱X(0)＝100",
             "所求大圆柱Y(0)＝0",
             "所求大圆柱X(1)＝86.60253882408142",
             "所求大圆柱Y(1)＝52.35988",
             "所求大圆柱X(2)＝50",
             "所求大圆柱Y(2)＝104.71976",
             "所求大圆柱X(3)＝0",
             "所求大圆柱Y(3)＝157.07964",
         }},
        {"reducing square tee, n = 0: one point at the angle 0/0", 6, {"400", "200", "3", "0"},
         {
             "大圆柱展开图总长度L=1247.2123",
             "小圆柱展开图总长度L=618.89374",
             "所求长度为f(0)＝200",
             "所求大圆柱X(0)＝0",
             "所求大圆柱Y(0)＝0",
         }},
        {"reducing square tee, negative n", 6, {"400", "200", "3", "-8"},
         {"大圆柱展开图总长度L=1247.2123", "小圆柱展开图总长度L=618.89374"}},
        {"reducing oblique tee at 60, full circle", 7, {"400", "200", "12", "60", "6", "4"},
         {
             "所求长度为f(0)＝288.67514",
             "所求长度为f(1)＝273.6068",
             "所求长度为f(2)＝237.03412",
             "所求长度为f(3)＝200",
             "所求长度为f(4)＝179.29909",
             "所求长度为f(5)＝173.6068",
             "所求长度为f(6)＝173.20508",
             "所求长度为f(7)＝173.6068",
             "所求长度为f(8)＝179.29909",
             "所求长度为f(9)＝200",
             "所求长度为f(10)＝237.03412",
             "所求长度为f(11)＝273.6068",
             "所求大圆柱Y（0)＝0",
             "所求大圆X(0)＝0",
             "所求大圆柱Y（1)＝50.536048412323",
             "所求大圆X(1)＝19.136705",
             "所求大圆柱Y（2)＝89.56647515296936",
             "所求大圆X(2)＝69.12178",
             "所求大圆柱Y（3)＝104.71975803375244",
             "所求大圆X(3)＝130.94011",
             "所求大圆柱Y（4)＝89.56647515296936",
             "所求大圆X(4)＝184.59184",
             "所求大圆柱Y（5)＝50.536048412323",
             "所求大圆X(5)＝219.13672",
             "所求大圆柱Y（6)＝8.979318677493353e-09",
             "所求大圆X(6)＝230.94011",
             "所求大圆柱Y（7)＝-50.536048412323",
             "所求大圆X(7)＝219.13672",
             "所求大圆柱Y（8)＝-89.56647515296936",
             "所求大圆X(8)＝184.59184",
             "所求大圆柱Y（9)＝-104.71975803375244",
             "所求大圆X(9)＝130.94011",
             "所求大圆柱Y（10)＝-89.56647515296936",
             "所求大圆X(10)＝69.12178",
             "所求大圆柱Y（11)＝-50.536048412323",
             "所求大圆X(11)＝19.136705",
             "所求展开长度为S1＝1237.787505479",
             "所求展开长为S2＝615.752160086",
         }},
        {"reducing oblique tee, n = 0", 7, {"400", "200", "0", "60", "6", "4"},
         {"所求展开长度为S1＝1237.787505479", "所求展开长为S2＝615.752160086"}},
        {"tapered elbow of three pieces", 8, {"400", "200", "600", "90", "3", "12"},
         {
             "所求β＝22.5",
             "所求l1=l3＝248.52814",
             "所求l(2)=497.05627",
             "所求h＝994.11255",
             "所求H＝1988.2251",
             "所求L＝999.1295",
             "所求L1＝1998.259",
             "所求γ＝84.25581341490565",
             "所求R(2)=174.12123",
             "所求R(3)=124.372314",
             "所求h(1)=268.94547",
             "所求h(2)=760.1682",
             "所求θ＝36.031364",
             "所求S＝1236.0323",
             "所求m＝104.71976",
             "所求f(1,0)=195.17421",
             "所求f(1,1)=205.61632",
             "所求f(1,2)=233.53772",
             "所求f(1,3)=270.30273",
             "所求f(1,4)=305.56717",
             "所求f(1,5)=330.48343",
             "所求f(1,6)=339.421",
             "所求f(2,0)=618.2005",
             "所求f(2,1)=601.3744",
             "所求f(2,2)=555.6557",
             "所求f(2,3)=493.7018",
             "所求f(2,4)=432.17664",
             "所求f(2,5)=387.31653",
             "所求f(2,6)=370.92032",
             "所求f(3,0)=185.7548",
             "所求f(3,1)=192.13881",
             "所求f(3,2)=209.9361",
             "所求f(3,3)=235.12497",
             "所求f(3,4)=261.3857",
             "所求f(3,5)=281.32956",
             "所求f(3,6)=288.7882",
         }},
    };
    expectGolden(run, cases);
}

// --- Behaviour ---------------------------------------------------------------

TEST(TeesTaperedElbow, WholeNumberBoxesAreTruncated)
{
    // β on the tees, t on the square reducing tee, n on the oblique tee, λ on
    // the tapered elbow.
    EXPECT_EQ(run(5, {"300", "12", "120.9", "4"}), run(5, {"300", "12", "120", "4"}));
    // The value 3.99 tells cutting off from rounding: rounded to 4 it would give a large cylinder
    // length of π·396 = 1244.07 instead of π·397 = 1247.21.
    EXPECT_EQ(run(6, {"400", "200", "3.99", "12"}), run(6, {"400", "200", "3", "12"}));
    // Truncation of n is a rule of this page and not of the whole group: the golden case for page
    // 4 keeps n = 12.7 as a real number and gets different ordinates from n = 12.
    EXPECT_EQ(run(7, {"400", "200", "12.7", "60", "6", "4"}), run(7, {"400", "200", "12", "60", "6", "4"}));
    EXPECT_EQ(run(8, {"400", "200", "600", "90.9", "3", "12"}), run(8, {"400", "200", "600", "90", "3", "12"}));
}

// The arc Y depends on the two radii and the position around the branch: at 90 degrees it is
// 200·asin(100/200) = 104.72 whatever the tilt. The tilt moves points along the main pipe, so X
// and the branch ordinates must change while Y stays the same.
TEST(TeesTaperedElbow, ObliqueTeeHoleArcsDoNotDependOnTheAngle)
{
    const Lines at60 = run(7, {"400", "200", "12", "60", "6", "4"});
    const Lines at45 = run(7, {"400", "200", "12", "45", "6", "4"});
    // The Y label opens with a full-width bracket and the X label with an ASCII one. With the
    // wrong bracket both sides would be empty lists, which compare equal, so the prefix has to
    // follow the page's spelling.
    EXPECT_EQ(linesStarting(at45, "所求大圆柱Y（"), linesStarting(at60, "所求大圆柱Y（"));
    EXPECT_NE(linesStarting(at45, "所求大圆X("), linesStarting(at60, "所求大圆X("));
    EXPECT_NE(linesStarting(at45, "所求长度为f("), linesStarting(at60, "所求长度为f("));
    // X is measured from the point k = 0, which is why it stays 0 at either angle. The opposite
    // point k = 6 then gives the full length of the hole: 200 / sin 45 = 282.84 here, against
    // 230.94 at 60 degrees.
    EXPECT_EQ(linesStarting(at45, "所求大圆X(0)")[0], "所求大圆X(0)＝0");
    // Across the top line the hole is d / sin β long.
    EXPECT_NEAR(valueOf(linesStarting(at45, "所求大圆X(6)")[0]), 200 / std::sin(std::numbers::pi / 4), 1e-3);
}

TEST(TeesTaperedElbow, TaperedElbowOfFivePiecesListsEveryPiece)
{
    const Lines lines = run(8, {"400", "200", "600", "90", "5", "12"});
    // The list is in output order. For five pieces β = 90 / (2·4) = 11.25 and l1 = 600·tan 11.25 =
    // 119.347; the three middle pieces are twice as long, so h = 8·119.347 = 954.779. H is twice h
    // because the cone narrows from 400 to 200 over h.
    const Lines named = {
        "所求β＝11.25",
        "所求l1=l5＝119.34742",
        "所求l(2)=238.69484",
        "所求l(3)=238.69484",
        "所求l(4)=238.69484",
        "所求h＝954.77936",
        "所求H＝1909.5587",
        "所求L＝960.0019",
        "所求L1＝1920.0038",
        "所求γ＝84.02085490745048",
        "所求R(2)=186.47998",
        "所求R(3)=161.61598",
        "所求R(4)=136.75198",
        "所求R(5)=111.887985",
        "所求h(1)=139.54095",
        "所求h(2)=375.5433",
        "所求h(3)=611.5457",
        "所求h(4)=847.54803",
        "所求θ＝37.499928",
        "所求S＝1234.3276",
        "所求m＝104.71976",
    };
    // This must stop the test before the next line, since begin() plus named.size() would run past
    // the end of a shorter list.
    ASSERT_GE(lines.size(), named.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(named.size())), named);
    // Then seven ordinates (k = 0 .. 6) of each piece in turn, 1 to 5.
    ASSERT_EQ(lines.size(), named.size() + 5 * 7);
    // The position is computed from piece and k, so the order is checked as well as the presence
    // of the labels. With 21 named lines, f(3,2) must stand at index 21 + 2·7 + 2 = 37. Searching
    // backwards from position 0 returns 0 just when the line starts with the label.
    for (int piece = 1; piece <= 5; ++piece)
        for (int k = 0; k <= 6; ++k)
            EXPECT_EQ(lines[named.size() + static_cast<std::size_t>((piece - 1) * 7 + k)]
                          .rfind("所求f(" + std::to_string(piece) + "," + std::to_string(k) + ")=", 0),
                      0u)
                << piece << "," << k;
}

// The joints found as the intersection of the cone with its copy turned by
// 2β about each joint centre (numerically, in three dimensions): the slant
// from the large mouth to joint c along the generators at 0, 90 and 180
// degrees of the development, for D 400, d 200, R 600, λ 90, N 5.
TEST(TeesTaperedElbow, TaperedElbowJointsLieWhereTheConesMeet)
{
    const Lines lines = run(8, {"400", "200", "600", "90", "5", "12"});
    // Rows are joints 1 to 4 and columns the generators at 0, 90 and 180 degrees. Odd joints rise
    // across a row and even ones fall, because neighbouring joints tilt in opposite directions
    // along the development.
    const double joints[4][3] = {
        {102.4383, 140.3042, 176.6246},
        {409.0752, 377.5975, 344.7803},
        {587.1224, 614.8908, 641.5257},
        {873.9763, 852.1840, 829.4645},
    };
    // The outer index is zero-based, so pieces[0] holds the ordinates of the piece labelled 1.
    std::vector<std::vector<double>> pieces;
    for (int piece = 1; piece <= 5; ++piece)
        pieces.push_back(ordinates(lines, std::to_string(piece)));
    for (int j = 0; j < 4; ++j) {
        for (int at = 0; at < 3; ++at) {
            // The step is 360 / 12 = 30 degrees, so k = 0, 3 and 6 are the three tabulated
            // generators. Another division count in the inputs would need another factor here.
            const std::size_t k = static_cast<std::size_t>(at * 3);  // 0, 90, 180 degrees
            // An ordinate is the length of one piece, not a distance from the mouth, so joint j +
            // 1 is reached by adding pieces 1 to j + 1. At 0 degrees joint 2 needs f(1,0) + f(2,0)
            // = 409.075. The fifth piece ends at the small mouth and has no joint to compare.
            double slant = 0;
            for (int p = 0; p <= j; ++p)
                slant += pieces[static_cast<std::size_t>(p)].at(k);
            EXPECT_NEAR(slant, joints[j][at], 2e-3) << "joint " << j + 1 << " point " << k;
        }
    }
}

// Every piece's ordinates are positive and the pieces add up, at every point,
// to the whole generator L1 - L between the two mouths.
TEST(TeesTaperedElbow, TaperedElbowPiecesFillTheWholeGenerator)
{
    struct Case {
        Lines inputs;
        // Repeats the fifth input box as a number, so the two must be changed together.
        int pieces;
    };
    const std::vector<Case> cases = {
        {{"400", "200", "600", "90", "3", "12"}, 3},
        {{"400", "200", "600", "90", "4", "28"}, 4},
        {{"400", "200", "600", "90", "5", "12"}, 5},
        {{"600", "300", "900", "120", "7", "16"}, 7},
        {{"400", "200", "600", "90", "2", "12"}, 2},
    };
    for (const Case& c : cases) {
        const Lines lines = run(8, c.inputs);
        // The full-width equals sign in the prefix keeps L apart from L1. For the first case the
        // generator is 1998.259 − 999.1295 = 999.1295, which f(1,0) + f(2,0) + f(3,0) = 195.174 +
        // 618.201 + 185.755 also gives.
        const double whole = valueOf(linesStarting(lines, "所求L1＝").at(0)) - valueOf(linesStarting(lines, "所求L＝").at(0));
        // Half the circle including both ends: n = 12 gives 7 points and n = 28 gives 15. The
        // division is on integers, so the cases use even n to land on 180 degrees.
        const std::size_t points = static_cast<std::size_t>(std::stoi(c.inputs[5]) / 2 + 1);
        std::vector<double> sum(points, 0.0);
        // With two pieces the second is the last one, listed under both labels.
        const int listed = c.pieces == 2 ? 1 : c.pieces;
        for (int piece = 1; piece <= listed; ++piece) {
            const std::vector<double> v = ordinates(lines, std::to_string(piece));
            // A size mismatch ends the test here, before the loop indexes v and sum with the same
            // k.
            ASSERT_EQ(v.size(), points) << piece;
            for (std::size_t k = 0; k < points; ++k) {
                // A zero or negative length would mean that the two joints bounding the piece
                // touch or cross on this generator, which the sum alone would not reveal.
                EXPECT_GT(v[k], 0) << c.inputs[4] << " pieces, piece " << piece << " point " << k;
                sum[k] += v[k];
            }
        }
        if (c.pieces == 2) {
            const std::vector<double> last = ordinates(lines, "2");
            ASSERT_EQ(last.size(), 2 * points);  // the second loop and the last loop
            // The two listings of piece 2 must agree, and just one of them goes into the sum;
            // adding both would count the piece twice and overshoot the generator.
            for (std::size_t k = 0; k < points; ++k) {
                EXPECT_EQ(last[k], last[points + k]);
                sum[k] += last[k];
            }
        }
        for (std::size_t k = 0; k < points; ++k)
            EXPECT_NEAR(sum[k], whole, whole * 2e-6) << c.inputs[4] << " pieces, point " << k;
    }
}

// Two pieces are the smallest elbow here: β = 90 / 2 = 45, so l1 = 600·tan 45 = 600, h = 1200 and
// H = 2·1200 = 2400. There is no middle piece, hence no l(j) line, while R(j) starts at 2 and h(j)
// ends at N − 1, which leaves one line of each.
TEST(TeesTaperedElbow, TaperedElbowOfTwoPieces)
{
    const Lines lines = run(8, {"400", "200", "600", "90", "2", "12"});
    EXPECT_TRUE(linesStarting(lines, "所求l(").empty());
    EXPECT_EQ(linesStarting(lines, "所求R("), Lines{"所求R(2)=149.48195"});
    EXPECT_EQ(linesStarting(lines, "所求h("), Lines{"所求h(1)=624.82764"});
    EXPECT_EQ(linesStarting(lines, "所求l1=l"), Lines{"所求l1=l2＝600"});
    EXPECT_EQ(linesStarting(lines, "所求H＝"), Lines{"所求H＝2400"});
}

TEST(TeesTaperedElbow, TaperedElbowWithoutDivisions)
{
    // n = 0: m and the step are infinite; the one point k = 0 has the angle
    // ∞·0, a NaN, in each ordinate loop.
    const Lines lines = run(8, {"400", "200", "600", "90", "3", "0"});
    EXPECT_EQ(linesStarting(lines, "所求m＝"), Lines{"所求m＝inf"});
    // The lines are compared as text, so nan matches nan, which it would not do as a number. The
    // extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(linesStarting(lines, "所求f("), (Lines{"所求f(1,0)=nan", "所求f(2,0)=nan", "所求f(3,0)=nan"}));
    // A negative n gives no ordinates; the named lines stay.
    const Lines negative = run(8, {"400", "200", "600", "90", "3", "-4"});
    EXPECT_TRUE(linesStarting(negative, "所求f(").empty());
    // This height is the same as in the golden case with n = 12, since n divides the development
    // and has no part in the elbow's heights.
    EXPECT_EQ(linesStarting(negative, "所求h(2)="), Lines{"所求h(2)=760.1682"});
}
