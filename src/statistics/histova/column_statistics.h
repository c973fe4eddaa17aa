#pragma once

#include <array>
#include <optional>
#include <vector>

#include "statistics/column.h"

namespace punkta::statistics {

inline constexpr std::array kPercentileLevels{5, 10, 25, 50, 75, 90, 95};

/// The sum has double precision and the rest single. They are held as doubles because a variance can be too large or
/// too small for a float.
struct Moments {
  double sum, mean, standard_error;
  double variance, standard_deviation;             ///< of a sample: divided by n - 1
  std::optional<double> coefficient_of_variation;  ///< a ratio; undefined for a mean of 0
  double skewness, kurtosis;                       ///< divided by n; the kurtosis is the excess over 3
  double range, minimum_z, maximum_z;
};

/// One for each of the levels.
using Percentiles = std::array<float, kPercentileLevels.size()>;

struct ColumnStatistics {
  SortedColumn column;
  std::optional<Moments> moments;  ///< nothing unless there are two different values
  Percentiles percentiles;         ///< only with the moments
};

/// From the values in record order.
///
/// Of n sorted values the i-th stands at i/n. A percentile lies on the straight line from the value that stands nearest
/// to its level to the next one up; where that line passes below the value before, on the line from that one. It is
/// never outside the column's range, nor below the percentile before it.
ColumnStatistics ComputeColumnStatistics(ColumnChoice choice, std::vector<float> values);

}  // namespace punkta::statistics
