#pragma once

#include <array>
#include <vector>

#include "graphics/units.h"
#include "statistics/column.h"

namespace punkta::statistics {

/// The probabilities that get a line and a label.
inline constexpr std::array kTickProbabilities{0.0001F, 0.0005F, 0.001F, 0.002F, 0.005F, 0.01F,   0.02F,  0.05F, 0.1F,
                                               0.2F,    0.3F,    0.4F,   0.5F,   0.6F,   0.7F,    0.8F,   0.9F,  0.95F,
                                               0.98F,   0.99F,   0.995F, 0.998F, 0.999F, 0.9995F, 0.9999F};

/// The axis that runs up the plot.
struct ValueAxis {
  float lower_bound;
  float scale;  ///< value units to the inch
};

/// A line up the plot at one of the tick probabilities.
struct ProbabilityLine {
  float probability;
  float x;
};

/// Where everything on a cumulative probability plot lies, in inches.
struct ProbabilityPlot {
  static constexpr float kLeft = 1, kRight = 9, kBottom = 1;  ///< sides of the frame

  int column;
  ValueAxis axis;
  float top;                        ///< of the frame and of the plot: the first whole inch above the maximum
  std::vector<float> tick_heights;  ///< every inch from the bottom to the top
  std::vector<ProbabilityLine> probability_lines;  ///< one for each tick probability, from left to right
  std::vector<InchPoint> points;  ///< ascending; a run of equal values has one, at the place of its last member

  InchPoint size() const { return {kRight + 1, top}; }
};

/// For an axis that leads up to the column's maximum in a usable number of inches.
///
/// A probability p lies 5 + `InverseNormal`(p) inches across: one inch to the standard deviation. The i-th of n
/// sorted values has the probability (i - 0.5) / n, kept between 0.00001 and 0.99999.
ProbabilityPlot LayOutProbabilityPlot(const SortedColumn& column, ValueAxis axis);

}  // namespace punkta::statistics
