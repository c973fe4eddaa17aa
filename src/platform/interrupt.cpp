/*
 * Carries a request to stop from a signal handler or another thread to the code that is working.
 * The request is a cause, with 0 for none, and a byte in a pipe. Waits poll the pipe beside their
 * own descriptor, and ThrowIfInterrupted turns the cause into an exception.
 */
#include "platform/interrupt.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace punkta {
namespace {

/// Process-wide, because a signal handler can reach nothing else.
struct PendingInterrupt {
  PendingInterrupt() {
    // Non-blocking at both ends: a signal handler must not hang on a full pipe, and SilenceAlarm
    // stops when the pipe is empty. Without a pipe, poll ignores the -1.
    if (pipe2(alarm.data(), O_CLOEXEC | O_NONBLOCK) != 0) alarm = {-1, -1};
  }

  std::atomic<int> cause = 0;
  std::array<int, 2> alarm{};  // a pipe that wakes whoever waits
};

PendingInterrupt& Pending() {
  static PendingInterrupt pending;
  return pending;
}

void SilenceAlarm() {
  std::array<char, 64> bytes{};
  while (read(Pending().alarm[0], bytes.data(), bytes.size()) > 0) {
  }
}

}  // namespace

const char* Interrupted::what() const noexcept {
  switch (cause_) {
    case Cause::kWindowClosed:
      return "STOPPED: THE WINDOW WAS CLOSED";
    case Cause::kEndOfInput:
      return "STOPPED: THE INPUT ENDED BEFORE THE DIALOGUE DID";
    case Cause::kBreak:
    case Cause::kTerminated:
      break;
  }
  return "STOPPED: INTERRUPTED";
}

void CatchSignals() {
  // Builds the shared state before a handler can need it, as creating a pipe and a static inside
  // one is unsafe.
  Pending();
  struct sigaction action {};
  action.sa_handler = [](int number) {
    RequestInterrupt(number == SIGINT ? Interrupted::Cause::kBreak : Interrupted::Cause::kTerminated);
  };
  for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction before {};
    sigaction(number, nullptr, &before);
    if (number != SIGHUP || before.sa_handler != SIG_IGN) sigaction(number, &action, nullptr);  // nohup holds
  }
  action.sa_handler = SIG_IGN;
  for (const int number : {SIGPIPE, SIGXFSZ}) sigaction(number, &action, nullptr);
}

void RequestInterrupt(Interrupted::Cause cause) {
  const int saved_errno = errno;
  // The cause is stored before the byte is written, so whoever the byte wakes finds it. A later
  // request replaces a cause not yet taken.
  Pending().cause = static_cast<int>(cause);
  [[maybe_unused]] const ssize_t written = write(Pending().alarm[1], "!", 1);  // a full pipe is ringing already
  errno = saved_errno;
}

void ThrowIfInterrupted() {
  std::atomic<int>& cause = Pending().cause;
  // The plain load keeps the usual path cheap; the exchange clears the cause, so it is thrown
  // once.
  if (cause.load(std::memory_order_relaxed) != 0) throw Interrupted(static_cast<Interrupted::Cause>(cause.exchange(0)));
}

bool AwaitDescriptor(int descriptor, Readiness readiness, std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + limit;
  const short events = readiness == Readiness::kToRead ? POLLIN : POLLOUT;
  while (true) {
    ThrowIfInterrupted();
    // Worked out afresh on each round, so that a signal or a stale alarm byte does not lengthen
    // the wait.
    const std::chrono::milliseconds left = TimeUntil(deadline);
    std::array<pollfd, 2> watched{{{descriptor, events, 0}, {Pending().alarm[0], POLLIN, 0}}};
    const int ready =
        poll(watched.data(), watched.size(), limit == kForever ? -1 : std::max(0, static_cast<int>(left.count())));
    if (watched[1].revents != 0) SilenceAlarm();
    ThrowIfInterrupted();
    // A failed poll, as after a signal, leaves `ready` at -1 and no events, and the loop goes
    // round again.
    if (ready == 0 || watched[0].revents != 0) return ready != 0;
  }
}

// Poll ignores a negative descriptor, so only the time or an interrupt ends this.
void Sleep(std::chrono::milliseconds duration) { AwaitDescriptor(-1, Readiness::kToRead, duration); }

}  // namespace punkta
