/*
 * Runs the scatter plot program from typed answers and checks its plot file, exported data base,
 * screen and transcript. Run writes the pairs as a two-column A.DAT, queues the answers and starts
 * ScatrixMain. Answers must match the order of the questions: option, X column, Y column, marker,
 * then what to do with the plot, with a range after each linear column. The same frame, points and
 * fitted line are expected in the plot file and, in inches, in the data base.
 */
#include "xyplot/scatrix.h"

#include <gmock/gmock.h>

#include <iomanip>
#include <sstream>

#include "platform/file_names.h"
#include "support/map_base_reader.h"
#include "support/pen_path.h"
#include "support/scripted_run.h"

namespace punkta::xyplot {
namespace {

using testing::AllOf;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

using Pairs = std::vector<std::pair<double, double>>;

/// After the marker: a plot file, a data base, and the exit.
const std::string kCopyExportAndExit = "\nY\nD\nA.HPG\n0,0,9000,7000\n\nN\nY\nBASE\nTITLE\n5\n";

/// Each line of the data base as "code: x,y x,y".
std::vector<std::string> ExportedLines() {
  std::vector<std::string> lines;
  for (const StoredLine& line : ReadMapBase("BASE").lines) {
    std::ostringstream text;
    // Four significant digits keep rounding noise out of the compared text; log10(2) becomes 1.301
    // after its offset of one.
    text << std::setprecision(4) << line.code << ':';
    for (const StoredPoint& point : line.points) text << ' ' << point.x << ',' << point.y;
    lines.push_back(text.str());
  }
  return lines;
}

class ScatrixTest : public testing::Test {
 protected:
  Outcome Run(const Pairs& pairs, const std::string& answers) {
    std::string data = std::to_string(pairs.size()) + ",2,0,N\n";
    for (const auto& [x, y] : pairs) data += "P," + std::to_string(x) + ',' + std::to_string(y) + '\n';
    PutFile("A.DAT", data);
    host_.Type(answers);
    return RunScripted(host_, ScatrixMain, "A.DAT");
  }

