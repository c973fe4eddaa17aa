/*
 * Runs the cumula, ternax and histova programs as child processes on small data files and checks
 * what they produce: the transcript, the plot file, the exported map base and the ASCII report. A
 * test writes IN.DAT first, usually through PutData, and then gives Run or Failure the whole
 * dialogue as one string, so a prompt added or dropped in a program shifts all answers after it.
 * Plot and map base of one run are checked against the same geometry, at 1016 plot units to one
 * map base unit.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "support/child_process.h"
#include "support/map_base_reader.h"
#include "support/stand_in_plotter.h"
#include "support/work_folder.h"

namespace punkta {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* kNoStatistics = "SUM OF DEVIATES SQUARED <= 0.0 - CANNOT COMPUTE STATISTICS";

/// Each text after the end of the one before.
MATCHER_P(HoldsInOrder, texts, "") {
  // Where the next search starts. Moving it past the whole match keeps one occurrence from
  // satisfying two equal texts in a row.
  std::size_t from = 0;
  for (const std::string& text : texts) {
    from = arg.find(text, from);
    if (from == std::string::npos) {
      *result_listener << "next missing: " << text;
      return false;
    }
    from += text.size();
  }
  return true;
}

// The allowance of 5e-4 on both axes lets the expected positions be written with a few decimals.
MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 5e-4 && std::abs(arg.y - y) < 5e-4; }

/// The answers from the device question up to the closing line of a copy in this plot file.
std::string CopyInto(const std::string& name) { return "Y\nD\n" + name + "\n0,0,10000,7200\n\n"; }

/// A move and a draw in a plot file.
std::string Stroke(const std::string& from, const std::string& to) {
  return "PU;\r\nPA " + from + ";\r\nPD;\r\nPA " + to + ";\r\n";
}

// Repeats are kept, so a pen selected twice in a row gives two entries.
std::vector<std::string> PensOf(const std::string& plot) {
  std::vector<std::string> pens = Lines(plot);
  std::erase_if(pens, [](const std::string& line) { return !line.starts_with("SP"); });
  return pens;
}

/// Each feature code in turn, with the number of lines in a row that have it.
std::vector<std::pair<int, int>> CodeRuns(const StoredMapBase& base) {
  std::vector<std::pair<int, int>> runs;
  for (const StoredLine& line : base.lines) {
    // A new run starts at 0 because the next line counts the current line in either case. Codes
    // 91, 91, 92 give {91, 2}, {92, 1}, and a code that comes back later opens a new run.
    if (runs.empty() || runs.back().first != line.code) runs.emplace_back(line.code, 0);
    ++runs.back().second;
  }
  return runs;
}

// The three aliases after the class give each program a suite name of its own, while all the tests
// share this one fixture.
class StatisticsProgram : public testing::Test {
 protected:
  /// One record for each text of comma-separated values.
  static void PutData(const std::vector<std::string>& records) {
    // The commas of the first record set the column count for the whole file, so all records need
    // the same number of values. {"8,0,0", "0,0,0"} gives the header "2,3,0,N"; an empty list
    // still declares one column, "0,1,0,N".
    const auto columns = records.empty() ? 1 : std::ranges::count(records.front(), ',') + 1;
    std::string text = std::to_string(records.size()) + ',' + std::to_string(columns) + ",0,N\n";
    for (const std::string& values : records) text += "SITE," + values + '\n';
    PutFile("IN.DAT", text);
  }

  // Unsorted on purpose of the checks: a program that relied on the order of the input would give
  // other tables.
  static void PutOneToTen() { PutData({"4", "9", "1", "10", "6", "3", "8", "2", "7", "5"}); }

  /// The transcript of a run that must end normally.
  static std::string Run(std::string_view program, const std::string& answers, const EnvironmentChanges& changes = {}) {
    const ProgramRun run = RunExecutable(program, "IN.DAT", answers, changes);
    // An ASSERT macro cannot stand in a function that returns a value. With EXPECT the test goes
    // on with whatever transcript there is, and the failure shows it along with the error output.
    EXPECT_EQ(run.status, 0) << run.transcript << run.errors;
    // Also checks, after every run that goes through here, that no scratch file is left in the
    // current folder.
    for (const auto& entry : std::filesystem::directory_iterator(".")) EXPECT_NE(entry.path().extension(), ".TMP");
    return run.transcript;
  }

  /// The message of a run that must fail.
  static std::string Failure(std::string_view program, const std::string& answers) {
    const ProgramRun run = RunExecutable(program, "IN.DAT", answers);
    // Status 1 is the program's own fatal stop; a crash or a normal end would give another status.
    EXPECT_EQ(run.status, 1);
    return run.errors;
  }

  // gtest builds a new fixture for each test, so each one starts with its own folder object.
  WorkFolder folder;
};

using Cumula = StatisticsProgram;
using Ternax = StatisticsProgram;
using Histova = StatisticsProgram;

TEST_F(Cumula, DrawsAndExportsTheSamePlot) {
  PutData({"3", "1", "4", "2"});
  // The answers in turn: column 1, no logarithms, pen 3 with symbol 2 and size 100, rotation,
  // lower bound 0 with scale 1, and return. After the copy come the default for the device
  // question, the export under the name P with the title FOUR, and 0 to leave.
  const std::string transcript = Run("cumula", "1\n\n3,2,100\ny\n0,1\n\n" + CopyInto("P.HPG") + "\ny\nP\nFOUR\n0\n");
  EXPECT_THAT(transcript, AllOf(HasSubstr("MINIMUM = 1 \nMAXIMUM = 4 \n\n"), Not(HasSubstr("LOADING SYMBOL SET"))));

  const std::string plot = Contents("P.HPG");
  EXPECT_THAT(plot, HasSubstr("RO 90;"));
  EXPECT_THAT(PensOf(plot), ElementsAre("SP 1;", "SP 3;", "SP 0;"));
  // The top left tick, the left axis from y = 6 down to y = 1, and the lowest right tick, in this
  // order. Map base x = 1 and x = 9 are 1016 and 9144 here.
  EXPECT_THAT(plot, HasSubstr(Stroke("1016,6096", "1116,6096") + Stroke("1016,6096", "1016,1016") +
                              Stroke("9144,1016", "9044,1016")));
  // The vertical line at x = 5, the middle of the probability axis, where the deviate is 0.
  EXPECT_THAT(plot, HasSubstr(Stroke("5080,1016", "5080,6096")));
  EXPECT_THAT(plot, HasSubstr(Stroke("9144,1016", "1016,1016") + Stroke("9144,6096", "1016,6096")));
  // The mark of the smallest value, 1. Its deviate -1.15035 gives x = 5 - 1.15035 = 3.84965, times
  // 1016 is 3911; its height is 1 + (1 - 0) / 1 = 2, times 1016 is 2032.
  EXPECT_THAT(plot, HasSubstr("SP 3;\r\nPU;\r\nPA 3911,2032;"));

  const StoredMapBase base = ReadMapBase("P");
  EXPECT_THAT(base.corners, ElementsAre(IsAt(0, 6), IsAt(0, 0), IsAt(10, 0), IsAt(10, 6)));
  // The checks below index into base.lines by these runs, so a mismatch has to stop the test here.
  // The runs begin at 0, 12, 14, 39 and 41. The twelve ticks are six heights, y = 1 to 6, on two
  // sides.
  ASSERT_EQ(CodeRuns(base), (std::vector<std::pair<int, int>>{{91, 12}, {92, 2}, {93, 25}, {94, 2}, {300, 4}}));
  EXPECT_THAT(base.lines[0].points, ElementsAre(IsAt(1, 1), IsAt(1.1, 1)));
  EXPECT_THAT(base.lines[11].points, ElementsAre(IsAt(9, 6), IsAt(8.9, 6)));
  EXPECT_THAT(base.lines[13].points, ElementsAre(IsAt(9, 1), IsAt(9, 6)));
  // 3.719 is the normal deviate with 0.01 percent of the distribution beyond it, so this is the
  // outermost line on the left.
  EXPECT_THAT(base.lines[14].points, ElementsAre(IsAt(5 - 3.719, 1), IsAt(5 - 3.719, 6)));
  EXPECT_THAT(base.lines[40].points, ElementsAre(IsAt(1, 6), IsAt(9, 6)));
  const double z[] = {-1.15035, -0.31864, 0.31864, 1.15035};  // of 1/8, 3/8, 5/8 and 7/8
  // The marks come in order of value, not of record: the values 1 to 4 lie at y = 2 to 5, and
  // value i + 1 of the four has the probability (i + 0.5) / 4.
  for (int i = 0; i < 4; ++i) EXPECT_THAT(base.lines[41 + i].points, ElementsAre(IsAt(5 + z[i], 2 + i)));
  // Symbol and size from the answer "3,2,100" travel with each exported mark as its two
  // attributes; the last mark stands for them all.
  EXPECT_EQ(base.lines.back().first_attribute, 2);
  EXPECT_EQ(base.lines.back().second_attribute, 100);
}

TEST_F(Cumula, ShowsLogarithmsAndAsksUntilTheAxisCanBeDrawn) {
  PutData({"1000", "10"});
  // Column 2 is refused because the file has one. Of the five pairs for bound and scale, four are
  // refused: scale 0, scale -1, a bound of 3.5 above the maximum logarithm 3, and a step too small
  // to draw. The bound 3 equals the maximum and is accepted, which the return prompt right after
  // it shows.
  EXPECT_THAT(Run("cumula", "2\n 1\nY\n1,1,50\n\n0,0\n0,-1\n3.5,1\n0,1E-9\n3,1\n\n\n\n0\n"),
              AllOf(HasSubstr("VALUE IS GREATER THAN # OF COLS."),
                    HasSubstr("MINIMUM, LOG= 10  1 \nMAXIMUM, LOG= 1000  3 \n"), HasSubstr("0,0\nTHE SCALE MUST"),
                    HasSubstr("0,-1\nTHE SCALE MUST"), HasSubstr("3.5,1\nTHE LOWER BOUND MUST"),
                    HasSubstr("1E-9\nSTEP IS ZERO OR"), HasSubstr("3,1\nHIT RETURN TO CONTINUE? ")));
}

TEST_F(Cumula, StopsOnOneValueAndOnTheLogarithmOfZero) {
  PutData({"0"});
  // With a single value the mean is the value itself, so the sum of squared deviates is exactly 0
  // and the statistics stop the run. The second run asks for logarithms and stops on the value 0
  // instead.
  EXPECT_THAT(Failure("cumula", "1\nN\n1,1,50\nN\n"), HasSubstr(kNoStatistics));
  EXPECT_THAT(Failure("cumula", "1\nY\n1,1,50\nN\n"), HasSubstr("LOG OF ZERO OR NEGATIVE NUMBER"));
}

TEST_F(Ternax, SkipsRecordsThatSumToZeroInPlotAndExport) {
  // The second and fourth records sum to 0, the fourth by cancelling (1 - 2 + 1), and have no
  // shares to plot. The other three each put their whole sum in one column, so their marks fall on
  // the corners.
  PutData({"8,0,0", "0,0,0", "0,3,0", "1,-2,1", "0,0,5"});
  // Columns 2, 3 and 1 serve as the axes A, B and C. A mix-up of columns and axes would therefore
  // move the marks to other corners.
  EXPECT_THAT(Run("ternax", "2\n3\n1\n4,1,100\n\n" + CopyInto("T.HPG") + "\nY\nT\nSHARES\n0\n"),
              AllOf(HasSubstr("2 RECORDS SKIPPED"), Not(HasSubstr("ROTATE"))));

  const std::string plot = Contents("T.HPG");
  EXPECT_THAT(PensOf(plot), ElementsAre("SP 1;", "SP 4;", "SP 1;"));
  EXPECT_THAT(plot, HasSubstr("LT;\r\n" + Stroke("3810,6295", "6858,1016")));
  // A grid line that runs through a corner shrinks to a point and is still written, as a stroke of
  // zero length. The left side of the triangle follows it.
  EXPECT_THAT(plot, HasSubstr(Stroke("762,1016", "762,1016") + Stroke("3810,6295", "762,1016")));
  // One circle for each record that is kept.
  EXPECT_THAT(Lines(plot), Contains(StartsWith("CI")).Times(3));

  const StoredMapBase base = ReadMapBase("T");
  EXPECT_THAT(base.corners, ElementsAre(IsAt(0, 8), IsAt(0, 0), IsAt(8, 0), IsAt(8, 8)));
  // 33 lines of the grid come first, so the three marks are at 33 to 35.
  ASSERT_EQ(CodeRuns(base), (std::vector<std::pair<int, int>>{{92, 33}, {300, 3}}));
  // Compared exactly, without the allowance of IsAt. The side is 6 long, so the apex is at 1 + 3 *
  // sqrt(3) = 6.1961522.
  EXPECT_THAT(base.lines[0].points, ElementsAre(StoredPoint{3.75, 6.1961522F}, StoredPoint{6.75, 1}));
  // The marks keep the order of the records: 8,0,0 is all C and goes to the top, 0,3,0 is all A
  // and goes to the left corner, and 0,0,5 is all B and goes to the right one.
  EXPECT_THAT(base.lines[33].points, ElementsAre(IsAt(3.75, 6.19615)));
  EXPECT_THAT(base.lines[34].points, ElementsAre(IsAt(0.75, 1)));
  EXPECT_THAT(base.lines[35].points, ElementsAre(IsAt(6.75, 1)));
}

TEST_F(Ternax, APlotFileTakesTheRotationLastGivenForThePlotter) {
  StandInPlotter plotter;
  CopyProjectFiles("support");
  PutFile("CONFIG8.PLT", '"' + plotter.DeviceString() + "\"\n");
  // With column 1 on all three axes the shares are a third each. The mark lies at x = 3.75 and y =
  // 1 + 5.19615 / 3 = 2.73205, in plot units 3810,2776.
  PutData({"1"});
  const std::string diagram = "1\n1\n1\n2,1,100\n\n";
  const std::string transcript =
      Run("ternax", diagram + CopyInto("BEFORE.HPG") + "Y\nP\ny\n \n\n\n" + diagram + CopyInto("AFTER.HPG") + "\n\n0\n",
          {{"KXFILES", "."}});
  EXPECT_THAT(transcript, HasSubstr("PLOTTER,DISK?(p,d): ? P\nROTATE?(y/N):? y\nPLOTTER SHOULD BE TURNED ON"));
  // First and last occurrence are the same, so the question came once and the second plot file
  // took over the answer without asking.
  EXPECT_EQ(transcript.find("ROTATE"), transcript.rfind("ROTATE"));
  EXPECT_THAT(Contents("BEFORE.HPG"), Not(HasSubstr("RO 90;")));
  EXPECT_THAT(plotter.Received(), AllOf(Contains("RO 90;"), Contains("PA 3810,2776;")));  // the centroid
  EXPECT_THAT(Contents("AFTER.HPG"), HasSubstr("RO 90;"));
}

TEST_F(Histova, ReportsTheStatistics) {
  PutData({"2", "5", "1", "4", "3"});
  // Declining the frequency distribution also drops the question about histograms. The name typed
  // in lower case gives the file OUT.TXT.
  EXPECT_THAT(Run("histova", "n\ny\nout.txt\n1\n\n\n0\n"), Not(HasSubstr("HISTOGRAMS")));
  // The variance divides by n - 1: 10 / 4 = 2.5. The kurtosis is the mean fourth power of the
  // deviates, 34 / 5 = 6.8, over 2.5 squared, less 3: -1.912. The 50 percent value is interpolated
  // at position 0.5 * 5 = 2.5 of the sorted values, which gives 2.5 and not the middle value 3.
  EXPECT_EQ(Contents("OUT.TXT"),
            "  Column   1                                             PERCENTILES\r\n"
            "                                                          %       VALUES\r\n"
            "  Sum of the Values            =            15.0000        5        1.0000\r\n"
            "  Arithmetic Mean              =             3.0000       10        1.0000\r\n"
            "  Standard Error of the Mean   =             0.7071       25        1.2500\r\n"
            "  Variance                     =             2.5000       50        2.5000\r\n"
            "  Standard Deviation           =             1.5811       75        3.7500\r\n"
            "  Coefficient of Variation     =             0.5270       90        4.5000\r\n"
            "  Skewness                     =             0.0000       95        5.0000\r\n"
            "  Kurtosis                     =            -1.9120\r\n"
            "  Minimum Value                =             1.0000\r\n"
            "  Maximum Value                =             5.0000\r\n"
            "  Range                        =             4.0000\r\n"
            "  Mimimum Z score              =            -1.2649\r\n"
            "  Maximim Z score              =             1.2649\r\n");
}

TEST_F(Histova, RefusesLimitsAndReportsEveryTable) {
  PutOneToTen();
  // Pairs of lower limit and class interval, all refused: interval 0; interval 0.2, where the
  // maximum 10 would open class 51; interval -1; and limit 11 above the maximum. The blank at the
  // end joins the next answer.
  const std::string refused = "0\n0\n 0\n.2\n 0\n-1\n 11\n1\n ";
  EXPECT_THAT(Run("histova", "\n\nY\nOUT.TXT\n1\n\n\n" + refused + "0\n2\n\n0\n\nY\n6\n5\n\n0\n\n\n\n\n0\n"),
              AllOf(HasSubstr("INVALID VALUE OF ZERO FOR CLASS INTERVAL\nRESPECIFIY LOWER LIMIT"),
                    HasSubstr("MORE THAN 50 CLASSES TO INCLUDE MAXIMUM\nRESPECIFY LOWER LIMIT"),
                    HasSubstr("INVALID NEGATIVE VALUE"), HasSubstr("LOWER LIMIT IS ABOVE THE MAXIMUM")));
  // A value equal to a lower bound belongs to that class, so 10 needs a sixth class of its own. In
  // the second table, from 6 with interval 5, the values 1 to 5 are in no class but still count in
  // the total: 5 of 10 is 50 percent, and the last cumulative figure stays below 100.
  EXPECT_THAT(Contents("OUT.TXT"), EndsWith("CLASS  LOWER BOUND   FREQ   % FREQ  CUM %\r\n"
                                            "    1        0.0000      1   10.00   10.00\r\n"
                                            "    2        2.0000      2   20.00   30.00\r\n"
                                            "    3        4.0000      2   20.00   50.00\r\n"
                                            "    4        6.0000      2   20.00   70.00\r\n"
                                            "    5        8.0000      2   20.00   90.00\r\n"
                                            "    6       10.0000      1   10.00  100.00\r\n"
                                            "CLASS  LOWER BOUND   FREQ   % FREQ  CUM %\r\n"
                                            "    1        6.0000      5   50.00   50.00\r\n"));
}

TEST_F(Histova, DrawsAndExportsTheSameHistogram) {
  PutData({"0", "0", "9", "0"});
  // Limit 0 and interval 1 make ten classes up to the value 9. Three of four records fall in the
  // first class and one in the last, so the bars are 75 and 25 percent high.
  Run("histova", "\n\n\n1\n\n\n0\n1\n\n0\n\nN\n" + CopyInto("H.HPG") + "N\nN\nY\nH\nTWO BARS\n0\n");

  const std::string plot = Contents("H.HPG");
  EXPECT_THAT(PensOf(plot), ElementsAre("SP 1;", "SP 3;", "SP 1;", "SP 1;", "SP 0;"));
  EXPECT_THAT(plot, HasSubstr("LT;\r\n" + Stroke("916,1016", "1016,1016")));
  EXPECT_THAT(plot, HasSubstr(Stroke("1016,5080", "1016,1016") + Stroke("1016,1016", "3048,1016") +
                              Stroke("3048,1016", "3148,1016")));
  EXPECT_THAT(plot, HasSubstr(Stroke("3048,1016", "3048,914") + "SP 3;"));
  // The axis of 100 percent runs from y = 1 to y = 5, so 75 percent ends at 1 + 0.75 * 4 = 4,
  // which is 4064.
  EXPECT_THAT(plot, HasSubstr("SP 1;\r\n" + Stroke("1016,1016", "1016,4064")));
  // Cuts out what is drawn between the selection of pen 3 and the next selection of pen 1. The
  // second search starts at hatch_start because pen 1 was already selected before that.
  const std::size_t hatch_start = plot.find("SP 3;");
  EXPECT_THAT(Lines(plot.substr(hatch_start, plot.find("SP 1;", hatch_start) - hatch_start)),
              Contains("PD;").Times(40));

  const StoredMapBase base = ReadMapBase("H");
  EXPECT_THAT(base.corners, ElementsAre(IsAt(0, 6), IsAt(0, 0), IsAt(4, 0), IsAt(4, 6)));
  // The runs begin at 0, 1, 23, 45 and 56. Both runs of 22 hold eleven steps, 0 to 100 percent,
  // for the left side and then for the right.
  ASSERT_EQ(CodeRuns(base), (std::vector<std::pair<int, int>>{{91, 1}, {92, 22}, {192, 22}, {93, 11}, {400, 2}}));
  EXPECT_THAT(base.lines[0].points, ElementsAre(IsAt(1, 5), IsAt(1, 1), IsAt(3, 1), IsAt(3, 5)));
  EXPECT_THAT(base.lines[2].points, ElementsAre(IsAt(0.9, 1.4), IsAt(1, 1.4)));
  EXPECT_THAT(base.lines[22].points, ElementsAre(IsAt(3, 5), IsAt(3.1, 5)));
  EXPECT_THAT(base.lines[23].points, ElementsAre(IsAt(0.76, 1)));
  EXPECT_THAT(base.lines[33].points, ElementsAre(IsAt(0.62, 5)));
  // Index 35 is the second label of the right side, 10 percent, at y = 1 + 0.1 * 4 = 1.4; the
  // attribute holds the number to be shown.
  EXPECT_THAT(base.lines[35].points, ElementsAre(IsAt(3, 1.4)));
  EXPECT_EQ(base.lines[35].first_attribute, 10);
  EXPECT_THAT(base.lines[46].points, ElementsAre(IsAt(1.2, 1), IsAt(1.2, 0.9)));
  // The bar of the tenth class. Ten classes share the width from 1 to 3, so it starts at 2.8, and
  // 25 percent puts its top at y = 2. The first point is repeated to close the outline.
  EXPECT_THAT(base.lines[57].points, ElementsAre(IsAt(2.8, 1), IsAt(2.8, 2), IsAt(3, 2), IsAt(3, 1), IsAt(2.8, 1)));
}

TEST_F(Histova, TheReportOutlivesAFatalStop) {
  // Column 1 has the logarithms -1 and 1 with mean 0, which leaves the coefficient of variation
  // undefined. Column 2 has two equal values and so no statistics, which here is reported without
  // ending the run. The logarithm of 0 in column 3 is the fatal stop.
  PutData({"0.1,7,0", "10,7,1"});
  EXPECT_THAT(Failure("histova", "N\nY\nOUT.TXT\n1\nY\n\n2\nN\n\n3\nY\n"), HasSubstr("LOG OF ZERO OR NEGATIVE NUMBER"));
  const std::vector<std::string> report = Lines(Contents("OUT.TXT"));
  // Fifteen lines for column 1 and the message for column 2. Both must be in the file although the
  // run ended on an error.
  ASSERT_EQ(report.size(), 16);
  EXPECT_EQ(report[1], " VALUES PRINTED ARE IN TERMS OF LOGARITHMS BASE 10        %       VALUES");
  EXPECT_EQ(report[7], "  Coefficient of Variation     =          undefined       90        1.0000");
  EXPECT_EQ(report[15], kNoStatistics);
}

TEST_F(Histova, NoOutputReplacesTheInputOrTheReport) {
  PutOneToTen();
  const std::string data = Contents("IN.DAT");
  // The input itself, in other case, and a path in a folder that does not exist are turned down;
  // the third name is taken. Later the plot file is offered the name of the report and has to ask
  // again, hence the two names in CopyInto.
  const std::string names = "in.dat\nNOWHERE/OUT.TXT\nOUT.TXT\n";
  Run("histova", "\n\nY\n" + names + "1\n\n\n0\n20\n\n0\n\nN\n" + CopyInto("OUT.TXT\nH.HPG") + "\n\n\n0\n");
  EXPECT_EQ(Contents("IN.DAT"), data);
  EXPECT_THAT(Contents("OUT.TXT"), StartsWith("  Column   1"));
}

TEST_F(Histova, AFileWithoutRecordsGetsNoTable) {
  PutData({});
  // The message takes the place of the statistics, and the dialogue returns to the column prompt
  // without asking for class limits.
  EXPECT_THAT(Run("histova", "\n\n\n1\n\n\n0\n"), AllOf(HasSubstr(kNoStatistics), Not(HasSubstr("Lower Limit"))));
}

TEST_F(StatisticsProgram, LetteringStandsInItsPlace) {
  // In this font every character is one stroke, from its starting point to its full height.
  CopyProjectFiles("support");
  std::string font;
  // These are the characters whose strokes are looked for. to_string takes the char as an int, so
  // A gives the line "65,2", followed by its two points.
  for (const char character : std::string("ABCL.01")) font += std::to_string(character) + ",2\n0,0\n0,32\n";
  PutFile("0.FNT", font);
  PutData({"0", "9"});

  // The expected strokes show position, direction and height at once. In cumula they run towards
  // smaller x, since its lettering is turned with the plot. A length of 102 is a height of 0.1 map
  // base units, and 71 is 0.07.
  const struct {
    const char* program;
    std::string answers;
    std::vector<std::string> strokes;
  } cases[] = {
      {"cumula",  // .5, the column, the value axis
       "1\n\n1,1,50\n\n0,2\n\n" + CopyInto("L.HPG") + "\n\n0\n",
       {Stroke("5080,711", "4978,711"), Stroke("254,2032", "152,2032"), Stroke("508,2032", "406,2032")}},
      {"ternax",  // A, B, C
       "1\n1\n1\n1,1,50\n\n" + CopyInto("L.HPG") + "\n\n0\n",
       {Stroke("183,1016", "183,1118"), Stroke("6960,1016", "6960,1118"), Stroke("3556,6397", "3556,6499")}},
      {"histova",  // 0 and 100 on the left and 100 on the right, each after a blank of 76; the column, the limits
       "\n\n\n1\n\n\n0\n1\n\n0\n\n\n" + CopyInto("L.HPG") + "\n\n\n0\n",
       {Stroke("750,1016", "750,1087"), Stroke("608,5080", "608,5151"), Stroke("3324,5080", "3324,5151"),
        Stroke("1524,5182", "1524,5284"), Stroke("1016,610", "1016,712")}},
  };
  for (const auto& [program, answers, strokes] : cases) {
    Run(program, answers, {{"KXFILES", "."}});
    // All cases write to L.HPG, so its contents must be checked before the next program runs.
    for (const std::string& stroke : strokes) EXPECT_THAT(Contents("L.HPG"), HasSubstr(stroke)) << program;
  }
}

// Scripts depend on every prompt's wording and on the order in which the prompts come.
TEST_F(StatisticsProgram, TheRecordedAnswersMeetEveryPromptInTurn) {
  std::filesystem::copy_file(kSourceFolder / "samples/SOILS.DAT", "IN.DAT");
  const std::string to_disk = "CHANGE PLOTTING DEVICE?(y/N)? Y\nPLOTTER,DISK?(p,d): ? D\nENTER DISK FILENAME: ? ";
  const std::string to_base =
      "CHANGE PLOTTING DEVICE?(y/N)? N\nWRITE OUT KARTEX DATA BASE(y/N)? Y\n"
      "ENTER DATA BASE NAME: ? ";
  // The texts include the echoed answers. Within one text nothing may come between the lines;
  // where a dialogue is split into several texts, other output may stand in the gap.
  const struct {
    const char* program;
    std::vector<std::string> dialogue;
  } cases[] = {
      {"cumula",
       {"ENTER DATA COLUMN(0 TO EXIT): 1\nLOGS BASE 10?(y/N): Y\nENTER PEN#,SYMBOL,SIZE: 2,1,70\nROTATE?(y/N): N\n"
        "MINIMUM, LOG= 12  1.079181 \nMAXIMUM, LOG= 457  2.659916 \n\nEnter Lower Bound,SCALE: 0.5,0.5\n"
        "HIT RETURN TO CONTINUE? \n" +
            to_disk,
        "ENTER P1X,P1Y,P2X,P2Y: ? ", "HIT RETURN TO CONTINUE? \n" + to_base + "COPPER\nENTER TITLE(8 CHARS.): ? ",
        "ENTER DATA COLUMN(0 TO EXIT): 5\n"}},
      {"ternax",
       {"ENTER DATA COLUMN FOR A AXIS(0 TO EXIT): 6\nENTER DATA COLUMN FOR B AXIS: 7\n"
        "ENTER DATA COLUMN FOR C AXIS: 8\nENTER PEN#,SYMBOL,SIZE: 2,11,60\nHIT RETURN TO CONTINUE? \n" +
            to_disk,
        "HIT RETURN TO CONTINUE? \n" + to_base + "TEXTURE\nENTER TITLE(8 CHARS.): ? ",
        "ENTER DATA COLUMN FOR A AXIS(0 TO EXIT): 1\n"}},
      {"histova",
       {"FREQUENCY DISTRIBUTION?(Y/n): Y\nHISTOGRAMS?(Y/n): Y\n"
        "SAVE STATISTICS AND FREQUENCY TABLES TO AN ASCII FILE?(y/N): Y\nENTER FILENAME FOR ASCII OUTPUT: SOILS.TXT\n"
        "WAIT - LOADING DATA TO SCRATCH FILE\nENTER DATA COLUMN(0 TO EXIT): 1\nLOGS BASE 10?(y/N): Y\n",
        "  Maximim Z score",
        "HIT RETURN TO CONTINUE\nMINIMUM, LOG= 12  1.079181 \nMAXIMUM, LOG= 457  2.659916 \n\n"
        "Enter Lower Limit of First Class: 0.75\nEnter Class Interval: 0.125\n"
        "CLASS  LOWER BOUND   FREQ   % FREQ  CUM %\n",
        "HIT RETURN TO CONTINUE\nENTER PEN # FOR BARS: 2\nHIT RETURN TO CONTINUE? \n"
        "CHANGE LOWER LIMIT AND/OR CLASS INTERVAL?(y/N): ? N\n" +
            to_disk,
        "HIT RETURN TO CONTINUE? \nCHANGE LOWER LIMIT AND/OR CLASS INTERVAL?(y/N): ? N\n" + to_base,
        "CHANGE LOWER LIMIT AND/OR CLASS INTERVAL?(y/N): ? Y\nMINIMUM = 5 \nMAXIMUM = 7.8 \n\n"
        "Enter Lower Limit of First Class: 4.5\n"}},
  };
  for (const auto& [program, dialogue] : cases) {
    const std::string transcript =
        Run(program, Contents(kSourceFolder / "samples/answers" / (std::string(program) + ".txt")));
    // A transcript with the word EXPECTED fails even if all the prompts are there in order.
    EXPECT_THAT(transcript, AllOf(HoldsInOrder(dialogue), Not(HasSubstr("EXPECTED")))) << program;
  }
}

}  // namespace
}  // namespace punkta
