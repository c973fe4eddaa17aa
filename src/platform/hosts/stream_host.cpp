/*
 * Reads keys and lines from one descriptor and writes the transcript to another in large blocks.
 * Received bytes stay in one buffer, with an offset to the first unread one: the readers peek at
 * the unread part, call for more where it falls short, and then move the offset on. A call that
 * may wait for input first writes out the pending text, so a prompt is out before its answer is
 * awaited.
 */
#include "platform/hosts/stream_host.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "platform/file_error.h"
#include "platform/hosts/code_page.h"
#include "platform/hosts/key_sequence.h"
#include "platform/interrupt.h"

namespace punkta {
namespace {

constexpr std::size_t kOutputBlock = 65536;
constexpr std::chrono::milliseconds kAtOnce{0};
constexpr std::chrono::milliseconds kTimeBetweenLooks{20};

}  // namespace

StreamHost::~StreamHost() {
  // Flush waits for the descriptor, and that wait can be interrupted. An exception leaving a
  // destructor would end the process.
  try {
    Flush();
  } catch (const Interrupted&) {
    // The user will not wait for the rest.
  }
}

Key StreamHost::WaitKey() {
  while (true) {
    AwaitInput();
    const KeySequence next = DecodeKey(unread());
    // The start of a longer sequence gets a short time to be completed, and is then decoded again
    // from its beginning. If nothing comes, the first decoding stands; bytes that make no key are
    // dropped.
    if (next.unfinished && Receive(kLongestGapInAKey)) continue;
    Take(next.length);
    if (next.key) return *next.key;
  }
}

std::optional<std::string> StreamHost::TakeLine() {
  AwaitInput();
  std::size_t searched = 0;
  while (unread().find('\n', searched) == std::string_view::npos) {
    // Only new bytes are searched in the next round. The offset counts from the first unread byte,
    // so it survives the erasing of used bytes in Receive.
    searched = unread().size();
    if (!Receive(kForever)) break;
  }
  std::string line(unread().substr(0, unread().find('\n', searched)));
  // "AB\r\n" gives a line of 3 bytes and takes 4. A last line "AB" with no line break takes 2, not
  // 3, as the offset must not pass the end of the buffer.
  Take(std::min(line.size() + 1, unread().size()));
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

bool StreamHost::TakePauseKey() {
  // The descriptor is polled only when the buffer cannot answer, and then at most once in 20 ms,
  // to keep frequent calls cheap.
  if (!input_ended_ && (unread().empty() || DecodeKey(unread()).unfinished) && Clock::now() >= next_look_) {
    next_look_ = Clock::now() + kTimeBetweenLooks;
    Receive(kAtOnce);
  }
  if (unread().empty()) return false;
  const KeySequence next = DecodeKey(unread());
  // Another key stays unread for WaitKey or TakeLine, and hides a pause key that comes after it.
  if (next.key != kPauseKey) return false;
  Take(next.length);
  return true;
}

void StreamHost::WaitOrKey(std::chrono::milliseconds /*duration*/) { ThrowIfInterrupted(); }

void StreamHost::WaitForPlotter(std::chrono::milliseconds duration) {
  Flush();
  Sleep(duration);
}

void StreamHost::ThrowIfInputEnded() {
  Flush();  // a retry can go on for long, and should be seen
  if (unread().empty()) Receive(kAtOnce);
  if (unread().empty() && input_ended_) throw Interrupted(Interrupted::Cause::kEndOfInput);
}

void StreamHost::Finish() {
  Break();
  Flush();
  if (write_error_ != 0) throw FileError("WRITE", "STANDARD OUTPUT", ErrorNumberOf(write_error_));
}

void StreamHost::Emit(std::string_view text) {
  if (text == "\n") {
    unwritten_ += '\n';
  } else {
    AppendAsUtf8(unwritten_, text);
  }
  if (unwritten_.size() >= kOutputBlock) Flush();
}

void StreamHost::Flush() {
  while (!unwritten_.empty() && write_error_ == 0) {
    // If this wait is interrupted, what was not yet written stays in the buffer.
    AwaitDescriptor(output_, Readiness::kToWrite, kForever);
    const ssize_t count = write(output_, unwritten_.data(), unwritten_.size());
    if (count >= 0) {
      unwritten_.erase(0, count);
    } else if (!IsTransient(errno)) {
      // The error is only remembered, for Finish to report. From then on each flush discards its
      // text, so the buffer cannot grow without end.
      write_error_ = errno;
    }
  }
  unwritten_.clear();
}

void StreamHost::Take(std::size_t count) {
  taken_ += count;
  next_look_ = {};
}

bool StreamHost::Receive(std::chrono::milliseconds limit) {
  // A mere look does not flush, or frequent polling would break the output into small writes.
  if (limit != kAtOnce) Flush();
  // This moves the unread bytes, so a view got from `unread` before the call is no longer valid.
  received_.erase(0, std::exchange(taken_, 0));
  while (!input_ended_ && AwaitDescriptor(input_, Readiness::kToRead, limit)) {
    std::array<char, 4096> bytes{};
    const ssize_t count = read(input_, bytes.data(), bytes.size());
    if (count > 0) {
      received_.append(bytes.data(), count);
      return true;
    }
    input_ended_ = count == 0 || !IsTransient(errno);
  }
  return false;
}

void StreamHost::AwaitInput() {
  ThrowIfInterrupted();
  if (unread().empty() && !Receive(kForever)) throw Interrupted(Interrupted::Cause::kEndOfInput);
}

}  // namespace punkta
