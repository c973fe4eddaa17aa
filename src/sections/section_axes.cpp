/*
 * Draws the frame around a section from a geometry already laid out in inches, finishing the left
 * side and the base line before the right side. One helper draws both scales from the same ticks,
 * and the side settles only the x and where the numbers go. The pen and line type must be set
 * beforehand.
 */
#include "sections/section_axes.h"

#include "graphics/numbered_tick.h"

namespace punkta::sections {
namespace {

/// From the edge of the plot to an end label.
constexpr PlotterUnits kLabelInset{100};

constexpr TextStyle kEndLabelStyle{.width = kScaleNumberStyle.width, .height = kScaleNumberStyle.height, .angle = {90}};

void DrawScale(Device& device, const StrokeFont& font, const SectionGeometry& section, ScaleSide side) {
  const float x = side == ScaleSide::kLeft ? kMargin : section.right;
  for (const Tick& tick : section.ticks) DrawNumberedTick(device, font, {x, tick.y}, tick.label, side);
  // The scale line stops at the last tick, which need not be at the section's top. Without ticks
  // it runs the full height.
  const float top = section.ticks.empty() ? section.top : section.ticks.back().y;
  device.PlotLine(InchPoint{x, top}, InchPoint{x, 0});
}

}  // namespace

void DrawSectionAxes(Device& device, const StrokeFont& font, const SectionGeometry& section) {
  DrawScale(device, font, section, ScaleSide::kLeft);
  PlotText(device, font, device.ToUnits({0, 0}) + PlotterPoint{kLabelInset.value, 0}, section.left_label,
           kEndLabelStyle);
  device.PlotLine(InchPoint{kMargin, 0}, InchPoint{section.right, 0});
  DrawScale(device, font, section, ScaleSide::kRight);
  // The sum is the full width of the plot, so the inset is negative here to bring the label
  // inwards.
  PlotText(device, font, device.ToUnits({section.right + kMargin, 0}) + PlotterPoint{-kLabelInset.value, 0},
           section.right_label, kEndLabelStyle);
}

}  // namespace punkta::sections
