#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/screen_mode.h"

namespace punkta {

/// A copy of what the screen shows at one moment.
struct Picture {
  ScreenMode mode;
  std::vector<Cell> cells;            ///< row after row
  std::vector<Colour> pixels;         ///< row after row, with the text drawn in; none on the text screen
  std::optional<TextPosition> caret;  ///< where an answer is being typed
  int cursor_row;                     ///< where text was last written or placed

  Cell CellAt(TextPosition at) const { return cells[(at.row - 1) * kTextColumns + at.column - 1]; }
  Colour PixelAt(Pixel at) const { return pixels[at.y * mode.width + at.x]; }
};

/// The cells and pixels of the screen. The program's thread writes them, and a host's thread may take a `Snapshot` at
/// any time. Neither waits for the other: a snapshot taken in the middle of a change is followed by a new revision.
class FrameBuffer {
 public:
  FrameBuffer();

  const ScreenMode& mode() const { return mode_; }

  /// Switches to `mode`, with every cell `blank` and every pixel black.
  void Reset(const ScreenMode& mode, Cell blank);

  /// In a graphics mode the character is drawn into the pixels too.
  void PutCell(TextPosition at, char character, Colour foreground, Colour background);

  /// Moves everything up by one text row.
  void Scroll(Cell blank);

  /// Where text was last written or placed. `visible` shows the caret there, as while an answer is typed.
  void PlaceCursor(TextPosition at, bool visible);

  /// `at` must lie on the screen.
  void PutPixel(Pixel at, Colour colour) {
    pixels_[at.y * mode_.width + at.x].store(colour, kRelaxed);
    if (at.y > lowest_drawn_row_) lowest_drawn_row_ = at.y;
  }
  Colour PixelAt(Pixel at) const { return pixels_[at.y * mode_.width + at.x].load(kRelaxed); }

  /// Tells the hosts that there is something new to show.
  void Publish() { revision_.store(revision_.load(kRelaxed) + 1, std::memory_order_release); }

  /// For any thread. A host repaints when the revision differs from the one it read before its last snapshot.
  std::uint64_t revision() const { return revision_.load(std::memory_order_acquire); }
  Picture Snapshot() const;

 private:
  static constexpr auto kRelaxed = std::memory_order_relaxed;

  void DrawCharacter(TextPosition at, Cell cell);

  ScreenMode mode_ = kTextMode;
  int lowest_drawn_row_ = -1;  // of pixels; the characters below it are whole
  std::atomic<int> mode_index_ = 0;
  std::vector<std::atomic<std::uint16_t>> cells_;
  std::vector<std::atomic<Colour>> pixels_;
  std::atomic<TextPosition> cursor_{TextPosition{1, 1}};
  std::atomic<bool> cursor_visible_ = false;
  std::atomic<std::uint64_t> revision_ = 0;
};

}  // namespace punkta