  WorkFolder folder_;
  ScriptedHost host_;
};

// A frame of 1 by 1 inch, and the line y = 1 + 2x through the points (0.1, 1.2) and (0.4, 1.8).
TEST_F(ScatrixTest, DrawsAndExportsLinearAxesLineForLine) {
  // The frame starts one inch from the origin, and an inch is 1016 plotter units, so it runs from
  // 1016 to 2032. The tick at 0.75 inch falls on 1.75 * 1016 = 1778. The point (0.4, 1.8) lies at
  // 1.4 inches both ways, which rounds to 1422. The marker answer 12,2,20 selects pen 12 and a
  // cross whose arms reach 10 units to each side.
  ASSERT_EQ(Run({{0.1, 1.2}, {0.4, 1.8}}, "1\n1\n0,1,.75\n2\n1,2,1.5\n12,2,20\n" + kCopyExportAndExit).status, 0);
  const std::string path = PenPath(Contents("A.HPG"));
  EXPECT_THAT(path, HasSubstr("FS  2; SP 1; LT; "
                              "M1066,1016 D1016,1016 M1066,1778 D1016,1778 "  // left: minor, major, side
                              "M1116,1016 D1016,1016 M1116,2032 D1016,2032 M1016,2032 D1016,1016 "
                              "M1982,1016 D2032,1016 M1982,1778 D2032,1778 "  // right
                              "M1932,1016 D2032,1016 M1932,2032 D2032,2032 M2032,2032 D2032,1016 "
                              "M1016,1016 D1016,1066 M1778,1016 D1778,1066 "  // bottom
                              "M1016,1016 D1016,1116 M2032,1016 D2032,1116 M1016,1016 D2032,1016 "
                              "M1016,2032 D1016,1982 M1778,2032 D1778,1982 "  // top
                              "M1016,2032 D1016,1932 M2032,2032 D2032,1932 M1016,2032 D2032,2032 "
                              "SP 12; LT; M1118,1118 M1108,1118 D1128,1118 M1118,1108 D1118,1128 "
                              "M1422,1422 M1412,1422 D1432,1422 M1422,1412 D1422,1432 "
                              "SP 1; LT; M1016,1016 D1422,1422 M"));
  // Both titles have 26 characters, and advance by 106 across and by 106 up.
  EXPECT_THAT(path, AllOf(HasSubstr("U M3772,508 M"), testing::EndsWith("U M508,3772 SP 0;")));

  // Code 92 is a minor tick, 93 a major tick, 91 a side, 300 a point and 94 the fitted line. That
  // line begins at the start of the X axis, not at the first point, and ends at the largest x.
  const char* lines[] = {
      "92: 1.05,1 1,1", "92: 1.05,1.75 1,1.75", "93: 1,1 1.1,1",  "93: 1,2 1.1,2", "91: 1,1 1,2",  // left
      "92: 2,1 1.95,1", "92: 2,1.75 1.95,1.75", "93: 2,1 1.9,1",  "93: 2,2 1.9,2", "91: 2,2 2,1",  // right
      "92: 1,1 1,1.05", "92: 1.75,1 1.75,1.05", "93: 1,1 1,1.1",  "93: 2,1 2,1.1", "91: 1,1 2,1",  // bottom
      "92: 1,2 1,1.95", "92: 1.75,2 1.75,1.95", "93: 1,2 1,1.9",  "93: 2,2 2,1.9", "91: 1,2 2,2",  // top
      "300: 1.1,1.1",   "300: 1.4,1.4",         "94: 1,1 1.4,1.4"};
  EXPECT_THAT(ExportedLines(), ElementsAreArray(lines));
}

TEST_F(ScatrixTest, FitsDrawsAndExportsLogarithms) {
  // Option 4 makes both axes logarithmic, so no range is typed after either column. The fit is
  // done on the logarithms: they go from (1, 2) to (2, 4), hence slope 2 and intercept 0.
  ASSERT_EQ(Run({{10, 100}, {100, 10000}}, "4\n1\n2\n3,1,40\n" + kCopyExportAndExit).status, 0);
  EXPECT_THAT(host_.transcript(), HasSubstr("r=1.000  b0=    0.0000  b1=    2.0000   HIT RETURN TO CONTINUE? "));
  EXPECT_THAT(PenPath(Contents("A.HPG")),
              AllOf(HasSubstr("SP 1; LT; M1016,1016 D1066,1016 M1016,1322 D1066,1322 "),
                    HasSubstr(" M1016,4064 D1066,4064 M1016,1016 D1016,4064 M3048,1016 D2998,1016 "),
                    HasSubstr("M1016,1016 CI 20 ,5; M2032,3048 CI 20 ,5; SP 1; LT; M1016,1016 D2032,3048 ")));

  const std::vector<std::string> lines = ExportedLines();
  // The left and right sides have three decades of ten ticks plus the side itself, 31 lines each.
  // Bottom and top have two decades, 21 lines each. The last three are two points and the fitted
  // line.
  ASSERT_EQ(lines.size(), 2 * 31 + 2 * 21 + 3U);
  EXPECT_EQ(lines[1], "92: 1,1.301 1.05,1.301");
  EXPECT_EQ(lines[61], "91: 3,1 3,4");
  EXPECT_EQ(lines.back(), "94: 1,1 2,3");
}

TEST_F(ScatrixTest, ShowsThePlotWithItsResultsUnderIt) {
  // The checks are queued between answers because the screen must be looked at while the program
  // waits; after Run returns, the plot would be gone.
  host_.Type("1\n1\n0,1,1\n2\n0,2,1\n4,2,200\n").Then([&] {
    // The means are 2 and 4, and the sums of products are 2 for xy, 2 for xx and 8 for yy. So the
    // slope is 2 / 2 = 1, the intercept 4 - 2 = 2 and r = 2 / sqrt(16) = 0.5.
    EXPECT_EQ(host_.Row(30), "r=0.500  b0=    2.0000  b1=    1.0000   HIT RETURN TO CONTINUE?");
    // 6 by 6 inches in the 460 pixels from (89, 0); the point (2, 6) lies at 3 and 4 inches.
    const Picture picture = host_.picture();
    EXPECT_EQ(picture.PixelAt({89 + 230, 153}), ColourNumber(4));
    EXPECT_EQ(picture.PixelAt({89 + 77, 200}), Colour::kWhite);
  });
  host_.Type("\n\n\n").Then([&] {
    EXPECT_EQ(host_.picture().CellAt({1, 1}), (Cell{'F', Colour::kWhite, Colour::kBlue}));
    EXPECT_EQ(host_.Row(9), "ENTER OPTION: ?");
  });
  EXPECT_EQ(Run({{1, 2}, {2, 6}, {3, 4}}, "5\n").status, 0);
  EXPECT_THAT(ListFiles("*"), testing::ElementsAre("A.DAT"));
}

TEST_F(ScatrixTest, KeepsTheSlopeFarFromZero) {
  Pairs pairs;
  // Squares of x are about 2e13, where singles lie some two million apart, so sums of raw squares
  // in singles would lose these steps of 8. The percent sign in the expected text marks a number
  // too wide for its field.
  for (int i = 0; i < 200; ++i) pairs.emplace_back(4500000 + 8 * i, i / 8.0);
  ASSERT_EQ(Run(pairs, "1\n1\n4500000,400,100\n2\n0,5,1\n1,1,40\n\n\n\n5\n").status, 0);
  EXPECT_THAT(host_.transcript(), HasSubstr("r=1.000  b0=%-70312.5000  b1=    0.0156 "));  // 1/64 and -4500000/64
}

TEST_F(ScatrixTest, DrawsThePointsButNoLineWithoutSpread) {
  // Equal x values leave the slope undefined, equal y values leave r undefined, and a single point
  // has neither spread. The points must still be drawn and exported in all three cases.
  for (const Pairs& pairs : {Pairs{{0.1, 1}, {0.1, 2}, {0.1, 3}}, Pairs{{1, 0.1}, {2, 0.1}, {3, 0.1}}, Pairs{{1, 1}}}) {
    ASSERT_EQ(Run(pairs, "1\n1\n0,1,1\n2\n0,1,1\n2,1,40\n" + kCopyExportAndExit).status, 0);
    EXPECT_EQ(ReadMapBase("BASE").LinesWithCode(300).size(), pairs.size());
    EXPECT_TRUE(ReadMapBase("BASE").LinesWithCode(94).empty());
  }
  EXPECT_THAT(host_.transcript(), AllOf(HasSubstr("CANNOT BE COMPUTED"), Not(HasSubstr("r="))));
}

TEST_F(ScatrixTest, GoesBackToTheRightQuestion) {
  // The k answers a single-key prompt and therefore has no newline after it. Option 2 needs a
  // logarithmic Y axis, so column 1 with its zero is refused there although it was accepted for X.
  // A Y column beyond the last also leads back to the X question, where -1 returns to the menu
  // just as 0 would.
  EXPECT_EQ(Run({{0, 1}, {2.5, 2}}, "6\n2\n3\nk1\n0,0,1\n0,1,1\n0\n1\n1\n0,1,1\n3\nk-1\n5\n").status, 0);
  EXPECT_THAT(host_.transcript(), HasSubstr("ENTER OPTION: ? 6\n"
                                            "THE OPTIONS ARE 1 TO 5\n"
                                            "ENTER OPTION: ? 2\n"
                                            "ENTER DATA COLUMN FOR X AXIS(0 TO EXIT): 3\n"
                                            "VALUE IS GREATER THAN # OF COLS.\n"
                                            "HIT ANY KEY TO CONTINUE\n"
                                            "ENTER DATA COLUMN FOR X AXIS(0 TO EXIT): 1\n"
                                            "MINIMUM VALUE=  0 \n"
                                            "MAXIMUM VALUE=  2.5 \n"
                                            "ENTER START,SCALE,TICKS: 0,0,1\n"
                                            "SCALE AND TICKS MUST BE ABOVE ZERO\n"
                                            "ENTER START,SCALE,TICKS: 0,1,1\n"
                                            "ENTER DATA COLUMN FOR Y AXIS: 0\n"
                                            "THE COLUMNS ARE NUMBERED FROM 1\n"
                                            "ENTER DATA COLUMN FOR Y AXIS: 1\n"
                                            "INVALID OPTION - COLUMN CONTAINS AT LEAST ONE VALUE <= ZERO\n"
                                            "RETURNING TO ALLOW RETRY:\n"
                                            "ENTER DATA COLUMN FOR X AXIS(0 TO EXIT): 1\n"));
  EXPECT_THAT(host_.transcript(), HasSubstr("HIT ANY KEY TO CONTINUE\n"
                                            "ENTER DATA COLUMN FOR X AXIS(0 TO EXIT): -1\n"
                                            "FOLLOWING OPTIONS ARE AVAILABLE:\n"));
  EXPECT_EQ(host_.beeps(), 3 + 2);
}

TEST_F(ScatrixTest, AsksAgainForAHugeSymbolAndStopsAtAnUnknownOne) {
  // The size 1e9 only repeats the marker question, while symbol 999 ends the run with status 1.
  EXPECT_THAT(Run({{1, 1}}, "4\n1\n2\n1,11,1e9\n1,999,40\n"),
              testing::FieldsAre(1, "SYMBOL  999  NOT FOUND IN SYMBOL FILE(CONFIG8.SYM)"));
  EXPECT_EQ(ListFiles("*.TMP").size(), 1U);
}

}  // namespace
}  // namespace punkta::xyplot
