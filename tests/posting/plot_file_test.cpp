/*
 * Checks the plot file that the posting program writes, command by command. The runs are scripted
 * like a user's session, and the drawn places are compared in plotter units, 1016 to the inch.
 * With the usual offsets the map's lower left corner is at (1016, 2032), so a site at (1, 1) is
 * drawn at (2032, 3048). Most tests write MAP.HPG and read it back after the run, or between two
 * plots of the same run.
 */
#include <algorithm>

#include "posting/valplot_run.h"

namespace punkta::posting {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kToPlotFile = "D\nMAP.HPG\n0,0,10000,7000\n";

class PlotFile : public ValplotRun {
 protected:
  /// Each pen that is taken, and where it first goes.
  static std::vector<std::string> PensAndPlaces() {
    std::vector<std::string> found;
    for (const std::string& line : Lines(Contents("MAP.HPG"))) {
      if (line.starts_with("SP")) found.push_back(line);
      if (line.starts_with("PA") && found.back().find("PA") == std::string::npos) found.back() += line;
    }
    return found;
  }

  /// The plot without its line ends.
  static std::string Commands() {
    // The commands are joined because an expected sequence may run across line ends.
    std::string commands;
    for (const std::string& line : Lines(Contents("MAP.HPG"))) commands += line;
    return commands;
  }

