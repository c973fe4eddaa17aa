#include "formats/line_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace punkta {
namespace {

constexpr char kEndOfText = '\x1A';
// Every typed answer gets a reader of its own, so the buffer starts small. It doubles up to the streaming size, and
// beyond that only for a line that fills it.
constexpr std::size_t kFirstBufferSize = 256;
constexpr std::size_t kStreamingBufferSize = std::size_t{64} << 10;

}  // namespace

ByteSource BytesOf(std::string text) {
  return [text = std::move(text), position = std::size_t{0}](std::span<char> buffer) mutable {
    const std::size_t count = text.copy(buffer.data(), buffer.size(), position);
    position += count;
    return count;
  };
}

LineReader::LineReader(ByteSource source) : source_(std::move(source)), buffer_(kFirstBufferSize) {}

std::optional<std::string_view> LineReader::NextLine() {
  std::size_t end = unread_.find('\n');
  while (end == std::string_view::npos && !ended_) {
    const std::size_t searched = unread_.size();
    Refill();
    end = unread_.find('\n', searched);
  }
  if (unread_.empty()) return std::nullopt;
  std::string_view line = unread_.substr(0, end);
  unread_.remove_prefix(std::min(line.size() + 1, unread_.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

void LineReader::Refill() {
  const std::size_t kept = unread_.size();
  if (kept > 0) std::memmove(buffer_.data(), unread_.data(), kept);
  if (kept == buffer_.size() || buffer_.size() < kStreamingBufferSize) buffer_.resize(2 * buffer_.size());

  const std::string_view fresh(buffer_.data() + kept, source_(std::span(buffer_).subspan(kept)));
  const std::size_t length = std::min(fresh.find(kEndOfText), fresh.size());
  ended_ = fresh.empty() || length < fresh.size();
  unread_ = {buffer_.data(), kept + length};
}

}  // namespace punkta
