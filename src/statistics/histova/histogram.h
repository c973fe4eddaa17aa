#pragma once

#include <array>
#include <string>
#include <vector>

#include "graphics/units.h"
#include "statistics/histova/frequency_table.h"

namespace punkta::statistics {

/// A tick of the two percent axes.
struct PercentMark {
  float percent;
  float y;
  std::string label;
  float label_length;  ///< the room that the label gets beside the left axis
};

/// The closed outline of a bar: up its left side and down its right.
using Bar = std::array<InchPoint, 5>;

/// Where everything on a histogram lies, in inches: 0.2 to the class, and 25 percent to the inch.
struct Histogram {
  static constexpr float kLeft = 1, kBase = 1, kTop = 5;  ///< of the axes
  static constexpr float kClassTickEnd = 0.9F;

  int column;
  ClassLimits limits;
  InchPoint size;
  InchPoint title_start;
  std::vector<float> class_edges;  ///< from the left axis to the right
  std::vector<PercentMark> marks;  ///< from 0 to 100
  std::vector<Bar> bars;           ///< of the classes that hold any values

  float right() const { return class_edges.back(); }
};

Histogram LayOutHistogram(const FrequencyTable& table);

}  // namespace punkta::statistics
