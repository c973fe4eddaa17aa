/*
 * Plays whole sessions of the histogram and ternary programs and looks at the screen in the middle
 * of them. Answers and checks are queued alternately on the host, and a check placed with Then
 * sees the screen as it is once the answers before it are taken. Nothing happens until Run starts
 * the program, so it comes last in each test; it also expects every answer to have been used,
 * which exposes a prompt that was dropped.
 */
#include <gmock/gmock.h>

#include "statistics/histova/program.h"
#include "statistics/ternax/program.h"
#include "support/scripted_run.h"

namespace punkta::statistics {
namespace {

using testing::StartsWith;

class Screens : public testing::Test {
 protected:
  // Column 1 has the mean 8 and spans 1 to 21, enough for more than one page of classes; column 2
  // is 5 throughout.
  Screens() { PutFile("FEW.DAT", "3,2,0,N\nA,1,5\nB,2,5\nC,21,5\n"); }

  void Run(const Program& program) {
    EXPECT_EQ(RunScripted(host, program, "FEW.DAT").message, "");
    EXPECT_TRUE(host.script_used_up());
  }

  WorkFolder folder;
  ScriptedHost host;
};

TEST_F(Screens, StatisticsStandInTwoFrames) {
  const std::string level_side(78, '\xCD');
  host.Type("N\nN\n1\nN\n").Then([&] {
    EXPECT_EQ(host.Row(1), '\xC9' + level_side + '\xBB');
    EXPECT_THAT(host.Row(2), StartsWith("\xBA Column   1   "));
    EXPECT_EQ(host.Row(4), '\xBA' + level_side + '\xBA');
    EXPECT_EQ(host.Row(6), "\xBA Mean                         =             8.0000       10        1.0000     \xBA");
    EXPECT_THAT(host.Row(17), StartsWith("\xBA Maximim Z score"));
    EXPECT_EQ(host.Row(18), '\xC8' + level_side + '\xBC');
    EXPECT_EQ(host.Row(25), "HIT RETURN TO CONTINUE");
  });
  host.Type("\n0\n");
  Run(StartStatisticsProgram);
}

TEST_F(Screens, AFullPageOfClassesIsFollowedByAnother) {
  const auto expect_page = [&](int last_row, const std::string& text) {
    // Captures copies, because the check runs later, inside Run, when the arguments of expect_page
    // no longer exist.
    host.Then([=, this] {
      EXPECT_EQ(host.Row(1), "CLASS  LOWER BOUND   FREQ   % FREQ  CUM %");
      EXPECT_THAT(host.Row(last_row), StartsWith(text));
      EXPECT_EQ(host.Row(last_row + 1), "");
    });
    host.Type("\n");
  };
  host.Type("Y\nN\nN\n1\nN\n\n1\n1\n");
  // From 1 in steps of 1 the maximum 21 falls in class 21. A page holds a heading and 20 classes,
  // so the last class stands alone on a second page.
  expect_page(21, "   20       20.0000      0");
  expect_page(2, "   21       21.0000      1");
  host.Type("1\nN\n\n2\n1\n");
  // From 2 there are exactly 20 classes. They fill the page, and a page with nothing but the
  // heading still follows.
  expect_page(21, "   20       21.0000      1");
  expect_page(1, "CLASS");
  host.Type("0\n");
  Run(StartStatisticsProgram);
}

TEST_F(Screens, BarsAreSolidAndNewLimitsAreAskedOnTheTextScreen) {
  // One class holds everything: 0.2 by 4 inches, at 460 pixels to 6 inches.
  host.Type("\n\n\n2\n\n\n0\n10\n\n0\n").Then([&] { EXPECT_NEAR(host.CountPixels(ColourNumber(3)), 16 * 308, 320); });
  host.Type("\nY\n").Then([&] {
    EXPECT_FALSE(host.screen().mode().graphics);
    EXPECT_EQ(host.Row(1), "MINIMUM = 5");
  });
  // The new limits and colour are in force once the old bar's colour is gone and the new one
  // appears.
  host.Type("0\n2\n\n4\n").Then([&] {
    EXPECT_EQ(host.CountPixels(ColourNumber(3)), 0);
    EXPECT_GT(host.CountPixels(ColourNumber(4)), 0);
  });
  host.Type("\n\n\n\n0\n");
  Run(StartStatisticsProgram);
}

TEST_F(Screens, OnlyTheFirstTernaryColumnIsAskedAgainOnAClearScreen) {
  host.Type("3\n").Then([&] { EXPECT_EQ(host.Row(2), "VALUE IS GREATER THAN # OF COLS."); });
  // After the refused 3, the prompt for A is back on row 1 of a cleared screen. The refused
  // answers for B and C, 0 and 3, stay visible and their prompts are repeated below.
  host.Type(" 1\n0\n 2\n3\n 1\n").Then([&] {
    EXPECT_EQ(host.Row(1), "ENTER DATA COLUMN FOR A AXIS(0 TO EXIT): 1");
    EXPECT_EQ(host.Row(3), "VALUE IS <=0 OR > # OF COLS.");
    EXPECT_EQ(host.Row(5), "ENTER DATA COLUMN FOR B AXIS: 2");
    EXPECT_EQ(host.Row(7), "VALUE IS = 0 OR > # OF COLS.");
    EXPECT_EQ(host.Row(9), "ENTER DATA COLUMN FOR C AXIS: 1");
  });
  host.Type("2,1,80\n").Then([&] { EXPECT_GT(host.CountPixels(ColourNumber(2)), 0); });
  host.Type("\n\n\n").Then([&] { EXPECT_FALSE(host.screen().mode().graphics); });
  // A negative column for A ends the program just as 0 does.
  host.Type("-3\n");
  Run(StartTernaryProgram);
}

}  // namespace
}  // namespace punkta::statistics
