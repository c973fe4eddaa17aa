/*
 * Drives `ValplotMain` with scripted answers against a simulated plotter and checks what the
 * plotter received, which files remain and how the run ended. A test first builds the plotter and
 * queues its answers, because `RunWith` then names the device in CONFIG8.PLT and plays the whole
 * script. Callbacks queued between answers run in the middle of the dialogue. They are the place
 * to read or change files that are gone when the run is over, or to unplug the device. Several
 * tests record a plot in REGIST.HPG and REGIST.PTS and have it replayed on corners that the
 * plotter digitises.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/file_names.h"
#include "posting/valplot_run.h"
#include "support/stand_in_plotter.h"

namespace punkta::posting {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// After these answers REGIST.HPG and REGIST.PTS exist, so a callback queued behind them can read
// or replace either file. `kDigitise` has to follow before the recorded plot is replayed.
constexpr std::string_view kRecordWithBraces = "PR\n Y\n\n";
constexpr std::string_view kDigitise = "\n\n\n\n\n";

class Plotter : public ValplotRun {
 protected:
  // The base class has already made the work folder, so the support files land there. Passing "."
  // as the support folder then makes the run use copies that a test may remove or overwrite.
  Plotter() { CopyProjectFiles("support"); }

  // Replaces the copied CONFIG8.PLT by one that holds the quoted device string. Queue the answers
  // first, since `Run` also checks that the script was used up.
  Outcome RunWith(const StandInPlotter& plotter) {
    PutFile("CONFIG8.PLT", '"' + plotter.DeviceString() + "\"\n");
    return Run(".");
  }

  // Keeps the received order and skips other commands: "PA-2918,-902;" converts two numbers and
  // gives {-2918, -902}, while "PU;" converts none.
  static std::vector<DigitisedPoint> PositionsSentTo(StandInPlotter& plotter) {
    std::vector<DigitisedPoint> positions;
    for (const std::string& line : plotter.Received()) {
      DigitisedPoint at{};
      if (std::sscanf(line.c_str(), "PA%d,%d;", &at.x, &at.y) == 2) positions.push_back(at);
    }
    return positions;
  }
};

TEST_F(Plotter, OnlyThePlotterShiftsTheOriginAndItsPaperServesAnAppendedPlot) {
  // With 1016 plotter units to the inch, site ONE lies two inches right of the paper's corner and
  // three above it: -5000 + 2032 = -2968 and -4000 + 3048 = -952. The file gets these numbers, and
  // the plotter gets both raised by 50. The file plot is given no paper of its own and uses the
  // limits that the plotter reported.
  StandInPlotter plotter({.papers = {{-5000, -4000, 5000, 4000}}});
  PutFile("MAP.HPG", "");
  Load().Type("P\n \n\nD\nMAP.HPG\nY\n\n\nQ\n\n");
  ASSERT_EQ(RunWith(plotter).status, 0);
  EXPECT_THAT(plotter.Received(), Contains("PA-2918,-902;"));
  EXPECT_THAT(Lines(Contents("MAP.HPG")), Contains("PA-2968,-952;"));
}

TEST_F(Plotter, AMissingConfigurationIsReportedAndTheDialogueGoesOn) {
  RemoveFile("CONFIG8.PLT");
  Load().Type("P\n PR\n Q\n\n");
  // `RunWith` would write the missing file again, so this test calls `Run` directly. Both the
  // plain plot and the registered one must report the file, hence two messages.
  EXPECT_EQ(Run(".").status, 0);
  EXPECT_EQ(TimesShown("CONFIG8.PLT: FILE NOT FOUND"), 2);
}

TEST_F(Plotter, ARegisteredPlotLandsOnTheDigitisedCorners) {
  struct Paper {
    double degrees, stretch_x, stretch_y;
  };
  for (const Paper paper : {Paper{0, 1.02, 0.97}, Paper{5, 1.01, 1.01}, Paper{90, 1.02, 0.97}, Paper{-89.5, 1, 1.03},
                            Paper{180, 0.99, 1.01}}) {
    SCOPED_TRACE(paper.degrees);
    // Takes a corner, in fractions of the map's sides, to the paper: stretch first, then turn,
    // then shift. The side of 4.6 inches is 4674 units. On the first paper (1, 0) gives x = 4674 *
    // 1.02 = 4767.48, so the corner is {9867, 4900}.
    const auto on_paper = [paper](double east, double north) {
      const double turn = paper.degrees * std::numbers::pi / 180;
      const double x = east * 4674 * paper.stretch_x, y = north * 4674 * paper.stretch_y;
      return DigitisedPoint{RoundToEven(5100 + x * std::cos(turn) - y * std::sin(turn)),
                            RoundToEven(4900 + x * std::sin(turn) + y * std::cos(turn))};
    };
    // Northwest, southwest, southeast, northeast. REGIST.PTS records the first three, so the
    // fourth brace shows whether the transformation also holds away from the corners that define
    // it.
    const std::vector corners{on_paper(0, 1), on_paper(0, 0), on_paper(1, 0), on_paper(1, 1)};
    StandInPlotter plotter({.digitised = corners});
    // The first line holds the paper's limits, the others the recorded corners. The map starts at
    // 1016, 2032, and 4.6 inches further on are 5690 and 6706. The check has to run here because
    // the files are gone after a completed run.
    Load().Type(kRecordWithBraces).Then([] {
      EXPECT_EQ(Contents("REGIST.PTS"), " 250  596  10250  7796 \r\n 1016  6706 \r\n 1016  2032 \r\n 5690  2032 \r\n");
    });
    host_.Type(kDigitise).Type("Q\n\n");
    ASSERT_EQ(RunWith(plotter).status, 0);

    // The plot ends with the braces: four positions each, of which the first is the corner.
    const std::vector<DigitisedPoint> sent = PositionsSentTo(plotter);
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // Four braces of four positions are the last 16, so corner `i` starts 16 - 4 * i positions
      // before the end. With fewer than 16 positions the unsigned index wraps round and `at`
      // throws.
      const DigitisedPoint brace = sent.at(sent.size() - 16 + 4 * i);
      EXPECT_NEAR(brace.x, corners[i].x, 1);
      EXPECT_NEAR(brace.y, corners[i].y, 1);
    }
    // A replay that completes removes its two files, unlike the run that is stopped by moved
    // paper.
    EXPECT_THAT(ListFiles("REGIST.*"), IsEmpty());
  }
}

TEST_F(Plotter, CornersAsRecordedSendTheRecordedPlotAfterTheDigitising) {
  // The digitised corners equal the recorded ones, so the transformation changes nothing and
  // REGIST.HPG must reach the plotter line for line.
  StandInPlotter plotter({.digitised = {{1016, 6706}, {1016, 2032}, {5690, 2032}}});
  std::vector<std::string> expected{"IN;\x1B.L", "RO;",    "IP;\x1B.L", "IW;\x1B.L", "OP;",   "SS;",
                                    "VS  25;",   "FS  2;", "SP 1;",     "DP;",       "PU;",   "OD;",
                                    "DP;",       "OD;",    "DP;",       "OD;",       "SP 0;", ""};
  // `expected` is completed during the run, while REGIST.HPG still exists. The comparison below
  // therefore has to come after `RunWith`.
  Load().Type(kRecordWithBraces).Then([&] {
    std::ranges::copy(Lines(Contents("REGIST.HPG")), std::back_inserter(expected));
    expected.emplace_back("SP 0;");
  });
  host_.Type(kDigitise).Type("Q\n\n");
  ASSERT_EQ(RunWith(plotter).status, 0);
  const std::vector<std::string> received = plotter.Received();
  // The first "FS  2;" closes the set-up made for the recording. The second one belongs to the
  // replay and is part of `expected`.
  const auto replay = std::ranges::find(received, "FS  2;") + 1;
  EXPECT_EQ(std::vector(replay, received.end()), expected);
}

TEST_F(Plotter, CoincidingCornersOrShortPointsPlotNothing) {
  // The southwest and southeast corners coincide, so the first replay is refused. Nothing may be
  // drawn in either attempt.
  StandInPlotter plotter({.digitised = {{100, 900}, {100, 100}, {100, 100}}});
  Load().Type(kRecordWithBraces).Type(kDigitise).Type(" PR\n ");
  // Overwrites the points of the second recording with nine numbers: four limits, two whole
  // corners and the x of the southeast corner, whose y is missing.
  host_.Then([] { PutFile("REGIST.PTS", "250 596 10250 7796 1 2 3 4 5"); }).Type("\n\n Q\n\n");
  EXPECT_EQ(RunWith(plotter).status, 0);
  EXPECT_EQ(TimesShown("TWO OF THE THREE CORNERS ARE THE SAME POINT"), 1);
  EXPECT_EQ(TimesShown("REGIST.PTS, LINE 1: EXPECTED THE SE CORNER"), 1);
  EXPECT_THAT(PositionsSentTo(plotter), IsEmpty());
}

TEST_F(Plotter, MovedPaperStopsTheRunAfterTheOfferToSave) {
  // The first paper has its lower left x at 250, as REGIST.PTS shows for the default. The second
  // reports 251, and a shift of one unit is enough to stop the run.
  StandInPlotter plotter({.papers = {{}, {.p1x = 251}}});
  LoadAndEdit().Type(kRecordWithBraces).Type("Y\nNEW.DAT\n");
  const Outcome outcome = RunWith(plotter);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.message, "PAPER HAS BEEN MOVED!! STOPPING");
  EXPECT_THAT(Lines(Contents("NEW.DAT")), Contains(kEditedFour));
  // The stop leaves the recorded plot and its points in the folder.
  EXPECT_THAT(ListFiles("REGIST.*"), ElementsAre("REGIST.HPG", "REGIST.PTS"));
}

TEST_F(Plotter, APlotterThatGoesAwayStopsTheRunAfterTheOfferToSave) {
  StandInPlotter plotter;
  // The plotter goes away after the plot has been requested, so the failure meets a run that holds
  // unsaved edits. The answers behind the callback must still be asked for and lead to NEW.DAT.
  LoadAndEdit().Type("P\n ").Then([&] { plotter.Unplug(); }).Type("Y\nY\nNEW.DAT\n");
  EXPECT_THAT(RunWith(plotter).message, HasSubstr("DEVICE UNAVAILABLE"));
  EXPECT_THAT(Lines(Contents("NEW.DAT")), Contains(kEditedFour));
}

}  // namespace
}  // namespace punkta::posting
