/*
 * Turns a position that the user points at into world coordinates. `PickLocation` uses the mouse
 * if one is detected and otherwise the keys; both give a pixel, which the canvas converts. The key
 * cross is drawn by XOR, so drawing it again at the same place removes it, and the code must
 * remember where it last drew it.
 */
#include "contouring/location_picker.h"

#include <optional>
#include <utility>

#include "graphics/units.h"
#include "maps/picking.h"

namespace punkta::contouring {
namespace {

/// Pixels from the edges of the plot.
constexpr int kStartInset = 10, kMargin = 5;

PixelBlock CursorImage() {
  constexpr int kSize = 5, kMiddle = 2;
  PixelBlock cross{.columns = kSize};
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      cross.pixels.push_back(row == kMiddle || column == kMiddle ? Colour::kWhite : Colour::kBlack);
    }
  }
  return cross;
}

}  // namespace

WorldPoint LocationPicker::PickLocation(Start start) {
  Mouse* mouse = console_.MouseDetect();
  return canvas_.WorldOf(mouse != nullptr ? PickByMouse(*mouse) : PickByKeys(start));
}

void LocationPicker::ToggleCursorImage(WorldPoint at) { canvas_.PutBlockXor(canvas_.PixelOf(at), CursorImage()); }

Pixel LocationPicker::PickByMouse(Mouse& mouse) {
  MouseCursor cursor(mouse, canvas_);
  while (mouse.MouseLeftButton().presses == 0) console_.WaitForMousePress();
  return cursor.Position();
}

Pixel LocationPicker::PickByKeys(Start start) {
  const Pixel last{canvas_.viewport().width, canvas_.viewport().height};
  const Box<Pixel> limits{{kMargin, kMargin}, {last.x - kMargin, last.y - kMargin}};
  // Pixel rows count downwards: in a plot 400 high, the lower left start is (10, 390).
  Pixel at =
      start == Start::kLowerLeft ? Pixel{kStartInset, last.y - kStartInset} : Pixel{last.x - kStartInset, kStartInset};
  // `at` is the position to be picked and `shown` the place of the cross. They differ while `at`
  // is beyond the limits.
  Pixel shown = at;
  canvas_.PutBlockXor(shown, CursorImage());
  CursorKeys keys;
  for (Key key = console_.WaitForKey(); key != kEnterKey; key = console_.WaitForKey()) {
    const std::optional<Pixel> moved = keys.Move(at, key);
    if (!moved) continue;
    at = *moved;  // also beyond the limits, where the cross does not follow
    if (ClipOutcode(at, limits) == 0) {
      // The exchange hands over the old place of the cross and records the new one in a single
      // step.
      MoveCursorImage(std::exchange(shown, at), at);
    } else {
      console_.Beep();
    }
  }
  console_.ClearPromptLine();
  return at;
}

void LocationPicker::MoveCursorImage(Pixel from, Pixel to) {
  // The first XOR takes the cross away and the second puts it down. If both places are the same,
  // they cancel out and the cross stays.
  for (const Pixel at : {from, to}) canvas_.PutBlockXor(at, CursorImage());
}

}  // namespace punkta::contouring
