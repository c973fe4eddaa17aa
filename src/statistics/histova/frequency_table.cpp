/*
 * Checks class limits against a column's maximum and counts the sorted values class by class. Both
 * steps take the number of classes from ClassCount, so a table has exactly as many classes as the
 * check allowed.
 */
#include "statistics/histova/frequency_table.h"

#include <algorithm>

#include "formats/rounding.h"

namespace punkta::statistics {

namespace {

constexpr int kMostClasses = 50;

// From 0 by 2, a maximum of 9.5 gives 5 classes; one of 10 lies on a bound and opens a sixth.
int ClassCount(ClassLimits limits, float maximum) {
  return RoundDown((maximum - limits.lower_limit) / limits.interval) + 1;
}

}  // namespace

std::optional<LimitsFault> FindFault(ClassLimits limits, float maximum) {
  if (limits.interval == 0) return LimitsFault::kZeroInterval;
  // The zero test must come first, because ClassCount divides by the interval.
  if (ClassCount(limits, maximum) > kMostClasses) return LimitsFault::kTooManyClasses;
  if (limits.interval < 0) return LimitsFault::kNegativeInterval;
  if (limits.lower_limit > maximum) return LimitsFault::kAboveMaximum;
  return std::nullopt;
}

FrequencyTable BuildFrequencyTable(const SortedColumn& column, ClassLimits limits) {
  const std::vector<float>& values = column.values();
  const int class_count = ClassCount(limits, column.maximum());
  const auto bound = [limits](int index) { return limits.lower_limit + static_cast<float>(index) * limits.interval; };
  // The maximum belongs to the last class, even where one of that class's bounds is rounded past it.
  const auto first_value = [&](int index) {
    if (index == class_count) return values.end();
    return std::ranges::lower_bound(values, MinOf(bound(index), column.maximum()));
  };

  FrequencyTable table{column.choice().number, limits};
  float cumulative_percent = 0;
  for (int index = 0; index < class_count; ++index) {
    // Each class ends at the position where the next begins, so no value is counted twice or lost
    // between them.
    const auto frequency = static_cast<int>(first_value(index + 1) - first_value(index));
    const float percent = static_cast<float>(frequency) * 100 / static_cast<float>(values.size());
    cumulative_percent += percent;
    table.classes.push_back({bound(index), frequency, percent, cumulative_percent});
  }
  return table;
}

}  // namespace punkta::statistics
