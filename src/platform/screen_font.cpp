/*
 * Gives a blank for a space and one hollow box for any other character, whatever the cell height.
 */
#include "platform/screen_font.h"

namespace punkta {

const GlyphRows& ScreenGlyph(char character, int /*cell_height*/) {
  static constexpr GlyphRows kBlank{};
  static constexpr GlyphRows kBox{0x00, 0x7C, 0x44, 0x44, 0x44, 0x44, 0x7C};
  return character == ' ' ? kBlank : kBox;
}

}  // namespace punkta
