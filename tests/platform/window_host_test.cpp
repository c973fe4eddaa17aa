/*
 * Checks how an image is stretched to a window's size, and how the probe behaves in a real window.
 * The window tests run only where SDL is built in, and each gets a virtual X server of its own,
 * with the probe as its client. Keys, pointer moves and resizing go in through xdotool, and pixels
 * come back from xwd dumps of the window. The server must be ready before the probe starts, and
 * the probe must have drawn its first prompt before a test sends input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "platform/hosts/window_image.h"
#include "platform/open_file.h"
#include "probe/probe.h"

namespace punkta {
namespace {

TEST(WindowImage, StretchingBlendsOnlyAtEdgesAndRewritesOnlyChangedRows) {
  const Image before{2, 2, {0x000000, 0x000000, 0x000000, 0x000000}}, image{2, 2, {0, 0, 0xFE0000, 0x0000FE}};
  std::vector<std::uint32_t> target(5 * 4, 1);
  const Area changed = StretchChanges(before, image, target.data(), 5, 5, 4);
  // Only the lower image row differs, so target rows 2 and 3 are written and pixel 9, the last of
  // row 1, keeps its filler 1. Two pixels across five columns are 2.5 columns each, so the middle
  // column takes half of both: 0xFE / 2 = 0x7F.
  EXPECT_EQ(changed.top, 2);
  EXPECT_EQ(changed.height, 2);
  EXPECT_EQ(target[9], 1U);
  EXPECT_EQ(std::vector(target.begin() + 15, target.end()),
            (std::vector<std::uint32_t>{0xFE0000, 0xFE0000, 0x7F007F, 0x0000FE, 0x0000FE}));
}

#ifdef PUNKTA_HAS_SDL

constexpr std::uint32_t kBlack = 0x000000, kBlue = 0x0000AA, kBrightBlue = 0x5555FF, kBrightGreen = 0x55FF55,
                        kYellow = 0xFFFF55, kWhite = 0xFFFFFF;

/// The probe in its window, on a display of its own that has room for twice the least size.
class WindowHostTest : public testing::Test {
 protected:
  void SetUp() override {
    // With -displayfd 1 the server writes its display number and a line end to standard output
    // once it accepts clients, so a whole line means that it is ready and names the display to
    // use.
    ASSERT_TRUE(server_.AwaitOutput("\n")) << server_.Errors();
    environment_ = {{"DISPLAY", ':' + Lines(server_.Output()).at(0)},
                    {"ASAN_OPTIONS", "detect_leaks=0"},  // the display's libraries keep their memory
                    {"SDL_AUDIODRIVER", "no-such"}};
    // Standard input is /dev/null, so the keys that the tests expect can reach the probe only
    // through its window.
    probe_.emplace(std::vector{ProbePath()}, ChildOptions{.environment = environment_, .input = nothing_.descriptor()});
    ASSERT_TRUE(Eventually([&] {
      window_ = Run({"xdotool", "search", "--onlyvisible", "--name", "HOST PROBE"});
      return !window_.empty();
    }));
    // The tool ends its output with a line break, which would spoil the window number as an
    // argument.
    window_.pop_back();
    MovePointer({1, 1});
    ASSERT_TRUE(Shows({{{2 * 76, 958}, kWhite}}));  // the caret after the first prompt
  }

  void TearDown() override {
    // The probe goes before its display does, so that an ordinary test does not end with a lost
    // display.
    probe_.reset();
    server_.Signal(SIGTERM);  // lets it remove its socket
    server_.Wait();
  }

  std::string Run(const std::vector<std::string>& arguments) {
    ChildProcess tool(arguments, {.environment = environment_});
    tool.Wait();
    return tool.Output();
  }

  void Enter(const std::string& command) {
    Run({"xdotool", "type", command});
    Run({"xdotool", "key", "Return"});
  }

  void MovePointer(Pixel to) {
    Run({"xdotool", "mousemove", "--window", window_, std::to_string(to.x), std::to_string(to.y)});
  }

  /// Whether these points of the window come to have these colours on the display.
  bool Shows(const std::vector<std::pair<Pixel, std::uint32_t>>& points) {
    return Eventually([&] {
      const std::string dump = Run({"xwd", "-silent", "-nobdrs", "-id", window_});
      // A dump can fail while the window is changing. An empty one counts as not yet, and the next
      // poll tries again.
      if (dump.empty()) return false;
      const auto byte = [&](std::size_t at) -> std::uint32_t { return static_cast<unsigned char>(dump.at(at)); };
      // Header fields are 4 bytes, highest byte first. Only the low 16 bits are read, enough for
      // the sizes used here, such as 1280 * 4 = 5120 bytes in a row.
      const auto field = [&](int number) { return byte(4 * number + 2) << 8 | byte(4 * number + 3); };
      // Field 0 is the header's size and field 19 the number of colour entries of 12 bytes, which
      // lie between the header and the pixels. Field 12 is the bytes in a row and field 11 the
      // bits in a pixel.
      const std::size_t start = field(0) + 12 * field(19), row_size = field(12), pixel_size = field(11) / 8;
      return std::ranges::all_of(points, [&](const auto& point) {
        const std::size_t at = start + point.first.y * row_size + point.first.x * pixel_size;
        return (byte(at + 2) << 16 | byte(at + 1) << 8 | byte(at)) == point.second;
      });
    });
  }

  WorkFolder folder_;
  OpenFile nothing_{"/dev/null", Opening::kUpdate};
  // The option -noreset matters because every xdotool and xwd call is a client that comes and
  // goes, and -r turns off key repeat, so that a slow run does not type a key twice.
  ChildProcess server_{
      {"Xvfb", "-displayfd", "1", "-noreset", "-r", "-nolisten", "tcp", "-screen", "0", "1400x1050x24"}};
  EnvironmentChanges environment_;
  std::optional<ChildProcess> probe_;
  std::string window_;
};

TEST_F(WindowHostTest, ShowsTextTakesKeysAndOutlivesCtrlC) {
  Enter("text");
  // The left side of the frame: pixel columns 2 and 4 of the first cell.
  ASSERT_TRUE(Shows({{{3, 480}, kBlue}, {{4, 480}, kYellow}, {{6, 480}, kBlue}, {{9, 480}, kYellow}}));
  Enter("beep");
  Enter("keys");
  Run({"xdotool", "key", "a", "question", "Escape", "Left", "Prior", "F1", "KP_Home", "KP_Enter", "period"});
  ASSERT_TRUE(ProbeLogs("KEYS 65 63 27 0:75 0:73 0:59 0:71 13\n")) << ProbeLog();
  Run({"xdotool", "key", "ctrl+c"});
  ASSERT_TRUE(ProbeLogs("STOPPED: INTERRUPTED"));
  Enter("y");
  EXPECT_EQ(probe_->Wait(), 1);
  EXPECT_TRUE(ProbeLog().ends_with("SAVED\n"));
  EXPECT_EQ(probe_->Errors(), "STOPPED: INTERRUPTED\n");
  EXPECT_EQ(probe_->Output(), "");
}

TEST_F(WindowHostTest, PaintsWhileTheProgramComputesAndPicksAtAnySize) {
  Enter("plot0");
  Enter("loop");
  // The window is 1280 by 960, twice the image, so image pixel (100, 100) fills the window pixels
  // from 200 to 201 both ways.
  ASSERT_TRUE(Shows({{{200, 200}, kBrightBlue}, {{201, 201}, kBrightBlue}, {{202, 200}, kBlack}}));
  Run({"xdotool", "key", "F9", "q"});
  ASSERT_TRUE(ProbeLogs("LOOP LEFT"));

  Enter("pick");
  MovePointer({600, 100});
  // The pointer's shape is 16 image pixels across, here window pixels 584 to 615. The click below
  // is reported in image pixels, 600 / 2 and 100 / 2.
  ASSERT_TRUE(Shows({{{584, 84}, kWhite}, {{615, 115}, kWhite}, {{616, 115}, kBlack}}));
  Run({"xdotool", "click", "1"});
  ASSERT_TRUE(ProbeLogs("LEFT 300 50\n")) << ProbeLog();

  Run({"xdotool", "windowsize", window_, "840", "480"});  // leaves bars of 100 at both sides
  ASSERT_TRUE(Shows({{{0, 200}, kBlack}, {{100, 200}, kBrightGreen}, {{580, 200}, kBrightGreen}}));
  Enter("pick");
  MovePointer({800, 70});
  // The scale is now 1 and the image starts at x 100, so the pointer asks for 700 but is kept at
  // 480. Window x 585 is image x 485, still under the shape drawn around 480.
  ASSERT_TRUE(Shows({{{585, 70}, kWhite}}));  // held at the viewport's edge
  Run({"xdotool", "click", "3"});
  ASSERT_TRUE(ProbeLogs("RIGHT 480 70\n")) << ProbeLog();

  Enter("plot3");
  ASSERT_TRUE(Shows({{{100, 200}, kWhite}, {{101, 200}, kBlack}}));
  Enter("end");
  EXPECT_EQ(probe_->Wait(), 0);
}

TEST_F(WindowHostTest, LosingTheDisplayIsLikeClosingTheWindowWithNobodyLeftToAsk) {
  server_.Signal(SIGTERM);
  EXPECT_EQ(probe_->Wait(), 1);
  // The whole log is compared, so an added SAVED would fail the test.
  EXPECT_EQ(ProbeLog(), "STOPPED: THE WINDOW WAS CLOSED\n");
}

TEST_F(WindowHostTest, AWindowDestroyedByAnotherClientEndsTheRunAsAClosedOne) {
  Run({"xdotool", "windowclose", window_});
  EXPECT_EQ(probe_->Wait(), 1);
  EXPECT_EQ(ProbeLog(), "STOPPED: THE WINDOW WAS CLOSED\n");
}

#endif

}  // namespace
}  // namespace punkta
