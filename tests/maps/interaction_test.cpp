/*
 * Exercises the interactive part of a map on a simulated screen: picking points by keys or mouse,
 * zooming in and out, choosing from a menu and entering a distance. Input is queued on the
 * scripted host before the command under test runs. The tests then compare the returned value, the
 * text rows, the beeps and the pixels left on the map. World units equal pixels in the shared
 * setup, so expected points can be read straight from the key presses and clicks.
 */
#include <gmock/gmock.h>

#include "maps/map_window.h"
#include "maps/menu_panel.h"
#include "support/scripted_host.h"

namespace punkta {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Pointer = ScriptedHost::Pointer;

/// A map whose world units are pixels, in a viewport of 400 by 400 at (50, 20).
struct MapOnScreen {
  explicit MapOnScreen(Pointer pointer = Pointer::kNone, const ScreenMode& mode = kColour640x480) : host(pointer) {
    host.screen().SetMode(mode);
    host.screen().canvas().SetView({50, 20, 400, 400}, {0, 0}, {400, 400});
  }

  void Click(WorldPoint at, MouseButton button = MouseButton::kLeft) {
    // Screen rows count downward and world y upward, so y is subtracted from the viewport's lower
    // edge, 20 + 400 = 420.
    host.Click({50 + static_cast<int>(at.x), 420 - static_cast<int>(at.y)}, button);
  }

  int WhitePixelsOnTheMap() {
    // The block covers the viewport alone, so text outside it is not counted.
    const PixelBlock block = host.screen().canvas().SaveBlock({0, 0, 400, 400});
    return static_cast<int>(std::ranges::count(block.pixels, Colour::kWhite));
  }

