#pragma once

#include <chrono>
#include <exception>

namespace punkta {

/// The user has left: thrown by any wait and by long reads and writes. It is not a `Fatal`, so no retry loop swallows
/// it. The run ends with its scratch files deleted and a status that is not 0.
class Interrupted : public std::exception {
 public:
  enum class Cause { kWindowClosed = 1, kBreak, kEndOfInput, kTerminated };

  explicit Interrupted(Cause cause) : cause_(cause) {}

  Cause cause() const { return cause_; }

  /// Whether it came from the window or the keyboard, so that a last question can still be answered.
  bool user_is_present() const { return cause_ == Cause::kWindowClosed || cause_ == Cause::kBreak; }

  const char* what() const noexcept override;

 private:
  Cause cause_;
};

/// Turns Ctrl-C and the other signals that end a process into interrupts, and a broken pipe or a file size limit into
/// an ordinary failed write.
void CatchSignals();

/// Safe from any thread and from a signal handler.
void RequestInterrupt(Interrupted::Cause cause);

/// Throws a requested interrupt, once: the dialogue can go on after it has been caught. Cheap enough for any loop.
void ThrowIfInterrupted();

enum class Readiness { kToRead, kToWrite };

inline constexpr std::chrono::milliseconds kForever{-1};

/// The time left until `deadline`, rounded up to a whole millisecond: 0 or less once it has come.
inline std::chrono::milliseconds TimeUntil(std::chrono::steady_clock::time_point deadline) {
  return std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
}

/// Waits until a descriptor is ready, has failed or has hung up; false when the time is up first. An interrupt ends it.
bool AwaitDescriptor(int descriptor, Readiness readiness, std::chrono::milliseconds limit);

/// Sleeps, unless an interrupt comes.
void Sleep(std::chrono::milliseconds duration);

}  // namespace punkta
