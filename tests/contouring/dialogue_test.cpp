/*
 * Runs the whole contouring program against a scripted user and checks its messages, screen rows,
 * pixels and files. A test puts its input files into a work folder, types the answers in the order
 * of the questions, and places checks between them with Then, to be made when the script gets that
 * far. One answer too many or too few shifts all that follow, so a changed question means changing
 * the shared scripts below as well. Most expected numbers follow from the lattice, whose value is
 * 100 + x everywhere.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "contouring/isoliner.h"
#include "formats/rounding.h"
#include "platform/file_names.h"
#include "support/map_base_reader.h"
#include "support/scripted_run.h"

namespace punkta::contouring {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Gives lines such as "A,0.000000 40.000000 0 0 0 3.000000": the three zeros stand between the
// position and the value.
std::string Record(const std::string& id, double x, double y, double z) {
  return id + "," + std::to_string(x) + " " + std::to_string(y) + " 0 0 0 " + std::to_string(z) + "\n";
}

/// `count` points in rows of `across`, `step` apart, on the plane z = 100 + x. Each is named for its column and row.
std::string Lattice(int count, int across, double step, const std::string& type = "C") {
  std::string text = std::to_string(count) + ",1,0," + type + "\n";
  for (int i = 0; i < count; ++i) {
    // With 5 across, point 7 is in column 2 of row 1: at a step of 10 it is P21 at (20, 10) with
    // the value 120.
    const int column = i % across, row = i / across;
    text += Record("P" + std::to_string(column) + std::to_string(row), column * step, row * step, 100 + column * step);
  }
  return text;
}

// Answers for the 5 by 5 lattice from 0 to 40.
const std::string kLoad = "N\n1\nY\n";
// Minimum, maximum and interval give the levels 105, 115, 125 and 135. They run upright at x = 5,
// 15, 25 and 35, midway between the lattice columns, so no contour touches a data point.
const std::string kContoured = kLoad + "105\n135\n10\nY\n N\n";  // up to the review question
// Declines the review, the data base of the contours and the grid, in that order.
const std::string kNothingMore = "N\nN\nN\n";

/// The plot shows -2 to 42 each way, on 460 pixels down and, cut from 459.99997, on 459 across from column 30.
Pixel ScreenPixel(double x, double y) {
  // Rows count downward, so y is taken from the top: (10, 5) is column 30 + 125 and row 387. This
  // holds only for the full view, not inside a window.
  return {30 + RoundToEven((x + 2) * 459 / 44), RoundToEven((42 - y) * 460 / 44)};
}

class Isoliner : public testing::Test {
 protected:
  Isoliner() { PutFile("IN.DAT", Lattice(25, 5, 10)); }

  static Outcome Run(ScriptedHost& host, const std::string& file = "IN.DAT") {
    return RunScripted(host, IsolinerMain, file);
  }

  // For runs that must succeed. Tests that expect a fatal message call Run instead, since the
  // script and the temporary files are judged here too.
  static void RunToTheEnd(ScriptedHost& host, const std::string& file = "IN.DAT") {
    const Outcome outcome = Run(host, file);
    EXPECT_EQ(outcome.status, 0) << outcome.message << '\n' << host.transcript();
    EXPECT_TRUE(host.script_used_up());
    EXPECT_THAT(ListFiles("*.TMP"), IsEmpty());
  }

  // Declared ahead of the host, and in place before the constructor's body writes IN.DAT.
  WorkFolder folder_;
  ScriptedHost host_;
};

TEST_F(Isoliner, AsksForAFileUntilOneOpensOrTheUserQuits) {
  RunToTheEnd(host_.Type("\nquit\n"), "NONE.DAT");
  // Once for NONE.DAT and once for the empty answer; "quit" is taken in small letters.
  EXPECT_EQ(host_.TimesShown("OPENING RANDOM POINTS FILE\nRETURNING TO ALLOW RE-ENTRY.\nENTER INPUT"), 2);
}

TEST_F(Isoliner, KnowsOnlyItsOwnScreens) {
  // One is a known kind in small letters, the other no known kind.
  for (const char* kind : {"cgac", "HERM"}) {
    PutFile("CONFIG8.SCR", kind);
    EXPECT_EQ(RunScripted(host_, IsolinerMain, "IN.DAT", ".").message,
              "INVALID SCREEN SPECIFICATIONS IN .\\CONFIG8.SCR - USE CGAC, EGAC, OR VGAC");
  }
  PutFile("CONFIG8.SCR", "CGAM");
  host_.Type(kContoured + "Y\n").Then([&] {
    EXPECT_EQ(host_.Row(6), std::string(68, ' ') + "E=CHG. RAD.");
    EXPECT_EQ(host_.Row(25), "ENTER DESIRED FUNCTION                  USE HOT KEYS TO SELECT");
  });
  // X leaves the review, and the two refusals decline the data base and the grid.
  EXPECT_EQ(RunScripted(host_.Type("XN\nN\n"), IsolinerMain, "IN.DAT", ".").status, 0);
}

TEST_F(Isoliner, StopsWhenTheDataCannotBeContoured) {
  // This polygon starts at 100, while the lattice ends at 40, so trimming with it leaves nothing.
  PutFile("FAR.TRM", "100,100\n200,100\n200,200\n");
  PutFile("ODD.TRM", "100,100\n200\n");
  PutFile("M.PRJ", "4\n6378\n6357\n0,0,0,E\n");
  // Two points with the same x and value; the third point decides which message comes. At (0, 1)
  // it repeats B, at (0, 2) all x are equal, and at (1, 2) with value 1 only the values are.
  const std::string two = Record("A", 0, 0, 1) + Record("B", 0, 1, 1);
  const struct {
    std::string file, answers, message;
  } cases[] = {
      {"1,1,0,N\nA,1\n", "", "HAS NO LOCATIONS"},
      {"1,0,0,C\n", "", "HAS NO DATA COLUMNS"},
      {"1,51,0,C\n", "", "TOO MANY COLUMNS"},
      {"2,1,0,C\n" + two, kLoad, "FEWER THAN THREE POINTS"},
      {"3,1,0,C\n" + two + Record("C", 0, 1, 2), "N\n1\nN\n", "FEWER THAN THREE POINTS"},
      {"3,1,0,C\n" + two + Record("C", 0, 2, 2), kLoad, "THE SAME X"},
      {Lattice(3, 3, 1), kLoad, "THE SAME Y"},
      {"3,1,0,C\n" + two + Record("C", 1, 2, 1), kLoad, "THE SAME VALUE"},
      {"3,1,0,C\n" + two + "C,1 1E39 0 0 0 5\n", kLoad, "LINE 4: NUMBER TOO LARGE"},
      {Lattice(3002, 60, 1), kLoad, "TOO MANY LOCATIONS.\nPROGRAM HAS A 3000 POINT LIMITATION."},
      {Lattice(3002, 60, 1, "GDD"), "m.prj\n" + kLoad, "PROGRAM HAS A 3004 POINT LIMITATION."},
      {Lattice(25, 5, 10), "Y\nNONE\nFAR.TRM\nN\n1\n", "POLYGON TRIM RESULTED IN NO DATA VALUES"},
      {Lattice(25, 5, 10), "Y\nODD.TRM\n", "ODD.TRM"},
  };
  for (const auto& [file, answers, message] : cases) {
    PutFile("BAD.DAT", file);
    // A new host for each case, so that no answer or transcript carries over.
    ScriptedHost host;
    const Outcome outcome = Run(host.Type(answers), "BAD.DAT");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.message, HasSubstr(message));
  }
}

TEST_F(Isoliner, TakesUpTo3001PointsAndDoesNotCountTheTrimmedOnes) {
  PutFile("BIG.DAT", Lattice(3060, 60, 1));
  // The file has 51 rows of 60. Rows 0 to 49 make 3000 points and (0, 50) one more, provided that
  // points on the polygon's edge count as inside. The other 59 are dropped before the limit is
  // applied.
  PutFile("BIG.TRM", "0,0\n59,0\n59,49\n0.5,49\n0,50\n");  // fifty rows, and one point of the next on a vertex
  RunToTheEnd(host_.Type("Y\nBIG.TRM\n\n0\n\n\n\n\n\n N\n" + kNothingMore), "BIG.DAT");
  EXPECT_THAT(host_.transcript(), HasSubstr("NO OF POINTS= 3001"));
}

TEST_F(Isoliner, ListsDuplicatesOrKeepsTheFirstOfThem) {
  PutFile("DUP.DAT", "5,1,0,C\n" + Record("A", 0, 0, 1) + Record("B", 0, 0, 99) + Record("C", 0, 0, 98) +
                         Record("D", 40, 0, 2) + Record("E", 0, 40, 3));
  ScriptedHost checking;
  EXPECT_THAT(Run(checking.Type("N\n1\n\n"), "DUP.DAT").message, StartsWith("PROGRAM CANNOT PROCEED"));
  // Three points in one place are reported as three pairs.
  EXPECT_THAT(checking.transcript(), HasSubstr("DUPLICATE POINT AB\nDUPLICATE POINT AC\nDUPLICATE POINT BC\nPROGRAM"));

  ScriptedHost host(ScriptedHost::Pointer::kMouse);
  host.Type("N\n1\nN\n").Then([&] {
    // The maximum is that of E. A value of 99 or 98 would mean that B or C had been kept instead
    // of A.
    EXPECT_THAT(host.Row(6), HasSubstr("Z MAXIMUM=    3.000"));
    EXPECT_EQ(host.Row(9), "     POINTS LEFT OUT AS DUPLICATE LOCATIONS: 2");
  });
  host.Type("\n\n\n\n N\nY\nA").Click(ScreenPixel(40, 0)).Then([&] { EXPECT_THAT(host.Row(30), StartsWith("D ")); });
  EXPECT_EQ(Run(host.Type(" XN\nN\n"), "DUP.DAT").status, 0);
}

TEST_F(Isoliner, KeepsPointsAndSegmentsInTemporaryFilesOfTheirOwn) {
  PutFile("TRI.DAT", "3,2,0,C\n\" A LONG NAME THAT IS CUT\" 0 0 0 0 0 9 0\nB,8 0 99999.5 0 0 9 4\nC,0 8 0 0 0 9 8\n");
  // Columns 3 and -1 are refused, then column 2 is taken, with the values 0, 4 and 8. Equal limits
  // of .25 ask for a single level.
  host_.Type("N\n3\n-1\n2\nY\n.25\n.25\n1\nY\n").Then([] {
    std::vector<std::string> files;
    for (const std::string& name : ListFiles("*.TMP")) files.push_back(Contents(name));
    // The names are not known beforehand, so the files are told apart by size: one segment is
    // shorter than six records.
    std::ranges::sort(files, {}, &std::string::size);
    ASSERT_EQ(files.size(), 2);
    // Over the triangle the value is x / 2 + y, so level .25 meets the sides at (.5, 0) and (0,
    // .25). The line holds the level and then these two ends.
    EXPECT_EQ(files[0], " .25           .5            0             0             .25 \r\n");
    const auto record = [](const std::string& id, std::array<float, 3> numbers) {
      std::string bytes = Fitted(id, 27);
      // A record is 15 characters of name followed by three singles as they lie in memory, 27
      // bytes in all.
      std::memcpy(&bytes[15], numbers.data(), sizeof numbers);
      return bytes;
    };
    // Three unnamed records come first, so the first data point is the fourth record. Its name
    // loses the leading blank and is cut to 15 characters.
    EXPECT_EQ(files[1], record("", {-1, -1, 0}) + record("", {5, -1, 0}) + record("", {-1, 5, 0}) +
                            record("A LONG NAME THA", {0, 0, 0}) + record("B", {8, 0, 4}) + record("C", {0, 8, 8}));
  });
  RunToTheEnd(host_.Type(" N\n" + kNothingMore), "TRI.DAT");
  EXPECT_EQ(host_.TimesShown("THE COLUMN MUST BE FROM 1 TO 2"), 2);
}

TEST_F(Isoliner, AsksForParametersUntilTheyFitAndKeepsThemForAReset) {
  const auto box_shows = [&](const char* values) {
    return [this, values] { EXPECT_EQ(host_.Row(20).substr(5, 65), values); };
  };
  // The proposal for values from 100 to 140: (140 - 101) / 10 = 3.9.
  host_.Type(kLoad).Then(box_shows("MIN.CONTOUR=  101.000   INTERVAL=    3.900  MAX.CONTOUR=  140.000"));
  // The empty answer keeps the maximum of 140. Intervals 0 and 1E-9 both count as zero, and 7 does
  // not divide the 30 from 110 to 140.
  host_.Type("110\n\n0\n1E-9\n7\n").Then([&] { EXPECT_THAT(host_.Row(25), StartsWith("INTERVAL NOT MULTIPLE")); });
  // The word typed as the minimum is read as 0, and the empty answers keep 140 and 7, which fit in
  // 20 steps. N then asks for all three again.
  host_.Type("a,b\nnone\n\n\nN\n").Then(box_shows("MIN.CONTOUR=    0.000   INTERVAL=    7.000  MAX.CONTOUR=  140.000"));
  host_.Type("130\n110\n-10\nany\n Y\n");
  host_.Then(box_shows("MIN.CONTOUR=  130.000   INTERVAL=  -10.000  MAX.CONTOUR=  110.000"));
  RunToTheEnd(host_.Type("\n\n-20\n\n N\n" + kNothingMore));
  EXPECT_EQ(host_.TimesShown("STEP IS ZERO"), 2);
  // The first contouring has the levels 130, 120 and 110; the second, at -20, skips 120.
  EXPECT_EQ(host_.TimesShown("CONTOUR LEVEL=   110.00"), 2);
  EXPECT_EQ(host_.TimesShown("CONTOUR LEVEL=   120.00"), 1);
}

TEST_F(Isoliner, ReviewsWithTheMouse) {
  ScriptedHost host(ScriptedHost::Pointer::kMouse);
  const auto status_is = [&](const char* text) { return [&host, text] { EXPECT_EQ(host.Row(30), text); }; };
  const auto colour_at = [&](Pixel at) { return host.screen().frame().PixelAt(at); };
  host.Type(kContoured + "Y\n").Then([&] {
    EXPECT_EQ(colour_at(ScreenPixel(-2, 5)), ColourNumber(14));
    EXPECT_EQ(colour_at(ScreenPixel(10, 5)), ColourNumber(8));
    // At x = 15 the value is 115, so this pixel lies on a contour.
    EXPECT_EQ(colour_at(ScreenPixel(15, 3)), Colour::kWhite);
  });
  host.Type("a").Click(ScreenPixel(5, 5));  // nothing within the radius of 2
  // About 1.4 from P12 at (10, 20), and so within the radius.
  host.Type("a").Click(ScreenPixel(11, 21));
  host.Then(status_is("P12            10.000   20.000   110.000         HIT SPACE BAR TO CONTINUE")).Type("R");
  // The nearest contour is 125 at x = 25, four away: the radius limits the search for points, not
  // for contours.
  host.Type("d").Click(ScreenPixel(21, 12));
  host.Then(status_is("CONTOUR VALUE= 125.000                  HIT SPACE BAR TO CONTINUE")).Type("R");
  // A radius of 0 is not taken, as the next prompt still shows 2.
  host.Type("e0\ne").Then(status_is("ENTER RADIUS:                                    CURRENT VALUE=  2")).Type("12\n");
  // Both corners have x = 5, so this window is refused; the next one has its corners given from
  // right to left and is accepted.
  host.Type("b").Click(ScreenPixel(5, 5)).Click(ScreenPixel(5, 30));
  host.Type("b").Click(ScreenPixel(25, 5)).Click(ScreenPixel(5, 15));
  // Given as a pixel because ScreenPixel does not hold inside the window; the middle of the
  // viewport is now the middle of the window.
  host.Type("a").Click({260, 230}).Type("  ");  // about (15, 10): six points are near, and two of them in the window
  // This place on contour 135 lies outside the window, so white here shows that the full view is
  // back.
  host.Type("?gc").Then([&] { EXPECT_EQ(colour_at(ScreenPixel(35, 3)), Colour::kWhite); });
  host.Type("f").Then([&] { EXPECT_EQ(host.Row(18), std::string(68, ' ') + "   12.000"); });
  RunToTheEnd(host.Type("N\nN\n"));
  for (const char* text : {"THE WINDOW HAS NO WIDTH", "\nP11 ", "\nP21 ", "INVALID CHOICE"}) {
    EXPECT_EQ(host.TimesShown(text), 1) << text;
  }
}

TEST_F(Isoliner, PicksWithTheCursorKeys) {
  const auto cross_at = [&](int x, int y) {  // its upper left corner, in the viewport
    return [this, x, y] {
      EXPECT_EQ(host_.screen().frame().PixelAt({30 + x + 2, y}), Colour::kWhite) << x << ' ' << y;
      EXPECT_EQ(host_.screen().frame().PixelAt({30 + x, y + 2}), Colour::kWhite) << x << ' ' << y;
    };
  };
  int beeps = 0;
  // The count is taken only when the script gets here, so that earlier beeps do not matter.
  host_.Type(kContoured + "Y\nA").Then(cross_at(10, 450)).Then([&] { beeps = host_.beeps(); });
  // The cross already stands at its leftmost place, so the key only beeps.
  host_.Press(kLeftKey).Then(cross_at(10, 450)).Then([&] { EXPECT_EQ(host_.beeps(), beeps + 1); });
  host_.Type("f").Press(kRightKey, 6).Then(cross_at(120, 450));
  // After s the cross moves by a single pixel, here upward.
  host_.Type("sh").Then(cross_at(120, 449));
  host_.Type("\n").Then([&] { EXPECT_THAT(host_.Row(30), StartsWith("P10 ")); });
  RunToTheEnd(host_.Type(" XN\nN\n"));
}

TEST_F(Isoliner, CannotIdentifyAContourWhenThereIsNone) {
  // The levels 0, 5 and 10 all lie below the data, which start at 100, so no contour is drawn.
  RunToTheEnd(host_.Type(kLoad + "0\n10\n5\nY\n N\nY\nD\n XN\nN\n"));
  EXPECT_THAT(host_.transcript(), HasSubstr("CANNOT IDENTIFY"));
}

TEST_F(Isoliner, WritesBothCartesianDataBases) {
  host_.Type(kContoured + "N\nY\nTRI\nA LONG TITLE\n4\n 2\n-1,-2\n41,42\n0\n5\n5\n100\n5\n600\n3\n");
  RunToTheEnd(host_.Type("Y\nG.TXT\n0,40,10\n0,40,20\nT\nY\nGRID\nG\n3\n1,2\n3,4\n5,6\n7,8\n99\n1\n0\n"));
  EXPECT_EQ(host_.TimesShown("INVALID OPTION"), 1);
  EXPECT_EQ(host_.TimesShown("INVALID CODE"), 2);

  const StoredMapBase triangles = ReadMapBase("TRI");
  EXPECT_EQ(triangles.title, "A LONG T");
  // The two corners typed, (-1, -2) and (41, 42), become four, from the upper left down and round
  // to the upper right.
  EXPECT_EQ(triangles.corners, (std::array<StoredPoint, 4>{{{-1, 42}, {-1, -2}, {41, -2}, {41, 42}}}));
  // Each of the four contours crosses four cells of the lattice, and each cell is two triangles,
  // which makes eight segments.
  ASSERT_EQ(triangles.lines.size(), 4 * 8);
  for (const StoredLine& line : triangles.lines) {
    EXPECT_EQ(line.code, line.first_attribute == 105 || line.first_attribute == 135 ? 5 : 600);
    // The value is 100 + x, so every point of a contour has the level less 100 as its x.
    for (const StoredPoint point : line.points) EXPECT_EQ(100 + point.x, line.first_attribute);
  }

  const StoredMapBase grid = ReadMapBase("GRID");
  EXPECT_EQ(grid.corners, (std::array<StoredPoint, 4>{{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}));
  ASSERT_EQ(grid.LinesWithCode(99).size(), 4);
  // Level 115 is one joined line, with a point on each grid row at y = 0, 20 and 40.
  EXPECT_THAT(grid.lines[1].points, ElementsAre(StoredPoint{15, 0}, StoredPoint{15, 20}, StoredPoint{15, 40}));
}

TEST_F(Isoliner, AsksAgainForAGridThatCannotBeMade) {
  // Longer than the grid that replaces it, so anything left of the old contents would show.
  PutFile("OUT.GRD", std::string(1000, '?'));
  // Cuts the lattice at x = 25, which leaves the columns at 0, 10 and 20.
  PutFile("IN.TRM", "0,0\n25,0\n25,40\n0,40\n");
  host_.Type("Y\nIN.TRM\nY\n1\nY\n\n\n\n\n N\nN\nN\nY\nIN.DAT\nNO/WHERE\n.\n\nOUT.GRD\n");
  // Four ranges for x are refused by themselves. The step of .01 passes for each axis, but 4001 by
  // 4001 nodes are too many. The sixth try gives 5 columns and 2 rows.
  host_.Type("0,40,0\n40,0,-10\n0,4,10\n0,40,1E-9\n0,40,.01\n0,40,.01\n-10,30,10\n0,40,40\n").Then([&] {
    EXPECT_EQ(host_.Row(21), std::string(68, ' ') + "    2");
    EXPECT_EQ(host_.Row(23), std::string(68, ' ') + "    5");
  });
  RunToTheEnd(host_.Type("PLANE\nN\n"));
  EXPECT_EQ(host_.TimesShown("ENTER OUTPUT FILENAME"), 5);
  EXPECT_EQ(host_.TimesShown("ENTER XMIN"), 6);
  // The input file was offered as the output and must come through unchanged.
  EXPECT_EQ(Contents("IN.DAT"), Lattice(25, 5, 10));
  // The nodes at x = -10 and x = 30 lie outside the trimmed data and get 1.0E38; those between
  // hold 100 + x.
  const std::string row = "      0.000000        1.0E38    100.000000    110.000000    120.000000        1.0E38";
  EXPECT_THAT(Lines(Contents("OUT.GRD")), ElementsAre(StartsWith("PLANE "), row, row));
}

TEST_F(Isoliner, KeepsTheLinesBeforeALevelThatOverflows) {
  // A level that runs from side to side passes 2000 rows of cells; the first one only cuts a corner.
  PutFile("TRI.DAT", "3,1,0,C\n" + Record("A", 0, 0, 0) + Record("B", 40, 0, 40) + Record("C", 0, 40, 40));
  // The value is x + y, so level 39 runs from (39, 0) to (0, 39) and level 4 from (4, 0) to (0,
  // 4). With rows .02 apart, level 4 crosses only 200 of them.
  host_.Type(kLoad + "4\n39\n35\nY\n N\nN\nN\nY\nG\n0,40,.2\n0,40,.02\nT\n\nY\nOUT\nT\n1\n40,40\n1\n1\n1\n");
  RunToTheEnd(host_, "TRI.DAT");
  EXPECT_THAT(host_.transcript(), HasSubstr("CONTOUR LEVEL= 39 \nARRAYS HAVE OVERFLOWED HIT ENTER TO CONTINUE"));
  EXPECT_THAT(ReadMapBase("OUT").lines, ElementsAre(testing::Field(&StoredLine::first_attribute, 4)));
}

TEST_F(Isoliner, LeavesOutAPointThatCannotBeProjectedAndTrimsByLatitudeAndLongitude) {
  PutFile("O.PRJ", "11\n6371\n6371\n0,0,0,N\n0,0,0,E\n");
  PutFile("G.TRM", "0,0\n0,3\n1,3\n1,0\n");
  PutFile("G.DAT", "5,1,0,GDD\n" + Record("A", 0, 0, 1) + Record("BEHIND", 0, 170, 2) + Record("C", 0, 3, 3) +
                       Record("D", 1, 3, 4) + Record("OUTSIDE", 3, 1, 5));
  RunToTheEnd(host_.Type("O.PRJ\nY\nG.TRM\nN\n1\nY\n\n\n\n\n N\n" + kNothingMore), "G.DAT");
  EXPECT_THAT(host_.transcript(), HasSubstr("POINT BEHIND IS LEFT OUT: POINT CANNOT BE PROJECTED"));
  EXPECT_THAT(host_.transcript(), HasSubstr("NO OF POINTS= 3"));
  // Of five points, BEHIND cannot be projected and OUTSIDE lies beyond the polygon. The maximum is
  // therefore D's 4 and not 5.
  EXPECT_THAT(host_.transcript(), HasSubstr("Z MAXIMUM=    4.000"));
}

}  // namespace
}  // namespace punkta::contouring
