/*
 * Loads one data column into memory and sorts it.
 */
#include "statistics/column.h"

#include <utility>

#include "shell/logarithm.h"
#include "statistics/shell_sort.h"

namespace punkta::statistics {

SortedColumn::SortedColumn(ColumnChoice choice, std::vector<float> values)
    : choice_(choice), values_(std::move(values)) {
  // Sorting loses the record order, so whatever needs it must work from the result of
  // `ReadColumn`.
  ShellSortValues(values_);
}

std::vector<float> ReadColumn(const ValueScratch& data, ColumnChoice choice) {
  std::vector<float> values;
  values.reserve(data.record_count());
  for (std::int32_t record = 1; record <= data.record_count(); ++record) {
    const float value = data.ScratchRead(record, choice.number);
    // Logarithms are taken before sorting, so the extremes are logarithms as well.
    values.push_back(choice.logarithms ? SafeLog10(value) : value);
  }
  return values;
}

}  // namespace punkta::statistics
