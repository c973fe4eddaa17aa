/*
 * Keeps the typed text and a caret between 0 and its length. Each edit changes these two and then
 * redraws the visible part through Show.
 */
#include "platform/line_editor.h"

#include <algorithm>

namespace punkta {

LineEditor::LineEditor(Screen& screen) : screen_(screen), start_(screen.cursor()) { Show(); }

void LineEditor::Handle(Key key) {
  if (key == kBackspaceKey && caret_ > 0) {
    text_.erase(--caret_, 1);
  } else if (key == kDeleteKey) {
    // At the end of the text this erases nothing.
    text_.erase(caret_, 1);
  } else if (key == kLeftKey && caret_ > 0) {
    --caret_;
  } else if (key == kRightKey && caret_ < text_.size()) {
    ++caret_;
  } else if (key == kHomeKey) {
    caret_ = 0;
  } else if (key == kEndKey) {
    caret_ = text_.size();
  } else if (key == kEscapeKey) {
    text_.clear();
    caret_ = 0;
  } else if (!key.extended && static_cast<unsigned char>(key.code) >= ' ') {
    // The unsigned comparison above admits characters beyond 127; control codes, and Backspace at
    // the start, do nothing.
    text_.insert(caret_++, 1, key.code);
  }
  Show();
}

void LineEditor::Insert(std::string_view characters) {
  text_.insert(caret_, characters);
  caret_ += characters.size();
  Show();
}

void LineEditor::Show() {
  const std::size_t room = kTextColumns - start_.column;  // the last column is left to the caret
  // With room for 20 and the caret at 25, characters 5 to 24 are visible.
  const std::size_t first = caret_ - std::min(caret_, room);
  const std::string_view visible = std::string_view(text_).substr(first, room);
  // Never shrinks, so shortened text still covers its old columns.
  shown_ = std::max(shown_, visible.size());
  screen_.Overwrite(start_, Fitted(visible, shown_));
  screen_.ShowCaret({start_.row, start_.column + static_cast<int>(caret_ - first)});
}

}  // namespace punkta
