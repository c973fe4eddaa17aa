#pragma once

#include <optional>

#include "charts/prompts.h"
#include "graphics/plotter_setup.h"
#include "statistics/cumula/probability_plot.h"

namespace punkta::statistics {

/// What is asked before the column is read.
struct ProbabilitySetup {
  ColumnChoice column;
  Marker marker;
  PlotterSetup hard_copy;
};

/// Nothing when the user is leaving.
std::optional<ProbabilitySetup> AskProbabilitySetup(PlotShell& shell, int column_count);

/// Shows the column's extremes, and asks until the axis can be drawn.
ValueAxis AskValueAxis(Console& console, const SortedColumn& column);

}  // namespace punkta::statistics
