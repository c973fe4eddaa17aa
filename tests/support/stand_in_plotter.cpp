/*
 * Plays a plotter at the far end of a pseudo-terminal. A listener thread collects incoming bytes
 * into lines, and `Answer` replies to the requests it knows from the script. The thread and the
 * test share the script and the lines, so `Listen`, and `Answer` through it, run with `mutex_`
 * held.
 */
#include "support/stand_in_plotter.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <system_error>
#include <utility>

namespace punkta {
namespace {

// The last comma becomes the closing CR: 3 and 4 give "3,4" and CR. The list must not be empty.
std::string Reply(std::initializer_list<int> numbers) {
  std::string reply;
  for (const int number : numbers) reply += std::to_string(number) + ',';
  reply.back() = '\r';
  return reply;
}

}  // namespace

// Without O_NONBLOCK, the last read in `Listen` would block with the mutex held once the line is
// empty.
StandInPlotter::StandInPlotter(StandInScript script)
    : script_(std::move(script)), plotter_end_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK)) {
  if (plotter_end_ < 0 || grantpt(plotter_end_) != 0 || unlockpt(plotter_end_) != 0) {
    throw std::system_error(errno, std::generic_category(), "no pseudo-terminal");
  }
  path_ = ptsname(plotter_end_);
  port_end_ = open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  listener_ = std::jthread([this](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      pollfd line{plotter_end_, POLLIN, 0};
      // The limit of 10 ms lets the loop notice a stop request on a quiet line. The wait comes
      // before the lock, so it does not hold up `Received`.
      poll(&line, 1, 10);
      const std::lock_guard lock(mutex_);
      Listen();
    }
  });
}

StandInPlotter::~StandInPlotter() { Unplug(); }

std::vector<std::string> StandInPlotter::Received() {
  const std::lock_guard lock(mutex_);
  // Takes in what the thread has not read yet, so a test need not wait for it.
  Listen();
  std::vector<std::string> lines = lines_;
  if (!unfinished_.empty()) lines.push_back(unfinished_);
  return lines;
}

void StandInPlotter::SetPaper(StandInPaper paper) {
  const std::lock_guard lock(mutex_);
  script_.papers = {paper};
}

void StandInPlotter::Send(std::string_view bytes) const {
  [[maybe_unused]] const ssize_t sent = write(plotter_end_, bytes.data(), bytes.size());  // a loss shows as silence
}

void StandInPlotter::Unplug() {
  // The destructor calls this again after a test has unplugged the device. The thread has to end
  // before the descriptors it reads are closed.
  if (!listener_.joinable()) return;
  listener_.request_stop();
  listener_.join();
  close(port_end_);
  close(std::exchange(plotter_end_, -1));
}

/// Takes in everything that has been written so far.
void StandInPlotter::Listen() {
  std::array<char, 4096> bytes{};
  for (ssize_t count = 0; (count = read(plotter_end_, bytes.data(), bytes.size())) > 0;) {
    for (const char byte : std::string_view(bytes.data(), count)) {
      // A line may arrive in pieces; `unfinished_` carries its start over to the next read.
      unfinished_ += byte;
      if (!unfinished_.ends_with("\r\n")) continue;
      lines_.push_back(unfinished_.substr(0, unfinished_.size() - 2));
      unfinished_.clear();
      Answer(lines_.back());
    }
  }
}

void StandInPlotter::Answer(std::string_view line) {
  constexpr int kBufferSize = 1024;
  constexpr int kPenUp = 0;
  // ESC.L may follow other text on its line, whereas the other two requests must be the whole
  // line.
  const bool asks_buffer_size = line.ends_with("\x1b.L");
  if (!asks_buffer_size && line != "OP;" && line != "OD;") return;

  // A request left unanswered uses up no paper and no digitised point.
  if (script_.silent_requests > 0) {
    --script_.silent_requests;
  } else if (asks_buffer_size) {
    Send(Reply({kBufferSize}));
  } else if (line == "OP;") {
    const StandInPaper paper = script_.papers.at(0);
    if (script_.papers.size() > 1) script_.papers.erase(script_.papers.begin());
    Send(Reply({paper.p1x, paper.p1y, paper.p2x, paper.p2y}));
  } else if (!script_.digitised.empty()) {
    Send(Reply({script_.digitised[0].x, script_.digitised[0].y, kPenUp}));
    script_.digitised.erase(script_.digitised.begin());
  }
}

}  // namespace punkta
