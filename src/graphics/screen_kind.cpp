/*
 * Maps a display name to its screen mode, drawing area and pixel proportions, from which a centred
 * viewport is then worked out for a picture.
 */
#include "graphics/screen_kind.h"

#include <algorithm>

#include "formats/rounding.h"

namespace punkta {

ScreenKind SelectScreen(const std::string& name) {
  if (name == "CIII") return {name, kTwoColour640x200, {639, 190}, 2.04F};
  if (name == "EGAM") return {name, kMonochrome640x350, {639, 330}, 1.3714286F};
  if (name == "EGAC") return {name, kColour640x350, {639, 330}, 1.3714286F};
  if (name == "VGAC") return {name, kColour640x480, {639, 460}, 1.0F};
  if (name == "HERM") return {name, kMonochrome720x348, {719, 330}, 1.4545455F};
  // Only the aspect ratio differs from CIII: 2.4 in place of 2.04.
  return {name, kTwoColour640x200, {639, 190}, 2.4F};
}

PixelRect FitViewport(const ScreenKind& kind, float width, float height, int reserved_columns) {
  const Pixel room{kind.last_pixel.x - reserved_columns, kind.last_pixel.y};
  // The side that sets the scale fills its room exactly, however the division rounds.
  Pixel size = room;
  if (width > height * kind.aspect_ratio) {
    const float down = static_cast<float>(room.x) / width / kind.aspect_ratio;
    size.y = std::clamp(Truncate(height * down), 0, room.y);
  } else {
    // On VGAC a picture of 10 by 10 gets 460 / 10 * 1.0 = 46 pixels across per unit, so it is 460
    // by 460 and starts at column 89.
    const float across = static_cast<float>(room.y) / height * kind.aspect_ratio;
    size.x = std::clamp(Truncate(width * across), 0, room.x);
  }
  // Reserved columns are already out of `room`, so the picture is centred in what remains to their
  // left.
  return {(room.x - size.x) / 2, (room.y - size.y) / 2, size.x, size.y};
}

}  // namespace punkta
