#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "formats/rounding.h"

namespace punkta::xyplot {

/// What an axis needs to know about a column.
struct ColumnStatistics {
  std::int32_t not_above_zero = 0;  ///< how many values a logarithmic axis could not show
  float minimum = 1e23F;
  float maximum = -1e23F;
};

/// Takes in one record, with a value for each column.
inline void UpdateColumnStatistics(std::span<ColumnStatistics> columns, std::span<const float> values) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    ColumnStatistics& column = columns[i];
    if (values[i] <= 0) ++column.not_above_zero;
    column.minimum = MinOf(column.minimum, values[i]);
    column.maximum = MaxOf(column.maximum, values[i]);
  }
}

}  // namespace punkta::xyplot
