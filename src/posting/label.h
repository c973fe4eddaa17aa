#pragma once

#include <optional>
#include <string_view>

#include "graphics/stroke_font.h"

namespace punkta::posting {

/// The text beside a symbol.
struct Label {
  std::string_view text;  ///< without blanks at either end
  PlotterPoint symbol;
  float symbol_size;                      ///< in plotter units
  std::optional<PlotterPoint> alternate;  ///< takes the symbol's place as the label's anchor
  int angle;                              ///< in degrees, counter-clockwise
};

/// Where a label's text starts, and the angle that it runs at.
struct LabelPlace {
  PlotterPoint start;
  Degrees text_angle;
};

/// A label runs away from its anchor along its angle when that is 0 to 90 or 270 to 360 degrees. Any other is turned
/// over, so that it reads from left to right and ends near the anchor.
LabelPlace PlaceLabel(const Label& label, PlotterUnits character_width);

/// Draws it in the current pen, with the character size of `style`.
void PostLabel(Device& device, const StrokeFont& font, const Label& label, TextStyle style);

}  // namespace punkta::posting
