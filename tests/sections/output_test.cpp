/*
 * Follows a section from the menu to its destinations: a plot file, a plotter, the screen and a
 * map data base. Helpers type the section and the answers, then hand back what was written.
 * PenPath reduces plotter commands to pen moves and draws, at 1016 units to the inch, while the
 * data base is read back as points in inches. The section is 5 inches wide and starts at x = 1, so
 * a site 2 along a line of 10 stands at 2 inches, or 2032 units.
 */
#include "platform/file_names.h"
#include "sectrix_fixture.h"
#include "support/map_base_reader.h"
#include "support/pen_path.h"
#include "support/stand_in_plotter.h"

namespace punkta::sections {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A diagonal of 19340 units leaves the pen table's lengths as they are.
constexpr const char* kPlotFile = "ID\nA.HPG\n0,0,19340,0\n";

class Output : public SectrixTest {
 protected:
  /// Without glyphs, all that is left of a text is a move past each of its characters.
  static void RemoveGlyphs() { PutFile("0.FNT", "32,0\n"); }

  std::string PlotFile() {
    Script().Type(kSection).Type(" \n").Type(kPlotFile);
    Finish("\nX");
    return PenPath(Contents("A.HPG"));
  }

  /// What a plotter with its origin in the middle of the paper receives. `then` is typed after the copy.
  std::string Plotted(const std::string& then = "") {
    StandInPlotter plotter({.papers = {{-5000, -4000, 5000, 4000}}});
    const std::string table = Contents("CONFIG8.PLT");
    PutFile("CONFIG8.PLT", '"' + plotter.DeviceString() + '"' + table.substr(table.find('\n')));
    Script().Type(kSection).Type(" \nIp\n \n").Type(then);
    Finish("X");
    StringSink received;
    for (const std::string& line : plotter.Received()) received.WriteLine(line);
    return PenPath(received.text);
  }

