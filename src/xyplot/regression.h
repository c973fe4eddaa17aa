#pragma once

#include <optional>
#include <string>

#include "xyplot/scatter_setup.h"

namespace punkta::xyplot {

/// The least-squares line y = b0 + b1 x through the plotted pairs, and their correlation coefficient.
struct Regression {
  float r, b0, b1;

  PlottedPair At(float x) const { return {x, b1 * x + b0}; }
};

/// Summed in double about the means, so that values far from zero lose nothing. Nothing when all x or all y are equal,
/// or a result is too large for a single.
std::optional<Regression> FitLine(const ValueScratch& data, const ScatterSetup& setup);

/// What the prompt line shows under the plot.
std::string ResultsLine(const std::optional<Regression>& fit);

}  // namespace punkta::xyplot
