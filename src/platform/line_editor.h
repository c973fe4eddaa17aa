#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/key.h"
#include "platform/screen.h"

namespace punkta {

/// An answer being typed at the screen's cursor. It stays on its row: one that outgrows the row slides to the left.
class LineEditor {
 public:
  explicit LineEditor(Screen& screen);

  /// A character, or Backspace, Delete, Left, Right, Home, End, or Escape, which empties the line.
  void Handle(Key key);

  void Insert(std::string_view characters);

  const std::string& text() const { return text_; }

 private:
  void Show();

  Screen& screen_;
  TextPosition start_;
  std::string text_;
  std::size_t caret_ = 0;
  std::size_t shown_ = 0;  // columns in use
};

}  // namespace punkta
