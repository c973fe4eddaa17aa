/*
 * Holds the screen as packed cells and pixels, stored as atomics so that another thread can copy
 * them without a lock. The writing thread keeps a plain copy of the mode, while a snapshot finds
 * the mode through an atomic index into a table. Characters go into the cells and, in graphics
 * modes, into the pixels as well, and scrolling shifts both. These stores are relaxed and announce
 * nothing by themselves: a change counts as news once Publish raises the revision.
 */
#include "platform/frame_buffer.h"

#include <algorithm>
#include <array>

#include "platform/screen_font.h"

namespace punkta {
namespace {

// Reset stores a mode as its position in this list. A mode that is not listed would get the
// position past the end, and Snapshot would throw on it, so a new mode has to be added here.
constexpr std::array kModes{kTextMode,      kTwoColour640x200, kMonochrome640x350,
                            kColour640x350, kColour640x480,    kMonochrome720x348};
// The vectors of atomics cannot grow later, so these sizes must cover every mode in the list.
constexpr int kMostCells = kTextColumns * kColour640x480.text_rows;
constexpr int kMostPixels = kColour640x480.width * kColour640x480.height;

std::uint16_t Packed(Cell cell) {
  // The character takes bits 0 to 7, the foreground starts at bit 8 and the background at bit 12:
  // 'A' in colour 7 on colour 1 is 0x1741. The cast to unsigned keeps characters above 127 from
  // spilling sign bits over the colours.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(cell.character) |
                                    static_cast<int>(cell.foreground) << 8 | static_cast<int>(cell.background) << 12);
}

Cell Unpacked(std::uint16_t bits) {
  return {static_cast<char>(bits & 0xFF), ColourNumber(bits >> 8), ColourNumber(bits >> 12)};
}

/// Moves the first `size` values down by `distance` places and fills the gap at their end.
template <class Value>
void Shift(std::vector<std::atomic<Value>>& values, int size, int distance, Value fill) {
  // The order must be ascending: each value is read before the loop overwrites its place.
  for (int i = 0; i < size; ++i) {
    values[i].store(i + distance < size ? values[i + distance].load(std::memory_order_relaxed) : fill,
                    std::memory_order_relaxed);
  }
}

}  // namespace

FrameBuffer::FrameBuffer() : cells_(kMostCells), pixels_(kMostPixels) { Reset(kTextMode, Cell{}); }

void FrameBuffer::Reset(const ScreenMode& mode, Cell blank) {
  mode_ = mode;
  // With -1, even the text row that starts at pixel row 0 counts as lying below everything drawn.
  lowest_drawn_row_ = -1;
  mode_index_.store(static_cast<int>(std::ranges::find(kModes, mode) - kModes.begin()), kRelaxed);
  for (auto& cell : cells_) cell.store(Packed(blank), kRelaxed);
  if (!mode.graphics) return;
  for (auto& pixel : pixels_) pixel.store(Colour::kBlack, kRelaxed);
}

// An unchanged cell is skipped only if its top lies below the lowest drawn pixel row; otherwise
// graphics drawn over the character would stay. With cells 16 pixels high and a lowest drawn row
// of 40, text row 3 (top 32) is drawn again, while row 4 (top 48) may be skipped.
void FrameBuffer::PutCell(TextPosition at, char character, Colour foreground, Colour background) {
  const Cell cell{character, foreground, background};
  auto& stored = cells_[(at.row - 1) * kTextColumns + at.column - 1];
  // A progress line is written for every record, and little of it changes from one to the next.
  if (stored.load(kRelaxed) == Packed(cell) && (at.row - 1) * mode_.cell_height > lowest_drawn_row_) return;
  stored.store(Packed(cell), kRelaxed);
  if (mode_.graphics) DrawCharacter(at, cell);
}

void FrameBuffer::DrawCharacter(TextPosition at, Cell cell) {
  const Pixel corner{(at.column - 1) * mode_.cell_width, (at.row - 1) * mode_.cell_height};
  // The last text row may reach past the bottom edge: with cells 14 high and a height of 348, row
  // 25 starts at 336 and has room for 12 pixel rows.
  const int rows = std::min(mode_.cell_height, mode_.height - corner.y);
  const int columns = mode_.cell_width;
  const GlyphRows& glyph = ScreenGlyph(cell.character, mode_.cell_height);
  for (int y = 0; y < rows; ++y) {
    std::atomic<Colour>* line = &pixels_[(corner.y + y) * mode_.width + corner.x];
    // A ninth column repeats the eighth, which only the frame characters use, so that frames stay closed.
    const int bits = glyph[y] << 1 | (glyph[y] & 1);
    // Bit 8 is the leftmost pixel and bit 0 the ninth. A glyph row of 0x81 has become 0x103, which
    // sets pixels 0, 7 and 8.
    for (int x = 0; x < columns; ++x) {
      line[x].store((bits & 0x100 >> x) != 0 ? cell.foreground : cell.background, kRelaxed);
    }
  }
}

void FrameBuffer::Scroll(Cell blank) {
  // The value lasts until Reset, since PutPixel can only raise it, so from here on PutCell writes
  // unchanged cells too.
  lowest_drawn_row_ = mode_.height;  // a last row that was cut off moves up as it is
  Shift(cells_, mode_.text_rows * kTextColumns, kTextColumns, Packed(blank));
  if (mode_.graphics) Shift(pixels_, mode_.width * mode_.height, mode_.width * mode_.cell_height, Colour::kBlack);
}

void FrameBuffer::PlaceCursor(TextPosition at, bool visible) {
  cursor_.store(at, kRelaxed);
  cursor_visible_.store(visible, kRelaxed);
}

Picture FrameBuffer::Snapshot() const {
  const ScreenMode& mode = kModes.at(mode_index_.load(kRelaxed));
  const TextPosition cursor = cursor_.load(kRelaxed);
  // Cursor and mode are loaded separately and may not belong together. The limit keeps a row left
  // from a taller mode within the cells copied below.
  Picture picture{.mode = mode, .cursor_row = std::min(cursor.row, mode.text_rows)};
  if (cursor_visible_.load(kRelaxed)) picture.caret = {picture.cursor_row, cursor.column};
  picture.cells.resize(static_cast<std::size_t>(mode.text_rows) * kTextColumns);
  for (std::size_t i = 0; i < picture.cells.size(); ++i) picture.cells[i] = Unpacked(cells_[i].load(kRelaxed));
  if (mode.graphics) picture.pixels.resize(static_cast<std::size_t>(mode.width) * mode.height);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = pixels_[i].load(kRelaxed);
  return picture;
}

}  // namespace punkta
