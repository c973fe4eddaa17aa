#pragma once

#include <vector>

#include "charts/value_scratch.h"

namespace punkta::statistics {

inline constexpr const char* kNoStatistics = "SUM OF DEVIATES SQUARED <= 0.0 - CANNOT COMPUTE STATISTICS";

/// A data column, and whether its values are taken as they are or as base-10 logarithms.
struct ColumnChoice {
  int number;
  bool logarithms;
};

/// A column in ascending order.
class SortedColumn {
 public:
  SortedColumn(ColumnChoice choice, std::vector<float> values);

  ColumnChoice choice() const { return choice_; }
  const std::vector<float>& values() const { return values_; }

  /// Of a column that has values.
  float minimum() const { return values_.front(); }
  float maximum() const { return values_.back(); }

 private:
  ColumnChoice choice_;
  std::vector<float> values_;
};

/// One value for each record, in record order. The logarithm of a value not above 0 is fatal.
std::vector<float> ReadColumn(const ValueScratch& data, ColumnChoice choice);

}  // namespace punkta::statistics
