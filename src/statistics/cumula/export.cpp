/*
 * Writes the probability plot to a map base as line and point records, using the plot's own
 * coordinates in inches. `OfferMapBase` receives the record count of the plot and a function that
 * writes the grid first and then the points.
 */
#include "statistics/cumula/export.h"

#include "charts/presentation.h"

namespace punkta::statistics {

namespace {

// Each part of the grid has its own feature, so the ticks, the sides and the probability lines can
// be told apart in the map base.
constexpr Feature kValueTick{91}, kUprightSide{92}, kProbabilityLine{93}, kLevelSide{94};
constexpr float kTickLength = 0.1F;

void WriteGrid(MapBase& base, const ProbabilityPlot& plot) {
  constexpr float left = ProbabilityPlot::kLeft, right = ProbabilityPlot::kRight, bottom = ProbabilityPlot::kBottom;
  for (const float y : plot.tick_heights) base.WriteMapRecord(kValueTick, {{left, y}, {left + kTickLength, y}});
  // The length is subtracted here and added on the left, so that both rows of ticks point inwards.
  for (const float y : plot.tick_heights) base.WriteMapRecord(kValueTick, {{right, y}, {right - kTickLength, y}});
  for (const float x : {left, right}) base.WriteMapRecord(kUprightSide, {{x, bottom}, {x, plot.top}});
  for (const ProbabilityLine& line : plot.probability_lines) {
    base.WriteMapRecord(kProbabilityLine, {{line.x, bottom}, {line.x, plot.top}});
  }
  for (const float y : {bottom, plot.top}) base.WriteMapRecord(kLevelSide, {{left, y}, {right, y}});
}

}  // namespace

void ExportProbabilityToMapBase(Shell& shell, const ProbabilityPlot& plot, const Marker& marker) {
  OfferMapBase(shell, plot.size(), [&](MapBase& base) {
    WriteGrid(base, plot);
    // A data point is a record with a single position, under the feature that the marker supplies.
    for (const InchPoint point : plot.points) base.WriteMapRecord(marker.AsFeature(), {point});
  });
}

}  // namespace punkta::statistics
