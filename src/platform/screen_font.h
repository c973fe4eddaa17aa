#pragma once

#include <array>
#include <cstdint>

namespace punkta {

/// A character's pixel rows from the top, the highest bit leftmost. Only frame characters use the lowest bit.
using GlyphRows = std::array<std::uint8_t, 16>;

/// The shape of a character of code page 437 in a cell that is 8, 14 or 16 pixels high.
const GlyphRows& ScreenGlyph(char character, int cell_height);

}  // namespace punkta
