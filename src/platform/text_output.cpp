/*
 * Gathers text in a fixed buffer and passes it to the file when the buffer overflows, on `Flush`
 * and on `Close`. If the object goes while its file is still open, the destructor removes the file
 * or tries to write the rest, as `unfinished_` says.
 */
#include "platform/text_output.h"

#include <cstdio>
#include <utility>

#include "platform/interrupt.h"

namespace punkta {
namespace {

constexpr std::size_t kBufferSize = std::size_t{128} << 10;

}  // namespace

TextOutput::TextOutput(OpenFile file, Unfinished unfinished)
    : file_(std::move(file)), unfinished_(unfinished), buffer_(kBufferSize) {}

TextOutput::~TextOutput() {
  if (!file_.is_open()) return;
  if (unfinished_ == Unfinished::kRemove) {
    std::remove(path().c_str());
    return;
  }
  try {
    Flush();
  } catch (const std::exception&) {
    // The run is already ending on a fault, and that is the one to report.
  }
}

void TextOutput::Write(std::string_view text) {
  while (true) {
    // `copy` takes no more than fits. Text that just fills the buffer returns below, and the flush
    // waits for the next piece.
    const std::size_t count = text.copy(buffer_.data() + used_, buffer_.size() - used_);
    used_ += count;
    if (count == text.size()) return;
    text.remove_prefix(count);
    Flush();
    ThrowIfInterrupted();
  }
}

// `used_` is zero before the file is written, so a block that failed is not tried again by the
// destructor.
void TextOutput::Flush() { file_.Write({buffer_.data(), std::exchange(used_, 0)}); }

void TextOutput::Close() {
  Flush();
  try {
    file_.Close();
  } catch (const FileError&) {
    if (unfinished_ == Unfinished::kRemove) std::remove(path().c_str());
    throw;
  }
}

}  // namespace punkta
