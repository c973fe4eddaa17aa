/*
 * Turns a section's sites and the plan's rows into lines on paper, in inches. Each row first
 * becomes a profile with one point per site, and for a stacked section the profiles are then piled
 * into closed outlines. The order of the sites and of the rows is kept throughout, and the
 * stacking depends on both.
 */
#include "sections/section_geometry.h"

#include <cmath>
#include <utility>

#include "formats/number_form.h"

namespace punkta::sections {
namespace {

constexpr float kHeadroom = 0.07F;

std::vector<Tick> TicksOf(const VerticalScale& scale) {
  std::vector<Tick> ticks;
  for (const float value : scale.TickValues().value_or(std::vector<float>{})) {
    // Labels fall on multiples of the step counted from zero, not from the minimum. With a minimum
    // of 2 and a step of 5, the values 2, 7 and 12 come to 0.4, 1.4 and 2.4 steps, so none of them
    // is labelled.
    const float steps = value / scale.tick_step;
    ticks.push_back({scale.HeightOf(value), steps == std::floor(steps) ? GeneralForm(std::floor(value)) : ""});
  }
  return ticks;
}

/// One point for each site, at the height of its value in `column`.
std::vector<InchPoint> Profile(const Section& section, const VerticalScale& scale, const SiteScratch& sites,
                               int column) {
  std::vector<InchPoint> points;
  points.reserve(section.sites.size());
  for (const auto [position, record] : section.sites) {
    points.push_back({kMargin + position.value, scale.HeightOf(sites.Value(record, column))});
  }
  return points;
}

/// Turns profiles of thicknesses into outlines, each resting on the one before: along the top, and back along the base.
std::vector<Trace> Stacked(std::vector<Trace> layers) {
  // Without this, front() below would be called on an empty vector.
  if (layers.empty()) return layers;
  std::vector<InchPoint> base = layers.front().points;
  for (InchPoint& point : base) point.y = 0;
  // Take two sites and layers of heights 2, 3 and 1, 1. The first outline runs 2, 3, 0, 0, 2 and
  // leaves 2, 3 as the base; the second runs 3, 4, 3, 2, 3.
  for (Trace& layer : layers) {
    std::vector<InchPoint> top = layer.points;
    // Indexing the base by the top's points needs profiles of equal length, which holds because
    // each has one point per site.
    for (std::size_t i = 0; i < top.size(); ++i) top[i].y += base[i].y;
    layer.points = top;
    layer.points.insert(layer.points.end(), base.rbegin(), base.rend());
    layer.points.push_back(top.front());
    base = std::move(top);
  }
  return layers;
}

}  // namespace

SectionGeometry LayOutSection(const Section& section, const SectionPlan& plan, const SiteScratch& sites) {
  std::vector<Trace> traces;
  traces.reserve(plan.rows.size());
  for (const SectionRow& row : plan.rows) traces.push_back({row, Profile(section, plan.scale, sites, row.column)});
  if (plan.type == SectionType::kStacked) traces = Stacked(std::move(traces));

  const float top = plan.scale.HeightOf(plan.scale.maximum);
  return {.type = plan.type,
          .size = {section.length.value + 2 * kMargin, top + kHeadroom},
          .right = kMargin + section.length.value,
          .top = top,
          .ticks = TicksOf(plan.scale),
          .left_label = section.line.first.label,
          .right_label = section.line.second.label,
          .traces = std::move(traces)};
}

}  // namespace punkta::sections
