#pragma once

#include "charts/prompts.h"
#include "statistics/ternax/ternary_diagram.h"

namespace punkta::statistics {

/// Draws grid, corner labels and points, and ends with the frame pen.
void DrawTernaryDiagram(Device& device, const StrokeFont& font, const TernaryDiagram& diagram, const Marker& marker);

}  // namespace punkta::statistics
