#pragma once

#include <string>
#include <vector>

#include "statistics/histova/column_statistics.h"
#include "statistics/histova/frequency_table.h"

// The wording of the statistics and the frequency tables, for the screen and the report file alike.

namespace punkta::statistics {

/// The screen and the report file differ in what they call the mean.
enum class Medium { kScreen, kFile };

/// The column line, and the heading of the percentiles.
std::vector<std::string> StatisticsHeading(ColumnChoice column);

/// Thirteen statistics, the first seven with a percentile beside them. For statistics that have their moments.
std::vector<std::string> StatisticsLines(const ColumnStatistics& statistics, Medium medium);

inline constexpr const char* kFrequencyHeading = "CLASS  LOWER BOUND   FREQ   % FREQ  CUM %";

/// One for each class.
std::vector<std::string> FrequencyLines(const FrequencyTable& table);

}  // namespace punkta::statistics
