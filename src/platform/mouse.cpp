/*
 * Holds the mouse state that the host's threads write and the program reads, with each public
 * access under one mutex. Positions are stored as reported and confined when read, so new limits
 * apply at once.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <utility>

namespace punkta {

void Mouse::MouseSetCursor(const CursorShape& shape) {
  const std::scoped_lock lock(mutex_);
  shape_ = shape;
}

void Mouse::MouseShowHide(bool show) {
  const std::scoped_lock lock(mutex_);
  shown_ = show;
}

void Mouse::MouseSetLimits(PixelRect limits) {
  const std::scoped_lock lock(mutex_);
  limits_ = limits;
}

Pixel Mouse::MouseGetPosition() {
  const std::scoped_lock lock(mutex_);
  // Taking the press position clears it: a click is reported where it happened even if the mouse
  // has moved on, and the next call gives the current position.
  return Confined(std::exchange(pressed_at_, std::nullopt).value_or(position_));
}

void Mouse::Move(Pixel to) {
  const std::scoped_lock lock(mutex_);
  position_ = to;
}

void Mouse::Press(MouseButton button) {
  const std::scoped_lock lock(mutex_);
  ButtonReport& report = buttons_[static_cast<int>(button)];
  ++report.presses;
  report.down = true;
  pressed_at_ = position_;
}

void Mouse::Release(MouseButton button) {
  const std::scoped_lock lock(mutex_);
  ButtonReport& report = buttons_[static_cast<int>(button)];
  ++report.releases;
  report.down = false;
}

std::optional<Mouse::Cursor> Mouse::VisibleCursor() const {
  const std::scoped_lock lock(mutex_);
  if (!shown_) return std::nullopt;
  return Cursor{shape_, Confined(position_)};
}

ButtonReport Mouse::TakeReport(MouseButton button) {
  const std::scoped_lock lock(mutex_);
  ButtonReport& report = buttons_[static_cast<int>(button)];
  // The counts start again from 0, but a button still held stays down.
  return std::exchange(report, {.down = report.down});
}

// Called with the mutex held. Both ends are included, and clamp needs a width and height that are
// not negative.
Pixel Mouse::Confined(Pixel position) const {
  if (!limits_) return position;
  return {std::clamp(position.x, limits_->left, limits_->left + limits_->width),
          std::clamp(position.y, limits_->top, limits_->top + limits_->height)};
}

}  // namespace punkta
