#pragma once

#include <span>

#include "graphics/device.h"

namespace punkta {

/// Where and how polylines are drawn.
struct Clipping {
  Box<InchPoint> window;
  MoveColour move_colour = MoveColour::kBackground;
  InchPoint offset{};  ///< added to every point after it has been clipped
};

/// Draws the parts of a polyline that lie inside the window, each run as one move and its draws, and lifts the pen.
void PlotPolyline(Device& device, std::span<const InchPoint> points, const Clipping& clipping);

}  // namespace punkta
