#pragma once

#include <optional>
#include <span>

#include "shell/plot_shell.h"
#include "xyplot/scatter_setup.h"

namespace punkta::xyplot {

/// Asks on the text screen for the kinds of axis, the columns, their ranges and the marker. Nothing when the user
/// chooses to exit.
std::optional<ScatterSetup> AskScatterSetup(PlotShell& shell, std::span<const ColumnStatistics> columns);

}  // namespace punkta::xyplot
