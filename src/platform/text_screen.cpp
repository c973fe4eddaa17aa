/*
 * Draws and clears rectangles of the text screen, both corners included, and holds a prompt until
 * a key comes. Frames go through `WriteAt`, which moves the cursor and reaches the transcript;
 * clearing goes through `Overwrite`, which does neither.
 */
#include "platform/text_screen.h"

#include <algorithm>
#include <string>

namespace punkta {
namespace {

constexpr const char* kTopLeftCorner = "\xC9";
constexpr const char* kTopRightCorner = "\xBB";
constexpr const char* kBottomLeftCorner = "\xC8";
constexpr const char* kBottomRightCorner = "\xBC";
constexpr const char* kVerticalSide = "\xBA";
constexpr char kHorizontalSide = '\xCD';

}  // namespace

void DrawFrame(Screen& screen, TextPosition top_left, TextPosition bottom_right) {
  const auto [top, left] = top_left;
  const auto [bottom, right] = bottom_right;
  screen.WriteAt(top_left, kTopLeftCorner);
  screen.WriteAt({top, right}, kTopRightCorner);
  screen.WriteAt({bottom, left}, kBottomLeftCorner);
  // A corner in column 80 of the last row scrolls nothing: the cursor merely stops at column 81,
  // and the next `WriteAt` moves it away.
  screen.WriteAt(bottom_right, kBottomRightCorner);
  for (int row = top + 1; row < bottom; ++row) {
    screen.WriteAt({row, left}, kVerticalSide);
    screen.WriteAt({row, right}, kVerticalSide);
  }
  // Columns 10 and 20 leave 9 cells between the corners. The lower bound keeps a negative count
  // from becoming a huge string length.
  const std::string side(std::max(0, right - left - 1), kHorizontalSide);
  screen.WriteAt({top, left + 1}, side);
  screen.WriteAt({bottom, left + 1}, side);
}

void ClearTextArea(Screen& screen, TextPosition top_left, TextPosition bottom_right) {
  // Columns 5 to 8 need 4 blanks.
  const std::string blanks(std::max(0, bottom_right.column - top_left.column + 1), ' ');
  for (int row = top_left.row; row <= bottom_right.row; ++row) screen.Overwrite({row, top_left.column}, blanks);
  screen.Locate(top_left);
}

void WaitAnyKey(Console& console) {
  console.screen().WriteAt({25, 1}, "Hit any key to continue.");
  // Puts the cursor clear of the prompt, which ends in column 24.
  console.screen().Locate({25, 50});
  console.WaitForKey();
}

}  // namespace punkta
