#pragma once

#include "platform/console.h"

namespace punkta::contouring {

/// Lets the user point at the plot: with the mouse if there is one, and else by moving a cross with the keys. There is
/// no way to leave without a pick.
class LocationPicker {
 public:
  /// The corner of the plot near which the cross starts.
  enum class Start { kLowerLeft, kUpperRight };

  explicit LocationPicker(Console& console) : console_(console), canvas_(console.screen().canvas()) {}

  /// A cross stays on the screen where it last was.
  WorldPoint PickLocation(Start start);

  /// Puts the cross with its upper left corner at `at`, or takes away one that is there.
  void ToggleCursorImage(WorldPoint at);

 private:
  Pixel PickByMouse(Mouse& mouse);
  Pixel PickByKeys(Start start);
  void MoveCursorImage(Pixel from, Pixel to);

  Console& console_;
  Canvas& canvas_;
};

}  // namespace punkta::contouring
