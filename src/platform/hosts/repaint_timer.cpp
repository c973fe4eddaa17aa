/*
 * Compares the frame's revision with the one last painted, holds a repaint back until the frame
 * time has passed, and looks less often after two quiet seconds.
 */
#include "platform/hosts/repaint_timer.h"

namespace punkta {
namespace {

constexpr std::chrono::seconds kQuietSpell{2};
constexpr std::chrono::milliseconds kTimeBetweenIdleLooks{100};

}  // namespace

// The frame time is rounded up, so that the rate is not exceeded: 60 frames per second give 1059 /
// 60 = 17 ms. The rate must be above zero.
RepaintTimer::RepaintTimer(const FrameBuffer& frame, int frames_per_second)
    : frame_(frame), frame_time_((1000 + frames_per_second - 1) / frames_per_second) {}

std::optional<Picture> RepaintTimer::TakePicture() {
  const std::uint64_t revision = frame_.revision();
  if (revision == painted_) return std::nullopt;
  Stir();
  if (last_activity_ < next_frame_) return std::nullopt;
  next_frame_ = last_activity_ + frame_time_;
  // This revision was read before the copy is made, so a change published during the copying still
  // differs from it and brings another repaint.
  painted_ = revision;
  return frame_.Snapshot();
}

std::chrono::milliseconds RepaintTimer::TimeToNextLook() const {
  const Clock::time_point now = Clock::now();
  if (now < next_frame_) return std::chrono::ceil<std::chrono::milliseconds>(next_frame_ - now);
  return now - last_activity_ < kQuietSpell ? frame_time_ : kTimeBetweenIdleLooks;
}

}  // namespace punkta
