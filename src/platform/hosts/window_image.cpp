/*
 * Turns a picture into RGB pixels and stretches them into a window's buffer. RenderImage works in
 * palette colours first, because the caret and the mouse cursor are drawn by inverting colours,
 * and looks up the RGB values last. StretchChanges then compares the new image with the previous
 * one and rewrites the target rows whose source rows differ. The caller therefore has to keep the
 * previous image and the target in step.
 */
#include "platform/hosts/window_image.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/screen_font.h"

namespace punkta {
namespace {

constexpr std::array<std::uint32_t, 16> kPalette{0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                 0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

Colour Inverted(Colour colour) { return ColourNumber(~static_cast<int>(colour)); }

std::vector<Colour> TextScreenPixels(const Picture& picture) {
  const ScreenMode& mode = picture.mode;
  std::vector<Colour> pixels;
  pixels.reserve(static_cast<std::size_t>(mode.width) * mode.height);
  for (int y = 0; y < mode.height; ++y) {
    for (int column = 1; column <= kTextColumns; ++column) {
      const Cell cell = picture.CellAt({y / mode.cell_height + 1, column});
      const int bits = ScreenGlyph(cell.character, mode.cell_height)[y % mode.cell_height];
      // The highest bit is the leftmost pixel. Eight pixels a cell have to add up to the mode's
      // width, since the drawing functions find a pixel at y * width + x.
      for (int bit = 0x80; bit != 0; bit >>= 1) pixels.push_back((bits & bit) != 0 ? cell.foreground : cell.background);
    }
  }
  return pixels;
}

void DrawCaret(std::vector<Colour>& pixels, const Picture& picture, TextPosition at) {
  const ScreenMode& mode = picture.mode;
  const int bottom = std::min(at.row * mode.cell_height, mode.height), thickness = mode.cell_height > 8 ? 2 : 1;
  for (int y = bottom - thickness; y < bottom; ++y) {
    std::fill_n(&pixels[y * mode.width + (at.column - 1) * mode.cell_width], mode.cell_width,
                Inverted(picture.CellAt(at).background));
  }
}

void DrawCursor(std::vector<Colour>& pixels, const ScreenMode& mode, const Mouse::Cursor& cursor) {
  // The corner is negative near the left and top edges, so the loops start at 0 and skip the
  // hidden part of the masks. At x = 3 with a hot spot of 8 the corner is -5, and the first bit
  // tested is 0x0400.
  const Pixel corner{cursor.position.x - cursor.shape.hot_spot.x, cursor.position.y - cursor.shape.hot_spot.y};
  for (int y = std::max(0, corner.y); y < std::min(corner.y + 16, mode.height); ++y) {
    for (int x = std::max(0, corner.x); x < std::min(corner.x + 16, mode.width); ++x) {
      Colour& pixel = pixels[y * mode.width + x];
      const int bit = 0x8000 >> (x - corner.x);
      // Clearing has to come first: where both masks act, the result is inverted black, whatever
      // lay beneath.
      if ((cursor.shape.screen_mask[y - corner.y] & bit) == 0) pixel = Colour::kBlack;
      if ((cursor.shape.cursor_mask[y - corner.y] & bit) != 0) pixel = Inverted(pixel);
    }
  }
}

/// The source pixels under a target pixel, along one axis.
struct Overlap {
  int first, last;
  std::uint32_t share_of_last;  // in 256ths
};

std::vector<Overlap> Overlaps(int source_size, int target_size) {
  std::vector<Overlap> overlaps;
  for (int i = 0; i < target_size; ++i) {
    // Measuring in units of 1 / (source_size * target_size) keeps the arithmetic in whole numbers.
    // From 2 pixels to 3, target pixel 1 runs from 2 to 4 and the source edge is at 3, so half of
    // it, 128, belongs to the second source pixel.
    const int start = i * source_size, end = start + source_size;  // a source pixel is `target_size` long
    const int first = start / target_size, beyond = std::max(0, end - (first + 1) * target_size);
    overlaps.push_back({first, first + (beyond > 0 ? 1 : 0), static_cast<std::uint32_t>(beyond * 256 / source_size)});
  }
  return overlaps;
}

std::uint32_t Blend(std::uint32_t first, std::uint32_t last, std::uint32_t share_of_last) {
  if (first == last) return first;
  const auto channels = [&](std::uint32_t mask) {
    // Red and blue share one multiplication. The weights add up to 256, so a channel grows by 8
    // bits at most, into the gap above it, and the mask then removes the fractions.
    return ((first & mask) * (256 - share_of_last) + (last & mask) * share_of_last) >> 8 & mask;
  };
  return channels(0xFF00FF) | channels(0x00FF00);
}

bool RowDiffers(const Image& before, const Image& image, int y) {
  // A change of size counts as a change in every row, which also keeps the comparison within
  // `before`.
  if (before.width != image.width || before.height != image.height) return true;
  const std::ptrdiff_t start = std::ptrdiff_t{y} * image.width;
  return !std::equal(image.pixels.begin() + start, image.pixels.begin() + start + image.width,
                     before.pixels.begin() + start);
}

}  // namespace

Image RenderImage(const Picture& picture, const std::optional<Mouse::Cursor>& cursor) {
  std::vector<Colour> colours = picture.mode.graphics ? picture.pixels : TextScreenPixels(picture);
  // The caret goes first, so that the mouse cursor lies over it.
  if (picture.caret) DrawCaret(colours, picture, *picture.caret);
  if (cursor) DrawCursor(colours, picture.mode, *cursor);
  Image image{picture.mode.width, picture.mode.height, std::vector<std::uint32_t>(colours.size())};
  std::ranges::transform(colours, image.pixels.begin(),
                         [](Colour colour) { return kPalette[static_cast<int>(colour)]; });
  return image;
}

Area DisplayArea(int window_width, int window_height) {
  // The tighter side decides: a window of 1000 by 600 gives 800 by 600, starting at 100, 0.
  const int width = std::min(window_width, window_height * 4 / 3),
            height = std::min(window_height, window_width * 3 / 4);
  return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

Area StretchChanges(const Image& before, const Image& image, std::uint32_t* target, int stride, int width, int height) {
  const std::vector<Overlap> columns = Overlaps(image.width, width), rows = Overlaps(image.height, height);
  std::vector<std::uint32_t> line(image.width);
  // These starting values give an area of height 0 if no row changes.
  int top = height, bottom = 0;
  for (int y = 0; y < height; ++y, target += stride) {
    const Overlap row = rows[y];
    // A skipped row keeps its old pixels. The loop's head moves `target` on, so skipping does not
    // upset the position.
    if (!RowDiffers(before, image, row.first) && !RowDiffers(before, image, row.last)) continue;
    // Rows are blended at the source's width first, and the result is then stretched sideways.
    for (int x = 0; x < image.width; ++x) {
      line[x] =
          Blend(image.pixels[row.first * image.width + x], image.pixels[row.last * image.width + x], row.share_of_last);
    }
    std::ranges::transform(columns, target, [&](Overlap column) {
      return Blend(line[column.first], line[column.last], column.share_of_last);
    });
    top = std::min(top, y);
    bottom = y + 1;
  }
  return {0, top, width, std::max(0, bottom - top)};
}

}  // namespace punkta
