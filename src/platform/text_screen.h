#pragma once

#include "platform/console.h"
#include "platform/screen.h"

namespace punkta {

/// A double-line frame through these two corners. Nothing inside it is cleared.
void DrawFrame(Screen& screen, TextPosition top_left, TextPosition bottom_right);

/// Blanks a rectangle of cells and leaves the cursor at its top left, ready for the next prompt.
void ClearTextArea(Screen& screen, TextPosition top_left, TextPosition bottom_right);

/// "Hit any key to continue." on row 25, and a key.
void WaitAnyKey(Console& console);

}  // namespace punkta
