/*
 * Writes the axes, ticks, label points and bar outlines of a histogram layout as map records,
 * keeping the layout's inches as coordinates.
 */
#include "statistics/histova/export.h"

#include "charts/presentation.h"

namespace punkta::statistics {

namespace {

constexpr Feature kAxes{91}, kPercentTick{92}, kClassTick{93}, kBarOutline{400};
constexpr float kTickLength = 0.1F;

// The percentage becomes the second part of the feature, so the point itself tells which label
// belongs there: 40 percent gives {192, 40}.
Feature LabelOf(const PercentMark& mark) { return {192, mark.percent}; }

void WriteAxes(MapBase& base, const Histogram& histogram) {
  const float left = Histogram::kLeft, right = histogram.right(), bottom = Histogram::kBase, top = Histogram::kTop;
  const std::vector<PercentMark>& marks = histogram.marks;
  // One open line down the left axis, along the base and up the right axis; the top stays open.
  base.WriteMapRecord(kAxes, {{left, top}, {left, bottom}, {right, bottom}, {right, top}});
  for (const PercentMark& mark : marks) {
    base.WriteMapRecord(kPercentTick, {{left - kTickLength, mark.y}, {left, mark.y}});
  }
  for (const PercentMark& mark : marks) {
    base.WriteMapRecord(kPercentTick, {{right, mark.y}, {right + kTickLength, mark.y}});
  }
  for (const PercentMark& mark : marks) {
    // The point marks the left end of the label, which lies beyond the 0.1 inch of the tick.
    base.WriteMapRecord(LabelOf(mark), {{left - (mark.label_length + kTickLength), mark.y}});
  }
  for (const PercentMark& mark : marks) base.WriteMapRecord(LabelOf(mark), {{right, mark.y}});
  for (const float x : histogram.class_edges) {
    base.WriteMapRecord(kClassTick, {{x, bottom}, {x, Histogram::kClassTickEnd}});
  }
}

}  // namespace

void ExportHistogramToMapBase(Shell& shell, const Histogram& histogram) {
  OfferMapBase(shell, histogram.size, [&](MapBase& base) {
    WriteAxes(base, histogram);
    for (const Bar& bar : histogram.bars) base.WriteMapRecord(kBarOutline, bar);
  });
}

}  // namespace punkta::statistics
