#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace punkta {

/// The host of scripts: keys and answers come from one descriptor, and a plain transcript in UTF-8 goes to another.
/// Nothing is ever discarded from the input, and nobody is given time to read.
class StreamHost : private Transcript, public Host {
 public:
  StreamHost(int input, int output) : Host(this), input_(input), output_(output) {}
  ~StreamHost() override;

  Key WaitKey() override;
  std::optional<std::string> TakeLine() override;
  void DiscardKeys() override {}
  bool TakePauseKey() override;
  void WaitOrKey(std::chrono::milliseconds duration) override;
  void WaitForPlotter(std::chrono::milliseconds duration) override;
  void ThrowIfInputEnded() override;
  void Beep() override {}
  void Finish() override;

 private:
  using Clock = std::chrono::steady_clock;

  void Emit(std::string_view text) override;
  void Flush();

  std::string_view unread() const { return std::string_view(received_).substr(taken_); }
  void Take(std::size_t count);

  /// Adds to the unread input. False when nothing came in time, or nothing more can come.
  bool Receive(std::chrono::milliseconds limit);

  /// Waits until there is unread input.
  void AwaitInput();

  int input_, output_;
  std::string received_;
  std::size_t taken_ = 0;
  bool input_ended_ = false;
  Clock::time_point next_look_;  // for an F9 that has not been received yet
  std::string unwritten_;
  int write_error_ = 0;
};

}  // namespace punkta
