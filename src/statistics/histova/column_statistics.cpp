#include "statistics/histova/column_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>

#include "formats/rounding.h"

namespace punkta::statistics {

namespace {

/// `value` rounded to single precision, or as it is where a float would overflow or lose it.
double Single(double value) {
  const auto rounded = static_cast<float>(value);
  return std::isnormal(rounded) ? rounded : value;
}

/// The extremes of the deviations from the mean, and the sums of their powers.
struct Deviations {
  double lowest = 0, highest = 0;
  double squares = 0, cubes = 0, fourth_powers = 0;
};

Deviations DeviationsFrom(double mean, std::span<const float> values) {
  Deviations deviations;
  for (const float value : values) {
    const double deviation = Single(value - mean);
    const double square = deviation * deviation;
    deviations.lowest = MinOf(deviations.lowest, deviation);
    deviations.highest = MaxOf(deviations.highest, deviation);
    deviations.squares += square;
    deviations.cubes += square * deviation;
    deviations.fourth_powers += square * square;
  }
  return deviations;
}

std::optional<Moments> MomentsOf(std::span<const float> values) {
  if (values.empty()) return std::nullopt;
  const auto [minimum, maximum] = std::ranges::minmax(values);
  if (minimum == maximum) return std::nullopt;

  const auto n = static_cast<double>(values.size());
  const double sum = std::accumulate(values.begin(), values.end(), 0.0);
  const double mean = Single(sum / n);
  const Deviations deviations = DeviationsFrom(mean, values);
  const double variance = Single(deviations.squares / (n - 1));
  const double spread = Single(std::sqrt(variance));
  return Moments{
      .sum = sum,
      .mean = mean,
      .standard_error = Single(spread / Single(std::sqrt(n))),
      .variance = variance,
      .standard_deviation = spread,
      .coefficient_of_variation = mean == 0 ? std::nullopt : std::optional(Single(spread / mean)),
      .skewness = Single(deviations.cubes / Single(Single(n * spread) * variance)),
      .kurtosis = Single(deviations.fourth_powers / Single(n * Single(variance * variance)) - 3),
      .range = Single(static_cast<double>(maximum) - minimum),
      .minimum_z = Single(deviations.lowest / spread),
      .maximum_z = Single(deviations.highest / spread),
  };
}

/// For at least two values. `share` is the level as a fraction.
float Percentile(std::span<const float> sorted, float share) {
  const auto n = static_cast<double>(sorted.size());
  // The product is left in double: rounded to single, 95 percent of 10 would be 9.5 and stand nearest to the last
  // value.
  const int nearest = RoundToEven(share * n);
  if (nearest == 0) return sorted.front();
  if (nearest == std::ssize(sorted)) return sorted.back();

  const auto value = [&](int rank) -> double { return sorted[rank - 1]; };
  const auto on_line_to = [&](int other) {
    const double run = Single(other / n) - Single(nearest / n);
    if (run == 0) return value(nearest);  // among many millions of values, neighbours share a place
    const double rise = Single(value(other) - value(nearest));
    return Single(value(nearest) + Single(Single((share - Single(nearest / n)) * rise) / run));
  };
  double percentile = on_line_to(nearest + 1);
  if (nearest > 1 && percentile < value(nearest - 1)) percentile = on_line_to(nearest - 1);
  return static_cast<float>(std::clamp<double>(percentile, sorted.front(), sorted.back()));
}

Percentiles PercentilesOf(const SortedColumn& column) {
  Percentiles percentiles{};
  float lowest = column.minimum();
  for (std::size_t i = 0; i < percentiles.size(); ++i) {
    const float share = static_cast<float>(kPercentileLevels[i]) * 0.01F;
    lowest = percentiles[i] = MaxOf(lowest, Percentile(column.values(), share));
  }
  return percentiles;
}

}  // namespace

ColumnStatistics ComputeColumnStatistics(ColumnChoice choice, std::vector<float> values) {
  // The moments come before the sort: their sums are taken in record order, and another order can round otherwise.
  const std::optional<Moments> moments = MomentsOf(values);
  SortedColumn column(choice, std::move(values));
  const Percentiles percentiles = moments ? PercentilesOf(column) : Percentiles{};
  return {std::move(column), moments, percentiles};
}

}  // namespace punkta::statistics
