#pragma once

#include "charts/prompts.h"
#include "statistics/cumula/probability_plot.h"

namespace punkta::statistics {

/// Offers to write the plot, without its lettering, into a map data base.
void ExportProbabilityToMapBase(Shell& shell, const ProbabilityPlot& plot, const Marker& marker);

}  // namespace punkta::statistics
