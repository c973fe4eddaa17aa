/*
 * Switches the terminal to key-by-key input on the alternate screen, and back. The modes found at
 * the start are kept both in the object, where they also mark the terminal as taken, and in
 * process-wide state for the crash handler. As that state exists once, only one Terminal may be
 * taken at a time.
 */
#include "platform/hosts/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/file_error.h"

namespace punkta {
namespace {

constexpr std::string_view kEnter = "\x1B[?1049h\x1B[?7l";  // alternate screen, no wrapping
// Colours are reset before the screen is cleared, because many terminals clear with the current
// background.
constexpr std::string_view kLeave = "\x1B[0m\x1B[2J\x1B[?7h\x1B[?25h\x1B[?1049l";
constexpr TerminalSize kUsualSize{24, 80};

bool InBackground() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  // Without a foreground group to compare with, the call gives -1, which does not count as
  // background.
  return foreground > 0 && foreground != getpgrp();
}

constexpr std::array kCrashSignals{SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV};

/// What it takes to give the terminal back from a signal handler, which can reach nothing but process-wide state.
struct Rescue {
  int output;
  termios modes;
  std::array<struct sigaction, kCrashSignals.size()> earlier_actions;
};

Rescue& TheRescue() {
  static Rescue rescue;
  return rescue;
}

void StopWatchingForCrash() {
  for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
    sigaction(kCrashSignals[i], &TheRescue().earlier_actions[i], nullptr);
  }
}

void GiveBackAndCrash(int number, siginfo_t* origin, void* /*context*/) {
  [[maybe_unused]] const ssize_t written = write(TheRescue().output, kLeave.data(), kLeave.size());
  tcsetattr(STDIN_FILENO, TCSANOW, &TheRescue().modes);
  // The earlier actions must be back before the handler returns, or a repeated fault would enter
  // it again without end.
  StopWatchingForCrash();
  // A fault comes again by itself on return, with its address; a signal that was sent does not.
  if (origin->si_code <= 0) raise(number);
}

void WatchForCrash(int output, const termios& modes) {
  TheRescue().output = output;
  TheRescue().modes = modes;
  struct sigaction action {};
  action.sa_sigaction = GiveBackAndCrash;
  action.sa_flags = SA_SIGINFO;
  for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
    // A second call without StopWatchingForCrash between would save this very handler as the
    // earlier action. Take prevents that by checking `taken` first.
    sigaction(kCrashSignals[i], &action, &TheRescue().earlier_actions[i]);
  }
}

}  // namespace

bool Terminal::IsThere() {
  const char* kind = std::getenv("TERM");
  if (isatty(STDIN_FILENO) == 0 || (kind != nullptr && std::string_view(kind) == "dumb")) return false;
  return (fcntl(OutputDescriptor(), F_GETFL) & O_ACCMODE) != O_RDONLY;
}

void Terminal::Take() {
  termios modes{};
  // Changing the modes from the background would raise SIGTTOU. The host calls this again in each
  // round, so the terminal is taken once the program is in front.
  if (taken() || InBackground() || tcgetattr(STDIN_FILENO, &modes) != 0) return;
  found_ = modes;
  // The rescue is armed before anything changes, so a crash at any later step finds the modes to
  // restore.
  WatchForCrash(output_, modes);
  modes.c_iflag = (modes.c_iflag | ICRNL) & ~(IXON | INLCR | IGNCR | ISTRIP);
  // NOFLSH keeps keys already typed from being thrown away when Ctrl-C or Ctrl-Z raises its
  // signal.
  modes.c_lflag = (modes.c_lflag | ISIG | NOFLSH) & ~(ICANON | ECHO | ECHONL | IEXTEN);
  // A read waits for at least one byte, so a count of zero can be taken for a hang-up.
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  Write(kEnter);
}

void Terminal::GiveBack() {
  if (found_) {
    Write(kLeave);
    tcsetattr(STDIN_FILENO, TCSANOW, &*found_);
    StopWatchingForCrash();
  }
  found_.reset();
}

TerminalSize Terminal::Size() const {
  winsize size{};
  if (ioctl(output_, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return kUsualSize;
  return {size.ws_row, size.ws_col};
}

void Terminal::Write(std::string_view text) const {
  while (!text.empty()) {
    // Waiting for room keeps the loop from spinning when the descriptor does not block; a partial
    // write goes on with the rest.
    pollfd room{output_, POLLOUT, 0};
    poll(&room, 1, -1);
    const ssize_t count = write(output_, text.data(), text.size());
    if (count < 0 && !IsTransient(errno)) return;
    if (count > 0) text.remove_prefix(count);
  }
}

// With standard output redirected, drawing goes through the descriptor of standard input, which
// IsThere therefore checks for write access.
int Terminal::OutputDescriptor() { return isatty(STDOUT_FILENO) != 0 ? STDOUT_FILENO : STDIN_FILENO; }

}  // namespace punkta
