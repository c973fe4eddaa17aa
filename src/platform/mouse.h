#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/screen_mode.h"

namespace punkta {

/// A 16 by 16 cursor, a word for each row, the highest bit leftmost. A pixel under it is kept where `screen_mask` has a
/// 1 and cleared elsewhere, and then inverted where `cursor_mask` has a 1.
struct CursorShape {
  std::array<std::uint16_t, 16> screen_mask{}, cursor_mask{};
  Pixel hot_spot{};
  friend bool operator==(const CursorShape&, const CursorShape&) = default;
};

enum class MouseButton { kLeft, kRight };

/// What a button has done since it was last asked about.
struct ButtonReport {
  int presses = 0, releases = 0;
  bool down = false;
};

/// The mouse, in screen pixels. The program asks; the host, from any thread, reports what the user does.
class Mouse {
 public:
  /// The cursor as the host has to show it.
  struct Cursor {
    CursorShape shape;
    Pixel position;
    friend bool operator==(const Cursor&, const Cursor&) = default;
  };

  void MouseSetCursor(const CursorShape& shape);
  void MouseShowHide(bool show);
  void MouseSetLimits(PixelRect limits);

  /// Where the cursor is, within the limits. After a press that has not been looked at yet: where it was then.
  Pixel MouseGetPosition();
  ButtonReport MouseLeftButton() { return TakeReport(MouseButton::kLeft); }
  ButtonReport MouseRightButton() { return TakeReport(MouseButton::kRight); }

  void Move(Pixel to);
  void Press(MouseButton button);
  void Release(MouseButton button);

  /// Nothing while the cursor is hidden.
  std::optional<Cursor> VisibleCursor() const;

 private:
  ButtonReport TakeReport(MouseButton button);
  Pixel Confined(Pixel position) const;

  mutable std::mutex mutex_;
  CursorShape shape_;
  bool shown_ = false;
  std::optional<PixelRect> limits_;
  Pixel position_{};
  std::optional<Pixel> pressed_at_;
  std::array<ButtonReport, 2> buttons_{};
};

}  // namespace punkta
