#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "formats/item_reader.h"
#include "graphics/device.h"

namespace punkta {

/// A row of a font file: a point on the grid where characters are 32 high. A row with -64 in it lifts the pen.
struct GlyphPoint {
  int x, y;
};

/// The strokes of each character.
class StrokeFont {
 public:
  /// A font without characters.
  StrokeFont() = default;

  /// From the rows of a font file: for each character its code and point count, then the points.
  explicit StrokeFont(std::span<const GlyphPoint> table);

  /// Empty for a character that the font lacks.
  std::span<const GlyphPoint> FindGlyph(char character) const { return glyphs_[static_cast<unsigned char>(character)]; }

 private:
  std::array<std::vector<GlyphPoint>, 256> glyphs_;
};

/// Nothing for a file of more than 4998 rows.
std::optional<StrokeFont> ReadFontTable(ItemReader& file);

struct TextStyle {
  PlotterUnits width;   ///< only sets the advance, which is 1.5 widths
  PlotterUnits height;  ///< scales the characters, in both directions
  Degrees angle{0};     ///< counter-clockwise
  Degrees slant{0};     ///< of the upright strokes; above 0 their tops lean to the right
};

/// Draws `text` from `start` on its base line. '\r' starts a new line, straight down; other control codes and "~" are
/// passed over.
void PlotText(Device& device, const StrokeFont& font, PlotterPoint start, std::string_view text,
              const TextStyle& style);

}  // namespace punkta
