#pragma once

#include <string_view>

#include "platform/screen_mode.h"

namespace punkta {

/// The text written to the screen as plain lines, for a host that has no screen to show.
class Transcript {
 public:
  virtual ~Transcript() = default;

  /// Text was written at the cursor. However long it is, it stays on one line.
  void Record(std::string_view text);

  /// The cursor was moved. Another row, or back along the row, starts a new line; a move ahead leaves blanks.
  void Move(TextPosition from, TextPosition to);

  /// The next text starts a new line.
  void Break();

  /// A line end was written.
  void EndLine();

 private:
  /// Takes the next piece of the transcript: characters of code page 437, or "\n" alone.
  virtual void Emit(std::string_view text) = 0;

  bool line_open_ = false;
};

}  // namespace punkta
