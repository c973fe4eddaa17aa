/*
 * Keeps a cursor and a pen for each kind of mode, and turns text into cells of the frame buffer.
 * Text passes from `Write` through `WriteWithinLine` to `Put`, while the transcript, if there is
 * one, is told of the same text and cursor moves. Wrapping and scrolling are put off: column 81
 * stands for a wrap still to come, and `scroll_due_` for a scroll still to come. `Publish` then
 * places the cursor and publishes the frame.
 */
#include "platform/screen.h"

#include <algorithm>

namespace punkta {

Screen::Screen(Transcript* transcript) : transcript_(transcript) {}

void Screen::SetMode(const ScreenMode& mode) {
  // Compared before `Reset` changes the frame's mode. Setting the same mode again keeps the
  // graphics colours.
  if (mode != frame_.mode()) graphics_pen_ = {' ', Colour::kWhite, Colour::kBlack};
  frame_.Reset(mode, mode.graphics ? graphics_pen_ : text_pen_);
  canvas_.ResetView();
  Locate({1, 1});
}

void Screen::Clear() {
  frame_.Reset(mode(), pen());
  Locate({1, 1});
}

void Screen::SetColours(Colour foreground, Colour background) {
  SetForeground(foreground);
  if (!mode().graphics) text_pen_.background = background;
}

void Screen::SetForeground(Colour foreground) { pen().foreground = mode().Shown(foreground); }

void Screen::Locate(TextPosition at) {
  const TextPosition to{std::clamp(at.row, 1, mode().text_rows), std::clamp(at.column, 1, kTextColumns)};
  if (transcript_ != nullptr) transcript_->Move(cursor_, to);
  cursor_ = to;
  // A scroll still owed belonged to the old cursor place, so moving away cancels it.
  scroll_due_ = false;
  Publish();
}

void Screen::Write(std::string_view text) {
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    WriteWithinLine(text.substr(0, end));
    if (transcript_ != nullptr) transcript_->EndLine();
    NewLine();
    text.remove_prefix(end + 1);
  }
  WriteWithinLine(text);
  Publish();
}

void Screen::WriteLine(std::string_view text) {
  Write(text);
  Write("\n");
}

void Screen::WriteAt(TextPosition at, std::string_view text) {
  Locate(at);
  Write(text);
}

void Screen::StartLine() {
  if (cursor_.column == 1) return;
  if (transcript_ != nullptr) transcript_->Break();
  NewLine();
}

void Screen::Overwrite(TextPosition at, std::string_view text) {
  if (at.row < 1 || at.row > mode().text_rows || at.column < 1) return;
  for (const char character : text) {
    if (at.column > kTextColumns) break;
    Put(at, character);
    ++at.column;
  }
  frame_.Publish();
}

void Screen::ShowCaret(TextPosition at) {
  // A column of 81, left by a full row, is shown at 80.
  frame_.PlaceCursor({at.row, std::min(at.column, kTextColumns)}, true);
  frame_.Publish();
}

void Screen::RecordAnswer(std::string_view answer) {
  if (transcript_ != nullptr) {
    transcript_->Record(answer);
    transcript_->EndLine();
  }
  Publish();
}

void Screen::Put(TextPosition at, char character) { frame_.PutCell(at, character, pen().foreground, pen().background); }

void Screen::WriteWithinLine(std::string_view text) {
  // Recorded in one piece before the loop, so that wrapping on the screen does not break the
  // transcript's line.
  if (transcript_ != nullptr) transcript_->Record(text);
  for (const char character : text) {
    // Checked before a character and not after it: 80 characters from column 1 leave the cursor at
    // 81 on the same row, and only the 81st starts a new one.
    if (cursor_.column > kTextColumns) NewLine();
    ScrollIfDue();
    Put(cursor_, character);
    ++cursor_.column;
  }
}

void Screen::NewLine() {
  // Pays a scroll owed by an earlier line end, so that two line ends on the last row of a graphics
  // screen scroll it once at once and once later.
  ScrollIfDue();
  // Must look at the row before the next line changes it.
  scroll_due_ = cursor_.row == mode().text_rows;
  cursor_ = {std::min(cursor_.row + 1, mode().text_rows), 1};
  if (!mode().graphics) ScrollIfDue();
  Publish();
}

void Screen::ScrollIfDue() {
  if (scroll_due_) frame_.Scroll(pen());
  scroll_due_ = false;
}

void Screen::Publish() {
  frame_.PlaceCursor(cursor_, false);
  frame_.Publish();
}

}  // namespace punkta
