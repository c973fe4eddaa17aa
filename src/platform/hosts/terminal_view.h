#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/frame_buffer.h"

namespace punkta {

/// In character cells.
struct TerminalSize {
  int rows, columns;
  friend bool operator==(TerminalSize, TerminalSize) = default;
};

/// A character as the terminal is to show it, and its colours.
struct TerminalCell {
  char16_t character = u' ';
  Colour foreground = Colour::kGrey;
  Colour background = Colour::kBlack;
  friend bool operator==(TerminalCell, TerminalCell) = default;
};

/// A picture as the top left part of a terminal shows it.
struct TerminalPage {
  TerminalSize size{};
  std::vector<TerminalCell> cells;  ///< row after row
  std::optional<TextPosition> caret;
};

/// The text of `picture` over its pixels in braille dots, in no more than `room`. A short terminal gets a graphics
/// screen squeezed, so that plot, menu and prompt line are seen together. The text screen, and a graphics screen with
/// too many rows of text for that, is scrolled just far enough to keep the cursor's row in view; the text screen
/// gives up its blank rows first.
TerminalPage LayOutPage(const Picture& picture, TerminalSize room);

/// The ANSI sequences and UTF-8 text that turn `shown` into `page`. If their sizes differ, the terminal is cleared.
std::string PageUpdate(const TerminalPage& shown, const TerminalPage& page);

}  // namespace punkta
