#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/frame_buffer.h"
#include "platform/transcript.h"

namespace punkta {

/// The one in-memory screen: 80 columns of text in code page 437, over the pixels of a graphics mode.
class Screen {
 public:
  /// Everything written is also told to `transcript`, if there is one.
  explicit Screen(Transcript* transcript = nullptr);
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  const ScreenMode& mode() const { return frame_.mode(); }

  /// Switches to `mode`, clears the screen and resets the canvas's view. The text screen keeps its colours while a
  /// graphics mode is on; a graphics mode starts with white text.
  void SetMode(const ScreenMode& mode);

  /// Blanks all text and pixels and puts the cursor at the top left.
  void Clear();

  /// In a graphics mode the background is always black.
  void SetColours(Colour foreground, Colour background);
  void SetForeground(Colour foreground);

  TextPosition cursor() const { return cursor_; }

  /// Moves the cursor, keeping it on the screen.
  void Locate(TextPosition at);

  /// Writes at the cursor, wrapping after column 80 and scrolling at the bottom. Only '\n' is special: it ends a line.
  /// A graphics screen scrolls only when more text really follows, so that a message on the last row moves no plot.
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});
  void WriteAt(TextPosition at, std::string_view text);

  /// Ends the current line unless the cursor is at its start.
  void StartLine();

  /// Shows `text` from `at` up to the end of the row, leaving the cursor and the transcript alone.
  void Overwrite(TextPosition at, std::string_view text);

  /// Shows the cursor at `at` until the next text is written or placed.
  void ShowCaret(TextPosition at);

  /// Puts an answer that is already on the screen into the transcript, and ends that line of it.
  void RecordAnswer(std::string_view answer);

  /// Takes the cursor to the start of the next row, leaving the transcript alone.
  void NewLine();

  Canvas& canvas() { return canvas_; }
  const FrameBuffer& frame() const { return frame_; }

 private:
  Cell& pen() { return mode().graphics ? graphics_pen_ : text_pen_; }
  void Put(TextPosition at, char character);
  void WriteWithinLine(std::string_view text);
  void ScrollIfDue();
  void Publish();

  FrameBuffer frame_;
  Canvas canvas_{frame_};
  Transcript* transcript_;
  Cell text_pen_, graphics_pen_;  // a blank in the current colours
  TextPosition cursor_{1, 1};     // column 81: the next character wraps
  bool scroll_due_ = false;
};

}  // namespace punkta
