/*
 * Turns a sorted column and its value axis into positions in inches, so that the screen, the
 * copies and the map base can share one layout.
 */
#include "statistics/cumula/probability_plot.h"

#include <algorithm>

#include "statistics/cumula/inverse_normal.h"

namespace punkta::statistics {

namespace {

float ProbabilityX(float probability) { return 5 + InverseNormal(probability); }

}  // namespace

ProbabilityPlot LayOutProbabilityPlot(const SortedColumn& column, ValueAxis axis) {
  const auto inches_up = [axis](float value) { return (value - axis.lower_bound) / axis.scale; };
  ProbabilityPlot plot{column.choice().number, axis};

  // A maximum 3.4 inches up gives 4 here: ticks at 1 to 5, and the top at 5.
  const int whole_inches = RoundDown(inches_up(column.maximum())) + 1;
  for (int inch = 0; inch <= whole_inches; ++inch) {
    plot.tick_heights.push_back(ProbabilityPlot::kBottom + static_cast<float>(inch));
  }
  plot.top = plot.tick_heights.back();
  for (const float probability : kTickProbabilities) {
    plot.probability_lines.push_back({probability, ProbabilityX(probability)});
  }

  const std::vector<float>& values = column.values();
  for (std::size_t rank = 1; rank <= values.size(); ++rank) {
    const float value = values[rank - 1];
    // Of 1, 2, 2, 3 the second value is skipped and the third stands for both, at (3 - 0.5) / 4 =
    // 0.625.
    if (rank < values.size() && value == values[rank]) continue;
    const float probability = (static_cast<float>(rank) - 0.5F) / static_cast<float>(values.size());
    plot.points.push_back(
        {ProbabilityX(std::clamp(probability, 0.00001F, 0.99999F)), inches_up(value) + ProbabilityPlot::kBottom});
  }
  return plot;
}

}  // namespace punkta::statistics
