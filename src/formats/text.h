#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace punkta {

/// What ends every line of a text file or an HP-GL stream.
inline constexpr std::string_view kLineEnd = "\r\n";

/// Only the letters a to z change: the accented letters of code page 437 stay as they are.
constexpr char UpperCase(char letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string UpperCase(std::string_view text);

/// `text` without the blanks at either end.
std::string_view Trimmed(std::string_view text);

/// `text` cut, or padded with blanks, to exactly `width` characters.
std::string Fitted(std::string_view text, std::size_t width);

/// Somewhere to write text: a file or a plotter's port.
class TextSink {
 public:
  virtual ~TextSink() = default;

  virtual void Write(std::string_view text) = 0;

  void WriteLine(std::string_view text = {}) {
    Write(text);
    Write(kLineEnd);
  }
};

}  // namespace punkta
