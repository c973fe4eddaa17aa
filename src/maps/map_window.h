#pragma once

#include <chrono>
#include <optional>

#include "graphics/units.h"
#include "maps/picking.h"
#include "maps/status_line.h"
#include "shell/plot_shell.h"

// The part of a map that is on the screen, and the commands that change it.

namespace punkta {

/// Clears the graphics screen, fits the world window into it beside the menu panel, and draws its frame.
void ShowMapWindow(PlotShell& shell, const Box<WorldPoint>& window, Colour frame_colour = Colour::kWhite);

/// Where the programs differ in B=WINDOW.
struct ZoomRules {
  Box<WorldPoint> crosshair_starts;  ///< for the lower left and the upper right corner
  Box<WorldPoint> reference;         ///< a new window may be at most 500 times smaller than this
  std::chrono::seconds refusal_time;
  bool retry_after_refusal;
  bool mark_second_corner;
  bool erase_mark_on_leaving;  ///< the first corner's, when the user leaves at the second
};

/// B=WINDOW: has two corners picked. Nothing when the user leaves, or when the window is refused and not asked again.
std::optional<Box<WorldPoint>> ZoomWindowCommand(Console& console, PointPicker& picker, const ZoomRules& rules);

/// C=ZOOMOUT: `window` widened by a quarter on every side, within `whole`. Nothing, after a message, when it is the
/// whole already.
template <class Point>
std::optional<Box<Point>> ZoomOutCommand(Console& console, const Box<Point>& window, const Box<Point>& whole) {
  if (window == whole) {
    Complain(console, "WINDOW IS AT PLOT LIMITS.", std::chrono::seconds(1));
    return std::nullopt;
  }
  const auto dx = (window.high.x - window.low.x) / 4;
  const auto dy = (window.high.y - window.low.y) / 4;
  const Box<Point> wider{{MaxOf(window.low.x - dx, whole.low.x), MaxOf(window.low.y - dy, whole.low.y)},
                         {MinOf(window.high.x + dx, whole.high.x), MinOf(window.high.y + dy, whole.high.y)}};
  // The cursor keys can pick a window that lies beside the map, of which nothing would be left.
  return wider.low.x < wider.high.x && wider.low.y < wider.high.y ? wider : whole;
}

}  // namespace punkta
