#pragma once

#include "charts/prompts.h"
#include "statistics/cumula/probability_plot.h"

namespace punkta::statistics {

/// Draws frame, lettering and points, and puts the pen away.
void DrawProbabilityPlot(Device& device, const StrokeFont& font, const ProbabilityPlot& plot, const Marker& marker);

}  // namespace punkta::statistics
