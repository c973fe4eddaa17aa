/*
 * Checks how a screen becomes a page of terminal cells, and how the probe program behaves in a
 * real terminal. The first tests need no terminal: they write to a Screen, lay out its snapshot
 * for a given room and compare characters, colours and caret. The others start the probe from a
 * shell inside a tmux server of their own, type keys through tmux and read the pane back. The
 * probe runs as a separate process, so the tests keep in step with it by polling the pane or its
 * log for an expected text before they send more keys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/hosts/terminal_view.h"
#include "platform/screen.h"
#include "probe/probe.h"

namespace punkta {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TerminalPage PageOf(const Screen& screen, TerminalSize room) { return LayOutPage(screen.frame().Snapshot(), room); }

// Rows count from 1 and the cells lie row after row, so row 2 of an 80-column page starts at cell
// 80. A row of blanks gives an empty text: find_last_not_of returns npos, and npos + 1 wraps to 0.
std::u16string RowOf(const TerminalPage& page, int row) {
  std::u16string text;
  for (int i = 0; i < page.size.columns; ++i) text += page.cells[(row - 1) * page.size.columns + i].character;
  return text.erase(text.find_last_not_of(u' ') + 1);
}

TEST(TerminalView, PixelsBecomeDotsUnderTheText) {
  Screen screen;
  screen.SetMode(kColour640x480);  // a dot is 4 by 4 pixels
  screen.WriteAt({1, 2}, "A");
  screen.canvas().DrawLine({0, 5}, {19, 5}, ColourNumber(12));
  const TerminalPage page = PageOf(screen, {50, 132});
  EXPECT_EQ(page.size, (TerminalSize{30, 80}));
  // A cell is 2 dots wide and 4 high. The line at y 5 is in dot row 5 / 4 = 1, the cell's second,
  // and x 0 to 19 covers dots 0 to 4: both dots of the first cell, two that the A hides, and the
  // left one of the third.
  EXPECT_EQ(RowOf(page, 1), u"⠒A⠂");
  EXPECT_EQ(page.cells[0].foreground, ColourNumber(12));
}

TEST(TerminalView, ASmallTerminalScrollsToTheCaret) {
  Screen screen;
  for (int row = 1; row <= 25; ++row) screen.WriteAt({row, 1}, "ROW " + std::to_string(row));
  screen.ShowCaret({10, 1});
  EXPECT_EQ(RowOf(PageOf(screen, {10, 80}), 1), u"ROW 1");
  screen.ShowCaret({25, 44});
  const TerminalPage page = PageOf(screen, {10, 40});
  // Ten rows ending at row 25 begin at row 16, and 40 columns ending at column 44 begin at column
  // 5, which leaves only the number of "ROW 16".
  EXPECT_EQ(RowOf(page, 1), u"16");
  EXPECT_EQ(page.caret, (TextPosition{10, 40}));
}

TEST(TerminalView, BlankRowsGoBeforeTextScrollsAway) {
  Screen screen;
  screen.WriteAt({1, 1}, "A.PRJ");
  screen.WriteAt({25, 1}, "WHICH?");
  screen.ShowCaret({25, 8});
  const TerminalPage page = PageOf(screen, {24, 80});
  EXPECT_EQ(RowOf(page, 1), u"A.PRJ");
  EXPECT_EQ(RowOf(page, 24), u"WHICH?");
  EXPECT_EQ(page.caret, (TextPosition{24, 8}));
}

TEST(TerminalView, AShortTerminalShowsPlotMenuAndPromptTogether) {
  Screen screen;
  screen.SetMode(kColour640x480);
  for (int row = 1; row <= 11; ++row) screen.WriteAt({row, 1}, "ITEM " + std::to_string(row));
  screen.WriteAt({30, 1}, "CHOOSE");
  screen.canvas().DrawPoint({0, 440}, Colour::kWhite);  // dot row 440 / 480 * 96 = 88, the first of row 23
  const TerminalPage page = PageOf(screen, {24, 80});
  EXPECT_EQ(RowOf(page, 1), u"ITEM 1");
  EXPECT_EQ(RowOf(page, 11), u"ITEM 11");
  EXPECT_EQ(RowOf(page, 12), u"");
  EXPECT_EQ(RowOf(page, 23), u"⠁");
  EXPECT_EQ(RowOf(page, 24), u"CHOOSE");
  EXPECT_EQ(RowOf(PageOf(screen, {5, 80}), 5), u"CHOOSE");
}

TEST(TerminalView, OnlyChangedCellsAreSent) {
  Screen screen;
  screen.WriteAt({3, 1}, "COUNT 1000");
  const TerminalPage before = PageOf(screen, {25, 80});
  EXPECT_EQ(PageUpdate(before, before), "");
  screen.SetColours(ColourNumber(14), Colour::kBlue);
  // Octal 33 is the escape character. It has to come out as an arrow, because a raw one would
  // start a command to the terminal.
  screen.WriteAt({3, 9}, "2\33");
  EXPECT_EQ(PageUpdate(before, PageOf(screen, {25, 80})), "\33[?25l\33[3;9H\33[93;44m2←");
}

/// A shell with job control in a terminal of 80 by 24. It is one that repairs no terminal modes by itself.
class TerminalHostTest : public testing::Test {
 protected:
  TerminalHostTest() { Tmux({"new-session", "-d", "-x", "80", "-y", "24", "env", "PS1=READY>", "ENV=", "sh", "-i"}); }
  ~TerminalHostTest() override { Tmux({"kill-server"}); }

  // The first call starts the server, and programs in the pane inherit its environment, so the
  // display variables are dealt with here and not on the probe's command line.
  static std::string Tmux(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"tmux", "-u", "-f", "/dev/null", "-S", "./socket"});
    ChildProcess tmux(arguments, {.environment = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}}});
    tmux.Wait();
    return tmux.Output();
  }

  static void Enter(const std::string& line) { Tmux({"send-keys", line, "Enter"}); }
  static std::string Shown() { return Tmux({"capture-pane", "-p"}); }

  static testing::AssertionResult Shows(const std::string& text) {
    if (Eventually([&] { return Shown().find(text) != std::string::npos; })) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Shown();
  }

  void SetUp() override {
    ASSERT_TRUE(Shows("READY>"));
    Enter("stty -g >MODES; " + ProbePath());
    ASSERT_TRUE(Shows("COMMAND:"));
  }

  static void ExpectRestored() {
    ASSERT_TRUE(Shows("stty -g >MODES"));
    // The typed line itself shows RESTORED-$?, so RESTORED-0 can only come from the echo that runs
    // after cmp has found the modes equal.
    Enter("stty -g | cmp - MODES && echo RESTORED-$?");
    EXPECT_TRUE(Shows("RESTORED-0"));
    EXPECT_EQ(Tmux({"display", "-p", "#{alternate_on} #{cursor_flag} #{wrap_flag}"}), "0 1 1\n");
  }

  WorkFolder folder_;
};

TEST_F(TerminalHostTest, DrawsTakesKeysAndIsRestoredAfterCtrlC) {
  // The backspace turns keyx into the command keys. Escape directly followed by q must be logged
  // as two keys, 27 and 81, although the arrow and function keys also reach the program as
  // sequences that begin with an escape.
  Tmux({"send-keys", "keyx", "BSpace", "s", "Enter", "Up", "Home", "NPage", "F1", "Escape", "q", "Enter", "."});
  ASSERT_TRUE(ProbeLogs("KEYS 0:72 0:71 0:81 0:59 27 81 13\n")) << ProbeLog();
  Enter("plot0");
  Enter("loop");
  ASSERT_TRUE(Shows("BUSY"));
  EXPECT_THAT(Shown(), StartsWith("⡏⠉⠉"));
  EXPECT_THAT(Shown(), HasSubstr("X=EXIT ↑↓→←"));
  Tmux({"send-keys", "F9", "q"});
  ASSERT_TRUE(ProbeLogs("LOOP LEFT"));

  Tmux({"send-keys", "C-c"});
  ASSERT_TRUE(Shows("SAVE(y/N):"));
  Enter("y");
  ASSERT_TRUE(Shows("STOPPED: INTERRUPTED\nREADY>"));
  EXPECT_THAT(ProbeLog(), HasSubstr("SAVED"));
  ExpectRestored();
}

TEST_F(TerminalHostTest, IsRestoredAfterACrash) {
  Enter("crash");
  ASSERT_TRUE(Shows("\nREADY>"));
  ExpectRestored();
}

TEST_F(TerminalHostTest, FollowsResizingSuspendingAndHangingUp) {
  Enter("text");
  ASSERT_TRUE(Shows("╚══"));
  ASSERT_TRUE(Shows("╝\nCOMMAND:"));
  // The 24 rows follow the caret down to the prompt, so the top of the frame is out of view until
  // the terminal grows.
  EXPECT_THAT(Shown(), Not(StartsWith("╔")));
  Tmux({"resize-window", "-x", "100", "-y", "40"});
  ASSERT_TRUE(Shows("╗\n║"));

  Tmux({"send-keys", "C-z"});
  ASSERT_TRUE(Shows("\nREADY>"));
  ExpectRestored();
  // The shell had its own modes back while the probe was stopped. The probe must therefore set up
  // the terminal again and redraw everything, and the keys command below shows that single keys
  // get through once more.
  Enter("fg");
  ASSERT_TRUE(Shows("╗\n║"));
  Tmux({"send-keys", "keys", "Enter", "a."});
  ASSERT_TRUE(ProbeLogs("KEYS 65\n"));

  Tmux({"kill-server"});
  EXPECT_TRUE(ProbeLogs("STOPPED"));
}

}  // namespace
}  // namespace punkta
