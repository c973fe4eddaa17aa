#include "platform/hosts/terminal_host.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <string>
#include <thread>
#include <utility>

#include "platform/file_error.h"
#include "platform/hosts/interactive_host.h"
#include "platform/hosts/key_sequence.h"
#include "platform/hosts/repaint_timer.h"
#include "platform/hosts/terminal.h"

namespace punkta {
namespace {

constexpr int kFramesPerSecond = 30;

/// The signals for suspending, continuing and resizing, kept from this thread and the ones it starts, to be read from a
/// descriptor instead. With SIGTTOU held, the terminal can be restored even if the shell has already taken it back.
class TerminalSignals {
 public:
  TerminalSignals() {
    sigemptyset(&signals_);
    for (const int number : {SIGTSTP, SIGCONT, SIGWINCH, SIGTTOU}) sigaddset(&signals_, number);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    descriptor_ = signalfd(-1, &signals_, SFD_CLOEXEC | SFD_NONBLOCK);
  }
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;
  ~TerminalSignals() {
    close(descriptor_);
    pthread_sigmask(SIG_UNBLOCK, &signals_, nullptr);
  }

  int descriptor() const { return descriptor_; }

  /// The number of the next one, or 0.
  int Take() const {
    signalfd_siginfo signal{};
    return read(descriptor_, &signal, sizeof signal) > 0 ? static_cast<int>(signal.ssi_signo) : 0;
  }

  /// Does what Ctrl-Z asked for, and returns when the program is continued.
  void Suspend() const {
    raise(SIGTSTP);
    pthread_sigmask(SIG_UNBLOCK, &signals_, nullptr);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
  }

 private:
  sigset_t signals_{};
  int descriptor_;
};

class TerminalHost : public InteractiveHost {
 public:
  ~TerminalHost() override { Stop(); }

  void Beep() override {
    beep_due_ = true;
    summons_.Ring();
  }

  void Finish() override { Stop(); }

 private:
  using Clock = std::chrono::steady_clock;

  void Stop() {
    stopping_ = true;
    summons_.Ring();
    if (thread_.joinable()) thread_.join();
  }

  void Run() {
    while (!stopping_) {
      terminal_.Take();
      Show();
      AwaitEvents();
      QueueTypedKeys();
    }
    Show();
    terminal_.GiveBack();
  }

  void Show() {
    if (!terminal_.taken()) return;
    if (beep_due_.exchange(false)) terminal_.Write("\a");
    if (const TerminalSize size = terminal_.Size(); size != size_) {
      size_ = size;
      ForgetWhatIsShown();
    }
    if (const std::optional<Picture> picture = timer_.TakePicture()) {
      TerminalPage page = LayOutPage(*picture, size_);
      terminal_.Write(PageUpdate(shown_, page));
      shown_ = std::move(page);
    }
  }

  void ForgetWhatIsShown() {
    shown_ = {};
    timer_.Invalidate();
  }

  void AwaitEvents() {
    std::array<pollfd, 3> watched{{{terminal_.taken() && !hung_up_ ? STDIN_FILENO : -1, POLLIN, 0},
                                   {signals_.descriptor(), POLLIN, 0},
                                   {summons_.descriptor(), POLLIN, 0}}};
    poll(watched.data(), watched.size(), static_cast<int>(timer_.TimeToNextLook().count()));
    if (watched[0].revents != 0) ReadTyping();
    if (watched[1].revents != 0) HandleSignal(signals_.Take());
    if (watched[2].revents != 0) summons_.Silence();
  }

  void HandleSignal(int number) {
    // After a stop that could not be caught, the shell has had the terminal: it is taken anew then, too.
    if (number == SIGTSTP || number == SIGCONT) terminal_.GiveBack();
    if (number == SIGTSTP) signals_.Suspend();
    ForgetWhatIsShown();
  }

  void ReadTyping() {
    std::array<char, 256> bytes{};
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count > 0) {
      typed_.append(bytes.data(), count);
      last_typed_ = Clock::now();
      timer_.Stir();
    } else if (count == 0 || !IsTransient(errno)) {
      hung_up_ = true;
      EndInput();
    }
  }

  void QueueTypedKeys() {
    while (!typed_.empty()) {
      const KeySequence next = DecodeKey(typed_);
      if (next.unfinished && Clock::now() - last_typed_ < kLongestGapInAKey) return;
      if (next.key) QueueKey(*next.key);
      typed_.erase(0, next.length);
    }
  }

  // Shared by the two threads.
  std::atomic<bool> beep_due_ = false, stopping_ = false;
  Doorbell summons_;

  // For the host's own thread.
  TerminalSignals signals_;
  Terminal terminal_;
  RepaintTimer timer_{screen().frame(), kFramesPerSecond};
  TerminalSize size_{};
  TerminalPage shown_;
  std::string typed_;
  Clock::time_point last_typed_;
  bool hung_up_ = false;

  std::thread thread_{[this] { Run(); }};
};

}  // namespace

std::unique_ptr<Host> OpenTerminalHost() { return Terminal::IsThere() ? std::make_unique<TerminalHost>() : nullptr; }

}  // namespace punkta
