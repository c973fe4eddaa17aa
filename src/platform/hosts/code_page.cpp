/*
 * Translates code page 437 to Unicode with two tables, one for the codes below the blank and one
 * for those above the tilde; the codes between them are ASCII and stand for themselves. The result
 * is written as one, two or three bytes of UTF-8.
 */
#include "platform/hosts/code_page.h"

namespace punkta {
namespace {

constexpr std::u16string_view kBelowBlank = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u16string_view kAboveTilde =
    u"⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
static_assert(kBelowBlank.size() == ' ' && kAboveTilde.size() == 255 - '~');

}  // namespace

char16_t UnicodeOf(char character) {
  const auto code = static_cast<unsigned char>(character);
  if (code < ' ') return kBelowBlank[code];
  // The table starts at code 127, so code 128 has index 1, which is Ç.
  return code > '~' ? kAboveTilde[code - '~' - 1] : code;
}

void AppendUtf8(std::string& text, char16_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
    return;
  }
  // Two bytes hold 11 bits: é, U+00E9, becomes C3 A9.
  if (character < 0x800) {
    text += static_cast<char>(0xC0 | character >> 6);
  } else {
    text += static_cast<char>(0xE0 | character >> 12);
    text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
  }
  text += static_cast<char>(0x80 | (character & 0x3F));
}

void AppendAsUtf8(std::string& text, std::string_view characters) {
  for (const char character : characters) AppendUtf8(text, UnicodeOf(character));
}

}  // namespace punkta
