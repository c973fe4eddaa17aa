#include "sections/section_axes.h"

namespace punkta::sections {
namespace {

// In plotter units.
constexpr int kTickLength = 100;
constexpr int kGap = 100;  // between a tick and its number, and between an end label and the edge of the plot
constexpr float kRoomForACharacter = 0.07F * kPlotterUnitsPerInch;
constexpr TextStyle kNumberStyle{.width = {51}, .height = {71}};
constexpr TextStyle kEndLabelStyle{.width = kNumberStyle.width, .height = kNumberStyle.height, .angle = {90}};

enum class Side { kLeft, kRight };

PlotterPoint RightOf(PlotterPoint point, int units) { return point + PlotterPoint{units, 0}; }

void DrawTick(Device& device, const StrokeFont& font, PlotterPoint on_axis, const std::string& label, Side side) {
  const PlotterPoint start = side == Side::kLeft ? RightOf(on_axis, -kTickLength) : on_axis;
  const PlotterPoint end = RightOf(start, kTickLength);
  device.PlotLine(start, end);
  if (label.empty()) return;
  const int room = RoundToEven(static_cast<float>(label.size()) * kRoomForACharacter + kGap);
  PlotText(device, font, side == Side::kLeft ? RightOf(start, -room) : RightOf(end, kGap), label, kNumberStyle);
}

void DrawScale(Device& device, const StrokeFont& font, const SectionGeometry& section, Side side) {
  const float x = side == Side::kLeft ? kMargin : section.right;
  for (const Tick& tick : section.ticks) DrawTick(device, font, device.ToUnits({x, tick.y}), tick.label, side);
  const float top = section.ticks.empty() ? section.top : section.ticks.back().y;
  device.PlotLine(InchPoint{x, top}, InchPoint{x, 0});
}

}  // namespace

void DrawSectionAxes(Device& device, const StrokeFont& font, const SectionGeometry& section) {
  DrawScale(device, font, section, Side::kLeft);
  PlotText(device, font, RightOf(device.ToUnits({0, 0}), kGap), section.left_label, kEndLabelStyle);
  device.PlotLine(InchPoint{kMargin, 0}, InchPoint{section.right, 0});
  DrawScale(device, font, section, Side::kRight);
  PlotText(device, font, RightOf(device.ToUnits({section.right + kMargin, 0}), -kGap), section.right_label,
           kEndLabelStyle);
}

}  // namespace punkta::sections
