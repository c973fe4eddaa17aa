#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/frame_buffer.h"

namespace punkta {

/// Tells a host's thread when to repaint and how long to sleep. The program never calls the host to say that it has
/// drawn, so the host looks: once a frame while things happen, and seldom when all has been quiet for a while.
class RepaintTimer {
 public:
  RepaintTimer(const FrameBuffer& frame, int frames_per_second);

  /// The user has done something, so the program is likely to draw.
  void Stir() { last_activity_ = Clock::now(); }

  /// A repaint is needed even if the screen has not changed.
  void Invalidate() { painted_.reset(); }

  /// What to paint, if there is news and the last frame has had its time.
  std::optional<Picture> TakePicture();

  std::chrono::milliseconds TimeToNextLook() const;

 private:
  using Clock = std::chrono::steady_clock;

  const FrameBuffer& frame_;
  std::chrono::milliseconds frame_time_;
  std::optional<std::uint64_t> painted_;
  Clock::time_point next_frame_, last_activity_;
};

}  // namespace punkta
