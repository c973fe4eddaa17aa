/*
 * Exercises what the plotting programs share: finding the support folder, loading fonts and
 * symbols, the text screens, and loading a data file. The fixture copies the support files into a
 * temporary folder that serves as both working and support folder, so a test can replace or delete
 * one of them without touching the project. Run wraps the plain Shell in a PlotShell and passes it
 * to the test's steps; the messages, waits and screen cells recorded by the host are then
 * compared. Faults differ in weight: a missing font or a bad symbol lets the run go on, and a font
 * that is too large stops it.
 */
#include "shell/plot_shell.h"

#include <gmock/gmock.h>

#include "charts/start_up.h"
#include "support/scripted_run.h"

namespace punkta {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(FindSupportFolder, PrefersTheEntryOfExactlyThatName) {
  // An entry that begins with the name wins over an earlier one that merely contains it. Without
  // such an entry, the first that contains the name is used, and the folder is whatever follows
  // its first equals sign, hence "set KXFILES=/x". A backslash is added even to an empty value,
  // but no match at all gives an empty string.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"PATH=/bin"}, ""},
      {{"OLD_KXFILES=/old", "KXFILES=/a=b"}, "/a=b\\"},
      {{"PATH=/bin", "NOTE=set KXFILES=/x", "OLD_KXFILES=/old"}, "set KXFILES=/x\\"},
      {{"KXFILES="}, "\\"},
  };
  for (const auto& [environment, folder] : cases) EXPECT_EQ(FindSupportFolder(environment, "KXFILES="), folder);
}

/// Runs with a support folder of its own: the current one.
class PlotShellTest : public testing::Test {
 protected:
  PlotShellTest() { CopyProjectFiles("support"); }

  Outcome Run(const std::function<void(PlotShell&)>& steps) {
    const auto program = [&](Shell& plain) {
      PlotShell shell(plain);
      steps(shell);
    };
    return RunScripted(host_, program, "", ".");
  }

  WorkFolder folder_;
  ScriptedHost host_;
};

TEST_F(PlotShellTest, FallsBackOnFontZero) {
  // Holds a glyph for character 65, A, and none for B. Had the second LoadFont(3) gone back to the
  // deleted file, font zero would have taken its place and B would have a glyph; the transcript
  // would also show a second error.
  PutFile("3.FNT", "65,1\n7,7\n");
  const Outcome outcome = Run([](PlotShell& shell) {
    shell.LoadFont(3);
    std::filesystem::remove("3.FNT");
    shell.LoadFont(3);
    EXPECT_TRUE(shell.font().FindGlyph('B').empty()) << "the loaded font is not read again";
    shell.LoadFont(4);
    for (char character = '!'; character <= '}'; ++character) EXPECT_FALSE(shell.font().FindGlyph(character).empty());
  });
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(host_.transcript(),
            "AN ERROR HAS OCCURRED IN OPEN OF FONT FILE .\\4.FNT\nSETTING STANDARD AS REPLACEMENT\n");
}

TEST_F(PlotShellTest, StopsAtAFontThatIsTooLarge) {
  std::string rows;
  for (int i = 0; i < 4999; ++i) rows += "1,2\n";
  PutFile("1.FNT", rows);
  // Unlike a font that is missing, one that overflows the table is not replaced, and the run ends
  // with status 1.
  EXPECT_EQ(Run([](PlotShell& shell) { shell.LoadFont(1); }).status, 1);
  EXPECT_EQ(host_.Row(1), "FONT TABLE EXCEEDED - PROGRAM IS STOPPING");
}

TEST_F(PlotShellTest, GoesOnWithWhatPrecedesAFaultInTheSymbolSet) {
  // Symbol 1 is complete before the unknown instruction XX turns up in symbol 2, so the first can
  // be found and the second cannot.
  PutFile("CONFIG8.SYM", "1,1,0,0,0\nCI,1,0\n2,1,0,0,0\nXX,1,0\n");
  const Outcome outcome = Run([](PlotShell& shell) {
    shell.LoadSymbols();
    EXPECT_NE(shell.FindSymbol(1), nullptr);
    EXPECT_EQ(shell.FindSymbol(2), nullptr);
  });
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(Lines(host_.transcript()), ElementsAre("INVALID INSTRUCTIONS IN SYMBOL FILE CONFIG8.SYM XX 2 ",
                                                     "SYMBOL  2  NOT FOUND IN SYMBOL FILE(CONFIG8.SYM)"));
  EXPECT_THAT(host_.waits(), ElementsAre(5s, 1s));
}

TEST_F(PlotShellTest, FramesTheTitle) {
  Run([](PlotShell& shell) { ShowTitleScreen(shell.screen, {"   A  B"}); });
  EXPECT_EQ(host_.Row(2), "    \xC9" + std::string(69, '\xCD') + '\xBB');
  // The row has to fill the 69 columns between the sides: 26 + 4 + 39. The two blanks inside the
  // title are kept.
  EXPECT_EQ(host_.Row(6), "    \xBA" + std::string(26, ' ') + "A  B" + std::string(39, ' ') + '\xBA');
  EXPECT_EQ(host_.Row(24), "    \xC8" + std::string(69, '\xCD') + '\xBC');
}

TEST_F(PlotShellTest, ColoursTheTextScreenForItsMonitor) {
  const Cell white_on_blue{' ', Colour::kWhite, Colour::kBlue};
  const struct {
    const char* kind;
    Cell cell;
  } monitors[] = {{"VGAC", white_on_blue}, {"EGAM", {' ', Colour::kGrey, Colour::kBlack}}};
  // CONFIG8.SCR decides the colours of ShowTextScreen, but ReturnToTextScreen gives white on blue
  // for both kinds. The cells are read inside the program, right after each call, because the
  // second call repaints what the first one showed.
  for (const auto& monitor : monitors) {
    PutFile("CONFIG8.SCR", monitor.kind);
    const Outcome outcome = Run([&](PlotShell& shell) {
      shell.ShowTextScreen();
      EXPECT_EQ(host_.picture().CellAt({1, 1}), monitor.cell) << monitor.kind;
      ReturnToTextScreen(shell.screen);
      EXPECT_EQ(host_.picture().CellAt({1, 1}), white_on_blue) << monitor.kind << ": a chart's, whatever the monitor";
    });
    EXPECT_EQ(outcome.status, 0);
  }
}

TEST_F(PlotShellTest, LoadsAFileWithoutColumns) {
  // The zero after the record count means no value columns, so each record ends with its location
  // and the scratch file has records but no values.
  PutFile("A.DAT", "2,0,0,C\nP,1,2,0,0,0\nQ,3,4,0,0,0\n");
  host_.Type("a.dat\n");
  const Outcome outcome =
      Run([](PlotShell& shell) { EXPECT_EQ(LoadValues(shell, StartProgram(shell, {"A"})).record_count(), 2); });
  EXPECT_EQ(outcome.message, "");
  EXPECT_THAT(host_.transcript(), HasSubstr("ENTER PUNKTA FILENAME: a.dat\nWAIT - LOADING DATA TO SCRATCH FILE\n"));
}

}  // namespace
}  // namespace punkta
