#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/frame_buffer.h"

namespace punkta {

/// A position in the units of the world window, with y growing upwards.
struct WorldPoint {
  double x, y;
  friend bool operator==(WorldPoint, WorldPoint) = default;
};

/// The 16 pixels of a line's repeating pattern, the highest bit first.
enum class LineMask : std::uint16_t { kSolid = 0xFFFF };

/// A saved rectangle of pixels.
struct PixelBlock {
  int columns = 0;
  std::vector<Colour> pixels;  ///< row after row
};

/// Draws on the graphics screen in world coordinates, clipped to the viewport. However far off a coordinate lies, the
/// time taken depends only on what is visible. On the text screen nothing is drawn.
class Canvas {
 public:
  explicit Canvas(FrameBuffer& frame);

  /// Makes the whole screen the viewport, with world coordinates equal to pixels (y downwards).
  void ResetView();

  /// Maps the world window with these corners onto `viewport`.
  void SetView(PixelRect viewport, WorldPoint lower_left, WorldPoint upper_right);

  const PixelRect& viewport() const { return viewport_; }

  /// The two mappings. These pixels count from the viewport's top left corner, and may lie outside it.
  Pixel PixelOf(WorldPoint point) const;
  WorldPoint WorldOf(Pixel pixel) const;

  void DrawPoint(WorldPoint at, Colour colour);
  void DrawLine(WorldPoint from, WorldPoint to, Colour colour, LineMask mask = LineMask::kSolid);
  void DrawBox(WorldPoint corner, WorldPoint opposite, Colour colour);

  /// `radius` is in world units of x. The circle is round on the display, whatever the shape of the pixels.
  void DrawCircle(WorldPoint centre, double radius, Colour colour);

  /// The pixels of `area`, which counts from the viewport's corner. Those outside the viewport are black.
  PixelBlock SaveBlock(PixelRect area) const;

  /// Puts `block` with its top left corner at `at` by exclusive-or, so that putting it twice removes it.
  void PutBlockXor(Pixel at, const PixelBlock& block);

 private:
  bool IsVisible(Pixel pixel) const { return pixel.x >= 0 && pixel.x <= last_.x && pixel.y >= 0 && pixel.y <= last_.y; }
  Pixel OnScreen(Pixel pixel) const { return {viewport_.left + pixel.x, viewport_.top + pixel.y}; }
  void Plot(Pixel pixel, Colour ink) {
    if (IsVisible(pixel)) frame_.PutPixel(OnScreen(pixel), ink);
  }

  static constexpr int kLargestKeptRadius = 24;

  FrameBuffer& frame_;
  PixelRect viewport_{};
  Pixel last_{};  // the last visible column and row of the viewport
  WorldPoint top_left_{};
  double x_scale_ = 1, y_scale_ = 1;  // pixels per world unit

  // By radius, as offsets from the centre: a map draws the same small circle at every site.
  std::array<std::vector<Pixel>, kLargestKeptRadius + 1> small_circles_;
};

}  // namespace punkta
