/*
 * Lets the user point at a place on the map and returns it in world coordinates. PointPicker
 * either shows a MouseCursor for the length of the pick and watches the buttons, or moves a drawn
 * crosshair by the steps of CursorKeys. Both ways count pixels from the viewport's corner and
 * convert them through the canvas, so the view must be set before a pick and stay unchanged during
 * it. They share the remembered pixel, which outlives the pick.
 */
#include "maps/picking.h"

#include <array>
#include <utility>

#include "maps/status_line.h"

namespace punkta {
namespace {

/// A plus sign with a centre dot and four arrowheads that point inwards, over a transparent ground.
constexpr CursorShape MapCursorShape() {
  CursorShape shape{.cursor_mask = {0x0440, 0x0280, 0x0100, 0x0100, 0x0100, 0x8002, 0x4004, 0x3938, 0x4004, 0x8002,
                                    0x0100, 0x0100, 0x0100, 0x0280, 0x0440, 0x0000},
                    .hot_spot = {8, 8}};
  // A mouse cursor is drawn by AND with the screen mask, then XOR with the cursor mask. The
  // complement therefore clears just the pixels that the shape then sets, and leaves the others as
  // they were.
  for (std::size_t row = 0; row < shape.screen_mask.size(); ++row) {
    shape.screen_mask[row] = static_cast<std::uint16_t>(~shape.cursor_mask[row]);
  }
  return shape;
}

// Pixel rows grow downwards, so up is -1. A diagonal key moves the full step in both directions.
constexpr std::array<std::pair<Key, Pixel>, 8> kDirections{{{kHomeKey, {-1, -1}},
                                                            {kUpKey, {0, -1}},
                                                            {kPageUpKey, {1, -1}},
                                                            {kLeftKey, {-1, 0}},
                                                            {kRightKey, {1, 0}},
                                                            {kEndKey, {-1, 1}},
                                                            {kDownKey, {0, 1}},
                                                            {kPageDownKey, {1, 1}}}};

constexpr std::string_view kCursorKeyHelp =
    "\x18\x19\x1A\x1B"
    " F= FASTMODE,S=SLOWMODE,SPACE=LAST POINT,ESC=EXIT,RETURN=FIX POINT";

}  // namespace

// The detour through pixels keeps the crosshair the same size on the screen at any zoom.
WorldPoint PixelsAway(const Canvas& canvas, WorldPoint point, Pixel by) {
  const Pixel pixel = canvas.PixelOf(point);
  return canvas.WorldOf({pixel.x + by.x, pixel.y + by.y});
}

void DrawCrosshair(Canvas& canvas, WorldPoint at, Colour colour) {
  canvas.DrawLine(PixelsAway(canvas, at, {0, -2}), PixelsAway(canvas, at, {0, 2}), colour);
  canvas.DrawLine(PixelsAway(canvas, at, {-2, 0}), PixelsAway(canvas, at, {2, 0}), colour);
}

// The viewport is copied, so Position would go on using the old corner if the view changed while
// this lives.
MouseCursor::MouseCursor(Mouse& mouse, const Canvas& canvas) : mouse_(mouse), viewport_(canvas.viewport()) {
  mouse_.MouseSetLimits(viewport_);
  mouse_.MouseSetCursor(MapCursorShape());
  mouse_.MouseShowHide(true);
}

// With a viewport that starts at column 40, screen column 100 becomes 60.
Pixel MouseCursor::Position() {
  const Pixel on_screen = mouse_.MouseGetPosition();
  return {on_screen.x - viewport_.left, on_screen.y - viewport_.top};
}

std::optional<Pixel> CursorKeys::Move(Pixel from, Key key) {
  // A change of speed is not itself a move and lasts for later keys: from x = 100, Right, F, Right
  // goes to 110, stays, then goes to 130.
  if (key.code == 'F') step_ = 20;
  if (key.code == 'S') step_ = 1;
  for (const auto& [arrow, direction] : kDirections) {
    if (key.code == arrow.code) return Pixel{from.x + direction.x * step_, from.y + direction.y * step_};
  }
  return std::nullopt;
}

std::optional<WorldPoint> PointPicker::PickByMouse() {
  const Canvas& canvas = console_.screen().canvas();
  mouse_->MouseLeftButton();  // clicks from before the pick do not count
  mouse_->MouseRightButton();
  MouseCursor cursor(*mouse_, canvas);
  while (true) {
    // Both buttons are read before either is acted on, so the right one wins when both were
    // pressed.
    const bool left = mouse_->MouseLeftButton().presses > 0;
    if (mouse_->MouseRightButton().presses > 0) return std::nullopt;
    if (left) break;
    console_.WaitForMousePress();
  }
  remembered_ = cursor.Position();
  return canvas.WorldOf(remembered_);
}

std::optional<WorldPoint> PointPicker::PickByKeys(WorldPoint at) {
  Canvas& canvas = console_.screen().canvas();
  // Made anew for each pick, so the step starts at 10 again.
  CursorKeys keys;
  while (true) {
    DrawCrosshair(canvas, at, Colour::kWhite);
    ShowPrompt(console_, kCursorKeyHelp);
    const Key key = FlushAndWaitKey(console_, Sound::kQuiet);
    // Returns before the erasing below, which is why the fixed crosshair stays visible.
    if (key == kEnterKey) {
      console_.ClearPromptLine();
      return at;
    }
    // Erased while `at` still holds the old place; otherwise each move would leave a cross behind.
    DrawCrosshair(canvas, at, Colour::kBlack);
    if (key == kEscapeKey) return std::nullopt;
    // Any key that is not a move takes the crosshair to the remembered place: the "LAST POINT" of the help line.
    remembered_ = keys.Move(canvas.PixelOf(at), key).value_or(remembered_);
    at = canvas.WorldOf(remembered_);
  }
}

}  // namespace punkta