  // The order matters: the console is built on the host and the picker on the console, so each
  // must exist before the next.
  ScriptedHost host;
  Console console{host};
  PointPicker picker{console};
};

TEST(PickMapPoint, CursorKeysMoveTheCrosshair) {
  const std::pair<const char*, WorldPoint> cases[] = {
      {"", {200, 200}},    {"h", {200, 210}},   {"p", {200, 190}}, {"k", {190, 200}}, {"M", {210, 200}},
      {"g", {190, 210}},   {"i", {210, 210}},   {"o", {190, 190}}, {"q", {210, 190}}, {"mfm", {230, 200}},
      {"msm", {211, 200}}, {"m z", {210, 200}}, {" ", {0, 400}},  // no pick has ended anywhere yet
  };
  for (const auto& [keys, expected] : cases) {
    MapOnScreen map;
    map.host.Type(keys).Press(kEnterKey);
    EXPECT_EQ(map.picker.PickMapPoint({200, 200}), expected) << keys;
    EXPECT_EQ(map.host.Row(30), "");
  }
}

TEST(PickMapPoint, EnterLeavesOneCrosshairAndSpaceReturnsToIt) {
  MapOnScreen map;
  map.host.Press(kUpKey).Type("f").Press(kRightKey, 2).Press(kEnterKey);
  EXPECT_EQ(map.picker.PickMapPoint({200, 200}), (WorldPoint{240, 210}));
  // Nine white pixels are a single crosshair, so those drawn at the earlier positions have been
  // erased.
  EXPECT_EQ(map.WhitePixelsOnTheMap(), 9);

  // The space jumps to where the last pick ended, (240, 210), and not to the starting point passed
  // in. One step left from there gives 230.
  map.host.Type(" ").Press(kLeftKey).Press(kEnterKey);  // the step is 10 again
  EXPECT_EQ(map.picker.PickMapPoint({100, 100}), (WorldPoint{230, 210}));
}

TEST(PickMapPoint, EscapeErasesTheCrosshair) {
  MapOnScreen map;
  map.host.Press(kUpKey).Press(kEscapeKey);
  EXPECT_FALSE(map.picker.PickMapPoint({200, 200}));
  EXPECT_EQ(map.WhitePixelsOnTheMap(), 0);
}

TEST(PickMapPoint, TheMouseStaysInTheViewportAndItsRightButtonWins) {
  MapOnScreen map(Pointer::kMouse);
  Mouse& mouse = *map.host.mouse();
  mouse.Press(MouseButton::kRight);  // before the pick, so it does not count
  map.host.Then([&] { EXPECT_TRUE(mouse.VisibleCursor()); });
  map.Click({30, 70});
  EXPECT_EQ(map.picker.PickMapPoint({}), (WorldPoint{30, 70}));
  // A click outside the viewport is moved to its nearest edge point, here the lower right corner.
  map.Click({500, -30});
  EXPECT_EQ(map.picker.PickMapPoint({}), (WorldPoint{400, 0}));

  // Both buttons are down by the time the picker looks. The right one cancels, so no point is
  // returned.
  map.host.Then([&] { mouse.Press(MouseButton::kLeft); });
  map.Click({30, 70}, MouseButton::kRight);
  EXPECT_FALSE(map.picker.PickMapPoint({}));
  EXPECT_FALSE(mouse.VisibleCursor());
}

TEST(ZoomWindowCommand, RefusesAWindowThatIsReversedOrTooSmall) {
  const std::pair<WorldPoint, std::string> cases[] = {
      {{104, 104}, ""},
      {{103, 300}, "WINDOW EXCEEDS ZOOM LIMITS - TRY AGAIN W/LARGER AREA."},
      {{300, 103}, "WINDOW EXCEEDS ZOOM LIMITS - TRY AGAIN W/LARGER AREA."},
      {{100, 300}, "INVALID WINDOW - TRY AGAIN."},
      {{300, 90}, "INVALID WINDOW - TRY AGAIN."},
  };
  for (const auto& [corner, refusal] : cases) {
    MapOnScreen map(Pointer::kMouse);
    map.Click({100, 100});
    map.Click(corner);
    const auto window =
        ZoomWindowCommand(map.console, map.picker, {.reference = {{0, 0}, {2000, 2000}}, .refusal_time = 5s});
    if (refusal.empty()) {
      EXPECT_EQ(window, (Box<WorldPoint>{{100, 100}, corner}));
    } else {
      EXPECT_FALSE(window);
      EXPECT_EQ(map.host.Row(30), refusal);
      EXPECT_THAT(map.host.waits(), ElementsAre(5s));
    }
  }
}

TEST(ZoomWindowCommand, CanAskAgainAndEraseTheFirstMark) {
  MapOnScreen map(Pointer::kMouse);
  // The first two clicks make an empty window, which is refused. The third is the first corner of
  // the new attempt, and the right click then leaves, with that corner's mark to be erased.
  for (int i = 0; i < 3; ++i) map.Click({100, 100});
  map.Click({300, 300}, MouseButton::kRight);
  EXPECT_FALSE(
      ZoomWindowCommand(map.console, map.picker, {.retry_after_refusal = true, .erase_mark_on_leaving = true}));
  EXPECT_TRUE(map.host.script_used_up());
  EXPECT_EQ(map.WhitePixelsOnTheMap(), 0);
}

TEST(ZoomOutCommand, WidensByAQuarterWithinThePlot) {
  using Window = Box<InchPoint>;
  MapOnScreen map;
  const Window whole{{0, 0}, {30, 20}};
  // Each side moves out by a quarter of the window's size: 4 / 4 = 1, so 10 to 14 becomes 9 to 15.
  EXPECT_EQ(ZoomOutCommand(map.console, Window{{10, 10}, {14, 14}}, whole), (Window{{9, 9}, {15, 15}}));
  EXPECT_EQ(ZoomOutCommand(map.console, Window{{1, 1}, {29, 19}}, whole), whole);
  // A window that lies wholly outside the plot gives the whole plot, not an empty or reversed box.
  EXPECT_EQ(ZoomOutCommand(map.console, Window{{40, 1}, {44, 5}}, whole), whole);
  EXPECT_FALSE(ZoomOutCommand(map.console, whole, whole));
  EXPECT_EQ(map.host.Row(30), "WINDOW IS AT PLOT LIMITS.");
}

constexpr std::array<std::string_view, 5> kItems{"A=ONE", "B=TWO", "C=THREE", "D=FOUR....", "X=EXIT"};

TEST(SelectMenuFunction, TakesOnlyTheKeysOfItsItems) {
  MapOnScreen map;
  // The first two selections take d and x. The third refuses f, z and Home before it accepts F8 by
  // its code.
  map.host.Type("dx").Type("fz").Press(kHomeKey).Press(FunctionKey(8));  // F8 has the code of "B"
  EXPECT_EQ(SelectMenuFunction(map.console, kItems, Sound::kQuiet), 4);
  EXPECT_EQ(SelectMenuFunction(map.console, kItems, Sound::kQuiet), 5);
  EXPECT_EQ(map.host.beeps(), 0);
  EXPECT_EQ(SelectMenuFunction(map.console, kItems, Sound::kBeep), 2);
  // With kBeep the three refused keys account for two beeps each and the selection for one more.
  // The quiet selections before added none.
  EXPECT_EQ(map.host.beeps(), 1 + 3 * 2);
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(map.host.Row(row), "");
}

TEST(SelectMenuFunction, TakesAToCFromAShorterMenu) {
  MapOnScreen map;
  // The menu shows only two items, so d is refused with a beep, but c is still taken and returns
  // 3.
  map.host.Type("dc").Press(Key{'a', true});  // an extended key with the code of "a"
  EXPECT_EQ(SelectMenuFunction(map.console, std::span(kItems).first(2), Sound::kQuiet), 3);
  EXPECT_EQ(map.host.beeps(), 1);
  EXPECT_EQ(SelectMenuFunction(map.console, std::span(kItems).first(2), Sound::kQuiet), 1);
}

TEST(ShowMenu, IsVisibleOnEveryScreen) {
  for (const ScreenMode& mode : {kColour640x480, kMonochrome640x350, kMonochrome720x348, kTwoColour640x200}) {
    MapOnScreen map(Pointer::kNone, mode);
    ShowMenu(map.console, kItems);
    // The fourth item stands on row 5, as the items start on row 2. Ten characters from column 69
    // on end at column 78.
    EXPECT_EQ(map.host.Row(5), std::string(68, ' ') + "D=FOUR....");
    EXPECT_EQ(map.host.Row(mode.text_rows), Fitted("ENTER DESIRED FUNCTION", 40) + "USE HOT KEYS TO SELECT");
    const Picture picture = map.host.picture();
    EXPECT_EQ(picture.CellAt({5, 69}).foreground, Colour::kWhite);
    // The hot key is white on all four screens. The rest of the item is blue only where the mode
    // has colours; elsewhere it must be white to be seen.
    EXPECT_EQ(picture.CellAt({5, 70}).foreground, mode.coloured ? Colour::kBrightBlue : Colour::kWhite);
  }
}

TEST(AskDistance, ZeroKeepsTheCurrentOne) {
  MapOnScreen map;
  // Zero and an empty answer both keep the 2 passed in, while a negative distance is accepted as
  // typed.
  map.host.Type("0\n\n-0.5\n");
  for (const float expected : {2.0F, 2.0F, -0.5F}) EXPECT_EQ(AskDistance(map.console, "D( ##.# ): ", 2), expected);
  EXPECT_THAT(map.host.transcript(), HasSubstr("D(  2.0 ): ? -0.5"));
}

}  // namespace
}  // namespace punkta
