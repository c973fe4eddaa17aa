#pragma once

#include <optional>
#include <vector>

#include "statistics/column.h"

namespace punkta::statistics {

struct ClassLimits {
  float lower_limit;  ///< of the first class
  float interval;
};

enum class LimitsFault { kZeroInterval, kTooManyClasses, kNegativeInterval, kAboveMaximum };

/// Nothing when 1 to 50 classes lead up to `maximum`.
std::optional<LimitsFault> FindFault(ClassLimits limits, float maximum);

/// The values from its lower bound up to, but without, that of the next class.
struct FrequencyClass {
  float lower_bound;
  int frequency;
  float percent, cumulative_percent;  ///< of all values, those below the first class included
};

struct FrequencyTable {
  int column;
  ClassLimits limits;
  std::vector<FrequencyClass> classes;
};

/// For limits without a fault. Every value from the lower limit up is counted, the maximum in the last class.
///
/// The bounds are worked out in single precision, so any other value that seems to lie on one can lie just below it:
/// 9 times 0.1 is above 0.9.
FrequencyTable BuildFrequencyTable(const SortedColumn& column, ClassLimits limits);

}  // namespace punkta::statistics
