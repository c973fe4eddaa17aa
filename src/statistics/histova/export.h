#pragma once

#include "shell/shell.h"
#include "statistics/histova/histogram.h"

namespace punkta::statistics {

/// Offers to write the histogram into a map data base: without titles, and with a point in place of each axis label.
void ExportHistogramToMapBase(Shell& shell, const Histogram& histogram);

}  // namespace punkta::statistics
