#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace punkta {

/// Fills the start of a buffer with the next bytes of a stream and says how many they are: 0 at the end.
using ByteSource = std::function<std::size_t(std::span<char>)>;

/// The bytes of `text`.
ByteSource BytesOf(std::string text);

/// Cuts a stream into lines that end in LF or CR LF. A Ctrl-Z ends the stream.
class LineReader {
 public:
  explicit LineReader(ByteSource source);

  /// The next line without its line end, valid until the next call. Nothing at the end of the stream.
  std::optional<std::string_view> NextLine();

 private:
  void Refill();

  ByteSource source_;
  std::vector<char> buffer_;
  std::string_view unread_;
  bool ended_ = false;
};

}  // namespace punkta
