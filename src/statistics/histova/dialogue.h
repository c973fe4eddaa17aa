#pragma once

#include <optional>

#include "shell/shell.h"
#include "statistics/histova/frequency_table.h"

namespace punkta::statistics {

/// What follows the statistics of every column in a run.
struct ReportOptions {
  bool frequency_tables;
  bool histograms;  ///< only with frequency tables
};

ReportOptions AskReportOptions(Console& console);

/// Nothing when no report file is wanted. No later output of the run can replace it.
std::optional<TextOutput> AskReportFile(Shell& shell);

/// Shows the column's extremes on a cleared text screen, and asks until the limits have no fault.
ClassLimits AskClassLimits(Console& console, const SortedColumn& column);

/// On a cleared screen. Pen 0 stands for the standard bar pen, 3.
int AskBarPen(Console& console);

/// Whether the histogram on the screen is to be given up for one with other classes.
bool AskToChangeLimits(Console& console);

}  // namespace punkta::statistics
