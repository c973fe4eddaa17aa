/*
 * Turns screen writes and cursor moves into lines, with `line_open_` telling whether the current
 * one has text yet.
 */
#include "platform/transcript.h"

#include <string>

namespace punkta {

void Transcript::Record(std::string_view text) {
  if (text.empty()) return;
  Emit(text);
  line_open_ = true;
}

void Transcript::Move(TextPosition from, TextPosition to) {
  if (to.row != from.row || to.column < from.column) Break();
  // From column 5 to 9 adds four blanks. After a `Break` no line is open, so the difference is
  // never negative here.
  if (line_open_) Record(std::string(to.column - from.column, ' '));
}

void Transcript::Break() {
  if (line_open_) EndLine();
}

void Transcript::EndLine() {
  Emit("\n");
  line_open_ = false;
}

}  // namespace punkta
