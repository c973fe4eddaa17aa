/*
 * Works out where the axes, marks, class edges and bars of a histogram lie, so that drawing and
 * export need only read them.
 */
#include "statistics/histova/histogram.h"

#include "formats/number_form.h"
#include "graphics/numbered_tick.h"

namespace punkta::statistics {

namespace {

constexpr float kClassWidth = 0.2F;
constexpr float kPercentPerInch = 25;

float PercentY(float percent) { return Histogram::kBase + percent / kPercentPerInch; }

PercentMark MarkAt(float percent) {
  const std::string label = GeneralForm(percent);
  return {percent, PercentY(percent), label, static_cast<float>(label.size()) * kRoomForADigit.value};
}

Bar BarBetween(float left, float right, float top) {
  const float base = Histogram::kBase;
  // The first corner is repeated to close the outline.
  return {{{left, base}, {left, top}, {right, top}, {right, base}, {left, base}}};
}

}  // namespace

Histogram LayOutHistogram(const FrequencyTable& table) {
  const float width = kClassWidth * static_cast<float>(table.classes.size());
  // Ten classes are 2 inches wide: the sheet is 4 by 6 inches and the title starts at 1.5.
  Histogram histogram{table.column, table.limits, {width + 2, Histogram::kTop + 1}, {0.5F + width / 2, 5.1F}};
  for (int percent = 0; percent <= 100; percent += 10) histogram.marks.push_back(MarkAt(static_cast<float>(percent)));

  std::vector<float>& edges = histogram.class_edges;
  edges.push_back(Histogram::kLeft);
  for (const FrequencyClass& counted : table.classes) {
    // The edges so far give the number of this class, and multiplying by it keeps rounding errors
    // from adding up. An empty class gets no bar but still its edge.
    const float right = Histogram::kLeft + kClassWidth * static_cast<float>(edges.size());
    if (counted.percent > 0) histogram.bars.push_back(BarBetween(edges.back(), right, PercentY(counted.percent)));
    edges.push_back(right);
  }
  return histogram;
}

}  // namespace punkta::statistics
