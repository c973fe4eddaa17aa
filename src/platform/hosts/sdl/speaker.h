#pragma once

#include <cstdint>
#include <vector>

namespace punkta {

/// The beep, through SDL. Without an audio device it is silent.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  /// Lets the last beeps sound out.
  ~Speaker();

  /// Returns at once. Beeps follow one another, but no more than a few wait their turn.
  void Beep();

 private:
  std::uint32_t device_ = 0;
  std::vector<std::int16_t> beep_;
};

}  // namespace punkta