  /// A symbol set of circles, which show where each is put: the classes' symbol, the grid mark and the brace.
  static std::string SupportWithCircles() {
    CopyProjectFiles("support");
    PutFile("CONFIG8.SYM", "2,1,0,0,0\n\"CI\",1,0\n9,1,0,0,0\n\"CI\",0.18,0\n50,1,0,0,0\n\"CI\",0.5,0\n");
    return ".";
  }
};

TEST_F(PlotFile, ASiteGetsTheFirstClassThatHoldsItsValueIfItIsOnTheMapAndNotExcluded) {
  // A class holds its low value but not its high one: 10 falls to the second class and 20 to none.
  // The value 7 fits the first and third classes, and pen 3 shows that the first one wins.
  PutControl("1,3,X\n0,10,3,2,100,N\n10,20,4,2,100,N\n5,15,5,2,100,N\n");
  PutFile("SITES.DAT",
          "8,1,0,C\nLOW,1,1,0,0,0,0\nBETWEEN,2,1,0,0,0,10\nHIGH,3,1,0,0,0,20\nEDGE,0,2,0,0,0,7\nOFF,4.61,2,0,0,0,7\n"
          "INSIDE,3,3.5,0,0,0,7\nON SIDE,2.5,3.5,0,0,0,7\nBESIDE,2.25,3.75,0,0,0,7\n");
  std::string areas;
  // Eleven areas off the map come first, so that the one that matters is the twelfth. A site on
  // its side counts as excluded, while BESIDE, just outside, is drawn.
  for (int i = 0; i < 11; ++i) areas += "9,9 9,10 10,10 10,9\n";
  PutFile("MAP.EXC", areas + "2,3 3,4 4,3 3,2\n");
  host_.Type("\nY\nMAP.EXC\n").Type(kToPlotFile).Type("\n\n\nQ\n\n");
  ASSERT_EQ(Run().status, 0);
  EXPECT_THAT(PensAndPlaces(), ElementsAre("SP 3;PA 2032,3048;", "SP 4;PA 3048,3048;", "SP 3;PA 1016,4064;",
                                           "SP 3;PA 3302,5842;", "SP 1;PA 10160,11176;", "SP 0;"));
  EXPECT_THAT(Commands(),
              HasSubstr("PU;PA 3048,5080;PD;PA 4064,6096;PD;PA 5080,5080;PD;PA 4064,4064;PD;PA 3048,5080;"));
  EXPECT_EQ(TimesShown("   3 HIGH"), 1);
  EXPECT_EQ(TimesShown("INSIDE") + TimesShown("   5 OFF"), 0);
}

TEST_F(PlotFile, LabelsAndTheTitleTakeTheOffsets) {
  PutFile("SITES.DAT", "2,1,0,C\nAB,1,1,180,0,0,-2.5\nC,2,2,0,3,4,1\n");
  PutControl("1,1,T\n-9,9,3,2,100,y\n0,1,T\n0,0,3,2,100,Y\n", ",0.5,-1,90\n");
  // Characters are 51 units wide: "-2.5" starts 306 + 88.25 left of its site, and "AB" 153 + 88.25.
  Load().Type(kToPlotFile).Type("\n\n").Then([] {
    EXPECT_THAT(Commands(), HasSubstr("PU;LT;PU;PA 1638,3048;"));
    EXPECT_THAT(Commands(), HasSubstr("PU;LT;PU;PA 3048,4064;PU;PA 4064,6096;"));
    // The title's offsets are in inches from the map's corner: 1016 + 0.5 * 1016 = 1524 and 2032 -
    // 1016 = 1016.
    EXPECT_THAT(PensAndPlaces(), Contains("SP 1;PA 1524,1016;"));
    EXPECT_THAT(Commands(), HasSubstr("PA 1524,1092;SP 0;"));  // one advance, upwards
  });
  host_.Type("N\nD\nMAP.HPG\nN\nY\n0,0,10000,7000\n\n\nQ\n\n");
  ASSERT_EQ(Run().status, 0);
  // The next variable posts the names instead: 2032 - 153 - 88.25 gives 1791. The file was
  // replaced and not appended to, so the earlier label is gone.
  EXPECT_THAT(Commands(), HasSubstr("PU;LT;PU;PA 1791,3048;"));
  EXPECT_THAT(Commands(), testing::Not(HasSubstr("PA 1638,3048;")));
}

TEST_F(PlotFile, BracesOpenTowardsTheMap) {
  Load().Type(kToPlotFile).Type("Y\n\nQ\n\n");
  ASSERT_EQ(Run().status, 0);
  // The map is 4.6 inches square and thus ends at 5690 and 6706. Each brace has two legs of 100
  // units that run from a corner along the map's edges.
  for (const char* brace :
       {"PU;PA 1016,6606;PD;PA 1016,6706;PD;PA 1116,6706;", "PU;PA 1116,2032;PD;PA 1016,2032;PD;PA 1016,2132;",
        "PU;PA 5690,2132;PD;PA 5690,2032;PD;PA 5590,2032;", "PU;PA 5590,6706;PD;PA 5690,6706;PD;PA 5690,6606;"}) {
    EXPECT_THAT(Commands(), HasSubstr(brace));
  }
}

TEST_F(PlotFile, TickMarksKeepOffTheBraces) {
  const auto marks = [] { return std::ranges::count(Lines(Contents("MAP.HPG")), "CI 9 ,5;"); };
  const std::string again = "D\nMAP.HPG\nN\nY\n0,0,10000,7000\n";
  // A spacing of 0 is refused. One of 2.3 gives marks at 0, 2.3 and 4.6 both ways, 3 * 3 = 9, and
  // with braces the four at the corners fall away.
  Load().Type(kToPlotFile).Type("N\nY\n0\n2.3\n").Then([&] { EXPECT_EQ(marks(), 9); });
  host_.Type(again + "Y\nY\n2.3\nQ\n\n");
  ASSERT_EQ(Run(SupportWithCircles()).status, 0);
  EXPECT_EQ(marks(), 5);

  CopyProjectFiles("samples");
  PutFile("MAP.CTL", Contents("SOILS.CTL"));
  PutFile("CONFIG8.SYM", Contents("CONFIG8.SYM") + "1,1,0,0,0\n\"PU\",0,0\n11,1,0,0,0\n\"PU\",0,0\n");
  host_.Type("SOILS.PRJ\n\n\n" + again + "Y\nY\n0,2,30\nQ\n\n");
  ASSERT_EQ(Run(".").status, 0);
  EXPECT_EQ(marks(), 4 * 4 - 4);
}

TEST_F(PlotFile, AppendsWithTheLastScalingPointsAndReplacesNoInput) {
  PutFile("MAP.HPG", "OLD;\r\n");
  const std::string append = "MAP.HPG\nY\n";
  // The data file is refused as a plot file. The scaling points are typed for the first plot only,
  // and the second one takes them over.
  Load().Type("D\nsites.dat\n MAP.HPG\n\n\n" + append + "-5000,-4000,5000,4000\n\n\nD\n" + append + "\n\nQ\n\n");
  ASSERT_EQ(Run().status, 0);
  EXPECT_EQ(Contents("SITES.DAT"), kFourSites);
  EXPECT_EQ(TimesShown("P1X,P1Y,P2X,P2Y: "), 1);
  EXPECT_THAT(Commands(), testing::StartsWith("OLD;IN;RO;IP;IW;SS;VS  25;FS  2;SP 3;"));
  // Places count from the first scaling point: 2032 - 5000 = -2968 and 3048 - 4000 = -952.
  EXPECT_EQ(std::ranges::count(PensAndPlaces(), "SP 3;PA-2968,-952;"), 2);
}

TEST_F(PlotFile, F9AndQEndThePostingButNotThePlot) {
  // Enter resumes after the first pause, and q ends the posting at the second, so FOUR is not
  // drawn but the braces still are.
  Load().Type(kToPlotFile).Press(kPauseKey).Type("\n").Press(kPauseKey).Type("qY\n\nQ\n\n");
  ASSERT_EQ(Run().status, 0);
  EXPECT_THAT(PensAndPlaces(), ElementsAre("SP 3;PA 2032,3048;", "SP 4;PA 2083,3048;", "SP 1;PA 1016,6706;", "SP 0;"));
}

TEST_F(PlotFile, RecordNumbersAreShownInFull) {
  std::string sites = "10000,1,0,C\n";
  // These sites lie off the map and are not listed, which leaves LAST as record 10000, one digit
  // wider than the four places that shorter numbers are padded to.
  for (int i = 1; i < 10000; ++i) sites += "OFF,9,9,0,0,0,1\n";
  PutFile("SITES.DAT", sites + "LAST,1,1,0,0,0,1\n");
  Load().Type(kToPlotFile).Type("\n\nQ\n\n");
  ASSERT_EQ(Run().status, 0);
  EXPECT_EQ(TimesShown("10000 LAST"), 1);
  EXPECT_EQ(TimesShown("%"), 0);
}

}  // namespace
}  // namespace punkta::posting
