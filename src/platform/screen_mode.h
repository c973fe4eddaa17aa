#pragma once

#include <cstdint>

namespace punkta {

/// One of the 16 screen colours: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey, and the same
/// made bright from 8 to 15.
enum class Colour : std::uint8_t { kBlack = 0, kBlue = 1, kGrey = 7, kBrightBlue = 9, kWhite = 15 };

/// The colour of a number; only its low four bits count.
constexpr Colour ColourNumber(int number) { return static_cast<Colour>(number & 15); }

inline constexpr int kTextColumns = 80;

/// The text screen, or one of the five graphics modes. Every mode fills a display of 4 by 3.
struct ScreenMode {
  int width, height;            ///< in pixels
  int cell_width, cell_height;  ///< of a text cell, in pixels
  int text_rows;
  bool graphics;
  bool coloured;

  /// Without colours, every colour but 0 is lit.
  constexpr Colour Shown(Colour colour) const { return coloured || colour == Colour::kBlack ? colour : Colour::kWhite; }

  friend bool operator==(const ScreenMode&, const ScreenMode&) = default;
};

inline constexpr ScreenMode kTextMode{640, 400, 8, 16, 25, false, true};
inline constexpr ScreenMode kTwoColour640x200{640, 200, 8, 8, 25, true, false};
inline constexpr ScreenMode kMonochrome640x350{640, 350, 8, 14, 25, true, false};
inline constexpr ScreenMode kColour640x350{640, 350, 8, 14, 25, true, true};
inline constexpr ScreenMode kColour640x480{640, 480, 8, 16, 30, true, true};
inline constexpr ScreenMode kMonochrome720x348{720, 348, 9, 14, 25, true, false};

/// A pixel's column and row, from 0 at the top left.
struct Pixel {
  int x, y;
  friend bool operator==(Pixel, Pixel) = default;
};

/// The pixels from (left, top) to (left + width, top + height), both corners included.
struct PixelRect {
  int left, top, width, height;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A text cell's row and column, from 1 at the top left.
struct TextPosition {
  int row, column;
  friend bool operator==(TextPosition, TextPosition) = default;
};

/// A character of code page 437 and its colours.
struct Cell {
  char character = ' ';
  Colour foreground = Colour::kGrey;
  Colour background = Colour::kBlack;
  friend bool operator==(Cell, Cell) = default;
};

}  // namespace punkta
