/*
 * Drives the screen editor of the posting program: picking sites with the mouse, turning and
 * moving their labels, zooming, and saving the edited data file. Each test queues keys, clicks and
 * interruptions, and hooks in checks that run when the program has used up the input before them.
 * Edits live in memory until they are saved to a new file, so many tests make one edit to the site
 * FOUR and then look for its changed line in NEW.DAT. The failing cases check that no partial file
 * remains and that the edits can still be saved afterwards.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/file_names.h"
#include "posting/valplot_run.h"

namespace punkta::posting {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Editing : public ValplotRun {
 protected:
  // These five rows hold the site's record number, name, label angle and value, and a mark when
  // its label has an alternate place.
  std::vector<std::string> SitePanel() {
    std::vector<std::string> rows;
    for (int row = 16; row <= 20; ++row) rows.emplace_back(Trimmed(host_.Row(row)));
    return rows;
  }

  /// How many pixels of a colour lie between two points of the map.
  int Count(int colour, Pixel lower_left, Pixel upper_right) {
    const Picture picture = host_.picture();
    int count = 0;
    // Pixel rows grow downwards while the map grows upwards, so the loop starts at the upper
    // corner, whose y is the smaller. Both corners are counted, and swapped corners would give 0.
    for (int y = upper_right.y; y <= lower_left.y; ++y) {
      for (int x = lower_left.x; x <= upper_right.x; ++x) count += picture.PixelAt({x, y}) == ColourNumber(colour);
    }
    return count;
  }
};

TEST_F(Editing, OffersTheSitesNearAClickInTurn) {
  const auto highlighted = [&] { return Count(15, At(0.5, 0.5), At(2, 2)); };
  Load().Type("\nA").Click(At(1, 1)).Then([&] {
    EXPECT_THAT(SitePanel(), ElementsAre("1", "ONE", "0", "5", ""));
    EXPECT_EQ(host_.Row(30), "A=MODIFY, SPACE BAR TO CONTINUE SEARCH, X=EXIT");
    EXPECT_GT(highlighted(), 0);
  });
  host_.Type("? ").Then([&] { EXPECT_EQ(host_.Row(30), "SPACE BAR TO CONTINUE SEARCH, X=EXIT"); });
  // A=MODIFY was not on offer at the site before, and the A typed there moves the search on to
  // THREE. Its value of 20 is in neither class, so it is listed without a highlight.
  host_.Type("A").Then([&] {
    EXPECT_THAT(SitePanel(), ElementsAre("3", "THREE", "0", "20", ""));
    EXPECT_EQ(host_.Row(30), "VALUE NOT IN GIVEN RANGES. HIT SPACE BAR TO CONTINUE");
    EXPECT_EQ(highlighted(), 0);
  });
  host_.Type(" ").Then([&] { EXPECT_THAT(SitePanel(), testing::Each("")); });
  // TWO is 0.05 inches from ONE. With the distance cut from 0.1 to 0.02, a click on TWO no longer
  // finds ONE first.
  host_.Type("F0.02\nF\nA").Click(At(1.05, 1)).Then([&] { EXPECT_EQ(SitePanel()[1], "TWO"); });
  host_.Type(" IQ\n\n");
  EXPECT_EQ(Run().status, 0);
  EXPECT_EQ(TimesShown("ENTER POINTING DISTANCE(  0.1 ): ? 0.02"), 1);
  EXPECT_EQ(TimesShown(kOffer), 0);
}

TEST_F(Editing, ALabelIsTurnedAndMovedOnTheScreenAndInTheSavedFile) {
  const auto right_of_site = [&](int colour) { return Count(colour, At(3.1, 2.9), At(3.5, 3.2)); };
  Load().Type("S\nA").Click(At(3, 3)).Then([&] { EXPECT_GT(right_of_site(15), 0); });
  // The angle 40000 is refused and asked for again. At 180 the label runs to the left, so both its
  // highlight and its pen colour must be gone from the right side.
  host_.Type("aa40000\n180\n").Then([&] {
    EXPECT_EQ(right_of_site(15) + right_of_site(3), 0);
    EXPECT_GT(Count(15, At(2.6, 2.9), At(2.9, 3.2)), 0);
  });
  host_.Type("A0\nB").Click(At(2, 4)).Then(
      [&] { EXPECT_THAT(SitePanel(), ElementsAre("4", "FOUR", "0", "7.5", "ALT.POST")); });
  // The right button gives up the move: the label is afterwards still found at (2, 4), and not at
  // (1, 1).
  host_.Type("B").Click(At(1, 1), MouseButton::kRight).Type("XHNEW.DAT\n").Then([&] {
    EXPECT_EQ(right_of_site(3), 0);
    EXPECT_GT(Count(3, At(2, 4), At(2.3, 4.1)), 0);
  });
  host_.Type("XQ\n\n");
  ASSERT_EQ(Run().status, 0);
  // The place comes from a clicked pixel, so it may be slightly off, and 1.999 is accepted for 2.
  EXPECT_THAT(
      Lines(Contents("NEW.DAT")).back(),
      testing::MatchesRegex(R"("FOUR {11}" {6}3.00000 {6}3.00000   0 {6}(2.000|1.999).. {6}(4.000|3.999).. 7.5)"));
}

TEST_F(Editing, ZoomsInAndOutAndRefusesABadWindow) {
  // The second click of the first pair is not to the upper right of the first, so that window is
  // refused. The second pair gives a window of one inch around FOUR, which leaves ONE out of the
  // list.
  Load().Type("S\nCB").Click(At(2, 2)).Click(At(1, 3)).Click(At(2.5, 2.5)).Click(At(3.5, 3.5)).Then([&] {
    EXPECT_EQ(TimesShown("   1 ONE"), 1);
    EXPECT_EQ(TimesShown("   4 FOUR"), 2);
  });
  // FOUR is now in the middle of the screen.
  host_.Type("A").Click(At(2.3, 2.3)).Then([&] { EXPECT_EQ(SitePanel()[1], "FOUR"); });
  host_.Type("XECCC").Then([&] { EXPECT_EQ(TimesShown("   1 ONE"), 1); });  // 1.5, 2.25 and 3.3 inches across
  host_.Type("D").Then([&] { EXPECT_EQ(TimesShown("   1 ONE"), 2); }).Type("XQ\n\n");
  EXPECT_EQ(Run().status, 0);
  EXPECT_EQ(TimesShown("WINDOW IS AT PLOT LIMITS."), 1);
  EXPECT_EQ(TimesShown("INVALID WINDOW - TRY AGAIN."), 1);
}

TEST_F(Editing, ASavedFileHoldsEveryOtherNumberAsItStood) {
  PutFile("SITES.DAT",
          "3 , 3,1,c\n  a comment\n"
          "WIDE,1234567.5,-0.123456789,-1000,1E-9,7654321.25,1.50,\n2E0\n  3\n"
          "\" A NAME OF SEVENTEEN\" 1 1 0 0 0 4 5 6 FOUR,3,3,0,0,0,7.5,8,9 A REMARK\n");
  // The name of the input file is refused for the output, so a second name follows.
  LoadAndEdit().Type("Q\nY\nsites.dat\nNEW.DAT\n\n");
  ASSERT_EQ(Run().status, 0);
  // A site spread over three lines is joined into one. Names are cut to 15 characters, and
  // coordinates get five decimals unless that would lose digits, as with -0.123456789. Data values
  // such as 1.50 and 2E0 keep their spelling, and the remark stays.
  EXPECT_THAT(
      Lines(Contents("NEW.DAT")),
      ElementsAre("3 , 3,1,c", "  a comment",
                  "\"WIDE           \" 1234567.50000 -0.123456789 -1000        1E-09 7654321.25000 1.50, 2E0   3",
                  "\"A NAME OF SEVEN\"      1.00000      1.00000   0      0.00000      0.00000 4 5 6 ",
                  std::string(kEditedFour) + ",8,9 A REMARK"));
}

TEST_F(Editing, AMovedLabelGetsTheDigitsThatItsMapNeeds) {
  PutFile("SITES.DAT", "1,0,0,C\nTINY,3E-6,3E-6,0,0,0\n");
  PutFile("MAP.CTL",
          "SITES.DAT\nN\n0,4.6E-6\n0,0\n4.6E-6,0\n4.6E-6,4.6E-6\n1E6,1E6\n0,0\nN\n25,2\n0,0.05,0.1\nN,0,0,0\n"
          "0,1,IDS\n0,0,1,2,50,Y\n");
  Load().Type("S\nA").Click(At(3, 3)).Type("AB").Click(At(1.25, 2.5)).Type("XHNEW.DAT\nXQ\n\n");
  ASSERT_EQ(Run().status, 0);
  // Five decimals would turn both coordinates into 0.00000, as one inch on this map is only 1E-6
  // units.
  EXPECT_THAT(Lines(Contents("NEW.DAT")).back(), testing::MatchesRegex(".* 0 +1.25E-06 +2.5E-06"));
}

TEST_F(Editing, AFailedSavingLeavesNoFileAndKeepsTheEdits) {
  const auto no_file = [] { EXPECT_THAT(ListFiles("NEW*"), IsEmpty()); };
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // A write beyond the size limit raises SIGXFSZ, which would kill the test. When it is ignored,
  // the write fails with an error that the program can report.
  std::signal(SIGXFSZ, SIG_IGN);

  LoadAndEdit().Type("Q\nY\n").Then([&] {
    // Only the soft limit drops, to 100 bytes. The hard limit stays as it was, because an ordinary
    // process could not raise it again.
    const rlimit full_disk{100, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full_disk);
  });
  host_.Type("NEW.DAT\n").Then([&] {
    setrlimit(RLIMIT_FSIZE, &unlimited);
    no_file();
    PutFile("SITES.DAT", "4,1,0,C\nFOUR,3,3,0,0,0,7.5\nONE,1,1,0,0,0,5\nTWO,1,1,0,0,0,10\nTHREE,1,1,0,0,0,20\n");
  });
  host_.Type("NEW.DAT\n").Then(no_file).Then([] { RemoveFile("SITES.DAT"); });
  host_.Type("NEW.DAT\n").Then(no_file).Then([] { PutFile("SITES.DAT", kFourSites); });
  host_.Type("NO/FOLDER.DAT\n NEW.DAT\n\n");
  ASSERT_EQ(Run().status, 0);
  EXPECT_EQ(TimesShown("DISK FULL"), 1);
  EXPECT_EQ(TimesShown("LINE 2: THE FILE HAS CHANGED SINCE IT WAS LOADED"), 1);
  EXPECT_THAT(Lines(Contents("NEW.DAT")), Contains(kEditedFour));
}

TEST_F(Editing, ASavingThatCannotSucceedIsGivenUpWithTheEditsKept) {
  // An empty name gives up the saving and leads back to the editor's menu, with the edit still in
  // place.
  LoadAndEdit().Then([] { RemoveFile("SITES.DAT"); }).Type("S\nHNEW.DAT\n\n");
  host_.Then([&] { EXPECT_THAT(host_.Row(30), HasSubstr("ENTER DESIRED FUNCTION")); }).Type("XQ\nY\nNEW.DAT\n\n");
  host_.Then([] { PutFile("SITES.DAT", kFourSites); }).Type("Y\nNEW.DAT\n\n");
  ASSERT_EQ(Run().status, 0);
  EXPECT_EQ(TimesShown(kOffer), 2);
  EXPECT_THAT(Lines(Contents("NEW.DAT")), Contains(kEditedFour));
}

TEST_F(Editing, TheChangesEndWithTheirDataFile) {
  LoadAndEdit().Type("N\n\nY\nMAP.CTL\n");
  Load().Type("Q\n\n");
  EXPECT_EQ(Run().status, 0);
  // The offer belongs to the first load. The second load of the same files starts without edits,
  // so quitting asks nothing.
  EXPECT_EQ(TimesShown(kOffer), 1);
}

TEST_F(Editing, EditsAreOfferedForSavingBeforeAnyStop) {
  PutControl(std::string(kTwoClasses) + "2,0,NO SUCH COLUMN\n");
  // The stops are functions because their input must be queued after that of LoadAndEdit, anew for
  // each run.
  const std::pair<std::function<void()>, const char*> stops[]{
      {[&] { host_.Type("N\n"); }, "SELECTED COLUMN IS GREATER"},
      {[&] { host_.Type("D\nFULL.HPG\n0,0,9,9\n").Then([] { throw Fatal("DISK FULL"); }); }, "DISK FULL"},
      {[&] { host_.Type("S\nB").Interrupt(Interrupted::Cause::kWindowClosed); }, "THE WINDOW WAS CLOSED"},
      {[&] { host_.Type("Q\n").Interrupt(Interrupted::Cause::kBreak); }, "INTERRUPTED"},
  };
  for (const auto& [stop, message] : stops) {
    LoadAndEdit();
    stop();
    host_.Type("Y\nNEW.DAT\n");
    const Outcome outcome = Run();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.message, HasSubstr(message));
    EXPECT_THAT(Lines(Contents("NEW.DAT")), Contains(kEditedFour)) << message;
    // Without this, the file of one stop could pass for that of the next.
    RemoveFile("NEW.DAT");
  }
}

TEST_F(Editing, ASecondCloseQuitsAndATerminationAsksNothing) {
  LoadAndEdit().Interrupt(Interrupted::Cause::kWindowClosed).Interrupt(Interrupted::Cause::kWindowClosed);
  EXPECT_EQ(Run().status, 1);
  LoadAndEdit().Interrupt(Interrupted::Cause::kTerminated);
  EXPECT_EQ(Run().status, 1);
  // The count covers both runs: the first close brings up the offer, the second close ends it, and
  // the termination adds none.
  EXPECT_EQ(TimesShown(kOffer), 1);
  EXPECT_THAT(ListFiles("*.TMP"), IsEmpty());
}

}  // namespace
}  // namespace punkta::posting
