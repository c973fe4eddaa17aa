#pragma once

#include <optional>

#include "graphics/stroke_font.h"
#include "xyplot/regression.h"

namespace punkta::xyplot {

/// Draws the frame, the points, the regression line if there is one, and the titles, and puts the pen away.
void DrawScatterPlot(Device& device, const StrokeFont& font, const ValueScratch& data, const ScatterSetup& setup,
                     const std::optional<Regression>& fit);

}  // namespace punkta::xyplot
