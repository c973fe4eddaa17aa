#pragma once

#include <span>

#include "graphics/device.h"
#include "graphics/polyline.h"

// Both ways of shading take one or more rings in a row, each ending with a repeat of its own first point, and sweep the
// pen to and fro. An edge counts as crossed at its start point and not at its end point.

namespace punkta {

/// The distance between the lines of a fill, in plotter units.
inline constexpr float kFillSpacing = 8;

/// Fills with solid horizontal lines. It stops, with a message, at a line that has more than 200 crossings.
void FillPolygon(Device& device, std::span<const FinePoint> rings, MoveColour move_colour = MoveColour::kBackground);

struct Hatch {
  Degrees angle;  ///< of the lines, counter-clockwise from the x axis
  Inches spacing;
};

/// Hatches in the current line type, clipped to the window. It stops, with a message, at a line that has more than 100
/// crossings. A spacing not above 0 draws nothing; one that gives over a million lines is fatal.
void HatchPolygon(Device& device, std::span<const InchPoint> rings, Hatch hatch, const Clipping& clipping);

}  // namespace punkta
