#pragma once

#include <optional>

#include "platform/console.h"

namespace punkta {

/// A cross of 5 by 5 pixels. Drawing it in black erases it, and whatever lay under it.
void DrawCrosshair(Canvas& canvas, WorldPoint at, Colour colour);

/// Shows the map cursor, confined to the viewport, for as long as this lives.
class MouseCursor {
 public:
  MouseCursor(Mouse& mouse, const Canvas& canvas);
  MouseCursor(const MouseCursor&) = delete;
  MouseCursor& operator=(const MouseCursor&) = delete;
  ~MouseCursor() { mouse_.MouseShowHide(false); }

  /// Where it is, counted from the viewport's corner.
  Pixel Position();

 private:
  Mouse& mouse_;
  PixelRect viewport_;
};

/// Turns the cursor keys into moves: by 10 pixels at first, by 20 after "F" and by 1 after "S". The letters that share
/// their codes (G, H, I, K, M, O, P, Q) do the same.
class CursorKeys {
 public:
  /// Where an upper-cased key takes the cursor from `from`; nothing for a key that is not a move.
  std::optional<Pixel> Move(Pixel from, Key key);

 private:
  int step_ = 10;
};

/// Lets the user point at the map, with the mouse if there is one and else with the cursor keys. One serves a whole
/// run, since it remembers where the last pick ended.
class PointPicker {
 public:
  explicit PointPicker(Console& console) : console_(console), mouse_(console.MouseDetect()) {}

  bool uses_mouse() const { return mouse_ != nullptr; }

  /// The point chosen, or nothing after the right button or ESC. With the cursor keys the crosshair starts at `start`,
  /// and stays on the screen where it was fixed.
  std::optional<WorldPoint> PickMapPoint(WorldPoint start) { return uses_mouse() ? PickByMouse() : PickByKeys(start); }

 private:
  std::optional<WorldPoint> PickByMouse();
  std::optional<WorldPoint> PickByKeys(WorldPoint at);

  Console& console_;
  Mouse* mouse_;
  Pixel remembered_{0, 0};
};

/// The world point that lies `by` pixels right of and below `point`.
WorldPoint PixelsAway(const Canvas& canvas, WorldPoint point, Pixel by);

}  // namespace punkta
