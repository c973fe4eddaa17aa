#pragma once

#include <string>

#include "platform/screen_mode.h"

namespace punkta {

/// What the first item of CONFIG8.SCR says about the display.
struct ScreenKind {
  std::string name;
  ScreenMode mode;
  Pixel last_pixel;    ///< of the drawing area; the rows below it are left to the prompt line
  float aspect_ratio;  ///< pixels across for each pixel down, over the same length

  bool colour_monitor() const { return name.size() >= 4 && name[3] == 'C'; }
};

/// The kind of this exact name. Any other name gets the values of the 640 by 200 screen.
ScreenKind SelectScreen(const std::string& name);

/// The viewport for a picture `width` by `height` in any one unit: centred, and with its proportions kept as far as
/// the drawing area allows. `reserved_columns` pixel columns on the right stay free.
PixelRect FitViewport(const ScreenKind& kind, float width, float height, int reserved_columns = 0);

}  // namespace punkta