  StoredMapBase Exported() {
    Script().Type(kSection);
    // The space passes the drawn section, and yes accepts the offer to save it under the name and
    // title that follow.
    Finish(" yes\nBASE\nA long title\nX");
    return ReadMapBase("BASE");
  }
};

TEST_F(Output, AStackedSectionInAPlotFile) {
  RemoveGlyphs();
  PutPlan("C,0,50,10,25\n1,2,3,1,1,0\n2,3,0,0,0,0\n");
  // Both coordinates are copies, so the steps of 76 per character advance within one text and do
  // not carry over to the next.
  const auto text = [](int x, int y, int length, bool upright = false) {
    std::string moves;
    for (int i = 0; i < length; ++i) {
      (upright ? y : x) += 76;
      moves += "M" + std::to_string(x) + ',' + std::to_string(y) + ' ';
    }
    return moves;
  };
  const std::string left_scale = "M916,0 D1016,0 " + text(674, 0, 2) + "M916,2540 D1016,2540 " + text(603, 2540, 3) +
                                 "M916,5080 D1016,5080 " + text(603, 5080, 3) + "M1016,5080 D1016,0 " +
                                 text(100, 0, 5, true);
  const std::string right_scale = "M6096,0 D6196,0 " + text(6296, 0, 2) + "M6096,2540 D6196,2540 " +
                                  text(6296, 2540, 3) + "M6096,5080 D6196,5080 " + text(6296, 5080, 3) +
                                  "M6096,5080 D6096,0 " + text(7012, 0, 6, true);
  // At 10 to the inch, the first column's 10, 20 and 30 give heights 1016, 2032 and 3048. The
  // second column's 20, 0 and 10 are stacked on these, giving 3048, 2032 and 4064. Each layer's
  // outline returns along its lower edge to where it began.
  EXPECT_EQ(PlotFile(),
            "IN; RO; IP; IW; SS; VS  25; FS  2; SP 1; LT; " + left_scale + "M1016,0 D6096,0 " + right_scale +
                "SP 2; LT  3,   1.000; M2032,508 D5080,508 U M5080,1524 D2794,1524 U M4318,2540 D5080,2540 U "
                "LT; M2032,1016 D3556,2032 D5080,3048 D5080,0 D3556,0 D2032,0 D2032,1016 U "
                "SP 3; LT; LT; M2032,3048 D3556,2032 D5080,4064 D5080,3048 D3556,2032 D2032,1016 D2032,3048 U SP 0;");
}

TEST_F(Output, AProfileIsClippedAndItsScaleEndsAtTheLastTick) {
  RemoveGlyphs();
  PutPlan("P,15,40,10,10\n1,12,18,2,0.5,0\n");
  const std::string plot = PlotFile();
  // Ticks at 15, 25 and 35 give 0, 1016 and 2032. The next, 45, is past the maximum of 40, so the
  // axis line stops at 2032.
  EXPECT_THAT(plot, HasSubstr("LT; M916,0 D1016,0 M916,1016 D1016,1016 M916,2032 D1016,2032 M1016,2032 D1016,0"));
  // The first value, 10, lies below the minimum of 15. The line to 20 crosses the minimum halfway
  // between the sites, at 2794, and is cut there.
  EXPECT_THAT(plot, EndsWith("SP 12; LT  6,   4.000; LT  6,   4.000; M2794,0 D3556,508 D5080,1524 U SP 0;"));
}

TEST_F(Output, ACrossHatchFillsALayerWhoseFirstSitesCoincide) {
  PutSites({"A,2,4,0,0,0,10,0", "B,2,6,0,0,0,10,0", "C,4,5,0,0,0,10,0"});
  PutPlan("C,0,50,10,25\n1,2,0,2,1,0\n");
  // A and B share position 2, so the edge between them has no width. The layer is 1016 by 1016,
  // and a spacing of one inch starting half an inch in leaves one hatch line each way.
  EXPECT_THAT(PlotFile(), HasSubstr("SP 2; LT; M2032,508 D3048,508 U M2540,0 D2540,1016 U LT; "));
}

TEST_F(Output, AnAbandonedHatchIsReportedWithoutScrollingTheSection) {
  std::vector<std::string> zigzag;
  for (int i = 0; i < 120; ++i) {
    zigzag.push_back("S," + std::to_string(i * 0.08) + ",5,0,0,0," + (i % 2 ? "0,0" : "30,0"));
  }
  // With 120 sites alternating between 30 and 0, a level hatch line can cross 119 flanks, more
  // than the limit of 100.
  PutSites(zigzag);
  host().Type(kSection).Then([&] {
    EXPECT_EQ(host().Row(1), "MORE THAN 100 INTERSECTIONS-ABORTING HATCH");
    EXPECT_EQ(host().Row(29), "");
  });
  Finish(" \nX");
}

TEST_F(Output, LineTypesComeFromThePenTableOrAreSolid) {
  PutPlan("P,0,50,10,25\n1,2,15,0,0,0\n");
  const auto pixels_of_the_line = [&] {
    int count = 0;
    Script().Type(kSection).Then([&] { count = host().CountPixels(ColourNumber(2)); });
    Finish(" \nX");
    return count;
  };
  const int dashed = pixels_of_the_line();  // eight pixels on and eight off
  // A table without patterns makes the line solid, so about twice as many pixels are lit as with
  // equal dashes and gaps.
  PutFile("CONFIG8.PLT", "LPT1:\n");
  EXPECT_NEAR(pixels_of_the_line(), 2 * dashed, 20);
  RemoveFile("CONFIG8.PLT");
  EXPECT_THAT(PlotFile(), HasSubstr("SP 2; LT; LT; "));

  PutFile("CONFIG8.PLT", "LPT1:\n0\n0\n0\n1,0.2\n");
  Script().Type(kSection);
  EXPECT_THAT(Run().message, HasSubstr("A LINE PATTERN OF THE PEN TABLE"));
}

TEST_F(Output, ThePlotterStartsFiftyUnitsFromItsCorner) {
  const std::string plot = Plotted(std::string(kPlotFile) + '\n');
  // The corner is (-5000, -4000), so drawing starts from (-4950, -3950), and 916 becomes -4034.
  // The plot file, whose corner is given as 0,0, keeps 916.
  EXPECT_THAT(plot, HasSubstr("OP; SS; VS  25; FS  2; SP 1; LT; M-4034,-3950 D-3934,-3950 "));
  EXPECT_THAT(plot, EndsWith("D-2918,-2934 D-2918,-902 U SP 0;"));
  EXPECT_THAT(PenPath(Contents("A.HPG")), HasSubstr("SP 1; LT; M916,0 "));
}

TEST_F(Output, AProfileOnThePlotterHasItsDashesScaledToThePaper) {
  PutPlan("P,0,50,10,25\n1,2,18,0,0,0\n");  // a length of 4, times 19340, over a diagonal of 12806.25
  EXPECT_THAT(Plotted(), EndsWith("SP 2; LT  6,   6.041; LT  6,   6.041; M-2918,-2934 D-1394,-1918 D130,-902 U SP 0;"));
}

TEST_F(Output, APlotFileIsClosedHoweverItsDrawingEnds) {
  host().Type(kSection).Type(" \nID\nsites.dat\nNO/SUCH.HPG\nA.HPG\n0,0,1,1\n");  // and the input ends at the question
  EXPECT_EQ(Run().status, 1);
  // The existing table was offered as a plot file name and must not be overwritten.
  EXPECT_THAT(Contents("SITES.DAT"), StartsWith("5,2,1,C"));
  EXPECT_THAT(Contents("A.HPG"), EndsWith("SP 0;\r\n"));

  Script().Type(kSection).Type(" \n").Type(kPlotFile).Press(kPauseKey);
  Finish("QX");
  // Q ends the drawing before the second layer's pen is taken up, and the file still ends by
  // putting the pen away.
  EXPECT_THAT(Lines(Contents("A.HPG")), Not(Contains("SP 3;")));
  EXPECT_THAT(Contents("A.HPG"), EndsWith("SP 0;\r\n"));
}

TEST_F(Output, TheDataBaseHoldsTheFrameTheTicksAndTheLayers) {
  PutPlan("C,10,50,10,30\n1,2,0,0,0,0\n2,3,0,0,0,0\n");  // the minimum is taken off each layer
  const StoredMapBase base = Exported();
  EXPECT_EQ(base.title, "A long t");
  EXPECT_THAT(base.corners, ElementsAreArray<StoredPoint>({{0, 4.07F}, {0, 0}, {7, 0}, {7, 4.07F}}));
  // Heights are (value - 10) / 10, so the ticks 10 and 40 stand at 0 and 3. The first column's 10,
  // 20 and 30 become 0, 1 and 2. The second column's 20, 0 and 10 add 1, -1 and 0 to these, giving
  // 1, 0 and 2.
  const std::tuple<double, double, std::vector<StoredPoint>> expected[] = {
      {91, 0, {{1, 4}, {1, 0}, {6, 0}, {6, 4}}},
      {92, 0, {{0.9F, 0}, {1, 0}}},
      {92, 0, {{0.9F, 3}, {1, 3}}},
      {92, 0, {{6, 0}, {6.1F, 0}}},
      {92, 0, {{6, 3}, {6.1F, 3}}},
      {192, 10, {{6, 0}}},
      {192, 50, {{6, 4}}},
      {401, 0, {{2, 0}, {3.5, 1}, {5, 2}, {5, 0}, {3.5, 0}, {2, 0}, {2, 0}}},
      {402, 0, {{2, 1}, {3.5, 0}, {5, 2}, {5, 2}, {3.5, 1}, {2, 0}, {2, 1}}},
  };
  // Stops on a wrong count, because the loop below indexes both lists together.
  ASSERT_EQ(base.lines.size(), std::size(expected));
  for (std::size_t i = 0; i < base.lines.size(); ++i) {
    EXPECT_EQ(std::tuple(base.lines[i].code, base.lines[i].first_attribute, base.lines[i].points), expected[i]);
  }
}

TEST_F(Output, ADepthAxisIsExportedWithItsTicks) {
  PutPlan("P,40,0,-10,-20\n2,1,0,0,0,0\n");
  const StoredMapBase base = Exported();
  // Ticks at 40, 20 and 0 on both sides make six lines.
  EXPECT_EQ(base.LinesWithCode(92).size(), 6U);
  EXPECT_THAT(base.LinesWithCode(2).at(0).points, ElementsAreArray<StoredPoint>({{2, 2}, {3.5, 4}, {5, 3}}));
}

TEST_F(Output, TheFirstFiveHundredSitesAreTakenAndEqualsComeLastFirst) {
  std::vector<std::string> records;
  for (int i = 1; i <= 503; ++i) {
    // Odd records stand at x = 6 and even ones at x = 2, which become 4 and 2 inches. The value is
    // the record's own number, so the exported heights show the order in which equal positions
    // were placed.
    records.push_back("S," + std::to_string(i % 2 * 4 + 2) + ",5,0,0,0,0," + std::to_string(i));
  }
  PutSites(records);
  PutPlan("P,0,1,1,1\n2,1,0,0,0,0\n");
  std::vector<StoredPoint> expected;
  for (int i = 500; i > 0; i -= 2) expected.push_back({2, static_cast<double>(i)});
  for (int i = 499; i > 0; i -= 2) expected.push_back({4, static_cast<double>(i)});
  EXPECT_EQ(Exported().LinesWithCode(2).at(0).points, expected);
  // Records 501, 502 and 503 each bring up the message, but the program waits just once.
  EXPECT_EQ(host().TimesShown("500 PT LIMIT EXCEEDED"), 3);
  EXPECT_THAT(host().waits(), ElementsAre(std::chrono::seconds(2)));
}

}  // namespace
}  // namespace punkta::sections
