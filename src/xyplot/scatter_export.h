#pragma once

#include <optional>

#include "xyplot/regression.h"

namespace punkta::xyplot {

/// Offers to write the frame, the points and the regression line into a map data base, in inches.
void ExportScatterToMapBase(Shell& shell, const ValueScratch& data, const ScatterSetup& setup,
                            const std::optional<Regression>& fit);

}  // namespace punkta::xyplot
