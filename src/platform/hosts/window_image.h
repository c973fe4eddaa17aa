#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/frame_buffer.h"
#include "platform/mouse.h"

namespace punkta {

/// The screen as a monitor would show it, one value 0xRRGGBB for each of the mode's pixels.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  ///< row after row
};

/// `picture` with its text, its caret and the mouse cursor.
Image RenderImage(const Picture& picture, const std::optional<Mouse::Cursor>& cursor);

/// The pixels from (left, top) up to but not including (left + width, top + height).
struct Area {
  int left, top, width, height;
};

/// The largest area of 4 by 3 in the middle of a window.
Area DisplayArea(int window_width, int window_height);

/// Brings `target`, which shows `before` stretched to `width` by `height`, up to date with `image`, and returns the
/// part that it rewrote. Pixels stay sharp and equally wide: they blend only where an edge falls inside a target pixel.
/// The target's rows start `stride` values apart.
Area StretchChanges(const Image& before, const Image& image, std::uint32_t* target, int stride, int width, int height);

}  // namespace punkta
