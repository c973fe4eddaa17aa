/*
 * Checks the glyphs of the printable characters, the four arrows and the block at all three cell
 * heights: no two alike, none outside its cell.
 */
#include "platform/screen_font.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace punkta {
namespace {

TEST(ScreenFont, EveryCharacterHasAShapeOfItsOwnThatFitsItsCell) {
  std::string characters = "\x18\x19\x1A\x1B\xFE";
  for (char character = ' '; character <= '~'; ++character) characters += character;
  for (const auto& [cell_height, visible_rows] : {std::pair{8, 8}, {14, 12}, {16, 16}}) {
    std::set<GlyphRows> shapes;
    for (const char character : characters) {
      const GlyphRows& glyph = ScreenGlyph(character, cell_height);
      EXPECT_TRUE(shapes.insert(glyph).second) << character << " at " << cell_height;
      // Visible rows keep their lowest bit clear, and rows below them are empty: rows 12 to 15 at
      // height 14.
      for (int y = 0; y < 16; ++y) EXPECT_EQ(glyph[y] & (y < visible_rows ? 0x01 : 0xFF), 0) << character;
    }
  }
}

}  // namespace
}  // namespace punkta
