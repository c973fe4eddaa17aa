/*
 * Small text helpers; trimming returns a view into the caller's characters, which must outlive it,
 * while the others return new strings.
 */
#include "formats/text.h"

namespace punkta {

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) letter = UpperCase(letter);
  return upper;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text of blanks alone gives an empty view.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Fitted(std::string_view text, std::size_t width) {
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

}  // namespace punkta
