#include "statistics/histova/drawing.h"

#include "charts/presentation.h"
#include "formats/number_form.h"
#include "graphics/shading.h"

namespace punkta::statistics {

namespace {

constexpr TextStyle kLabelStyle{.width = {51}, .height = {71}};
constexpr Hatch kBarFill{.angle = {90}, .spacing = {0.01F}};
constexpr std::int32_t kTickLength = 100;
constexpr std::int32_t kLabelGap = 100;

enum class Side { kLeft, kRight };

/// Ticks and labels lie on the outside.
void DrawPercentAxis(Device& device, const StrokeFont& font, const Histogram& histogram, Side side) {
  const bool left = side == Side::kLeft;
  const float x = left ? Histogram::kLeft : histogram.right();
  for (const PercentMark& mark : histogram.marks) {
    const PlotterPoint tick_start = device.ToUnits({x, mark.y}) + PlotterPoint{left ? -kTickLength : 0, 0};
    device.PlotLine(tick_start, tick_start + PlotterPoint{kTickLength, 0});
    const std::int32_t to_label =
        left ? -RoundToEven(mark.label_length * kPlotterUnitsPerInch + kLabelGap) : kTickLength + kLabelGap;
    PlotText(device, font, tick_start + PlotterPoint{to_label, 0}, mark.label, kLabelStyle);
  }
  device.PlotLine(InchPoint{x, Histogram::kTop}, {x, Histogram::kBase});
}

void DrawAxes(Device& device, const StrokeFont& font, const Histogram& histogram) {
  device.SelectFramePen();
  device.SetLineType(0);
  DrawPercentAxis(device, font, histogram, Side::kLeft);
  device.PlotLine(InchPoint{Histogram::kLeft, Histogram::kBase}, {histogram.right(), Histogram::kBase});
  DrawPercentAxis(device, font, histogram, Side::kRight);
  for (const float x : histogram.class_edges) {
    device.PlotLine(InchPoint{x, Histogram::kBase}, {x, Histogram::kClassTickEnd});
  }
}

void DrawBars(Device& device, const Histogram& histogram, int bar_pen) {
  const Clipping clipping{.window = {{0, 0}, histogram.size}, .move_colour = MoveColour::kPen};
  device.SelectPen(bar_pen);
  device.SetLineType(0);
  for (const Bar& bar : histogram.bars) HatchPolygon(device, bar, kBarFill, clipping);
  if (!device.is_screen()) device.SelectFramePen();
  for (const Bar& bar : histogram.bars) PlotPolyline(device, bar, clipping);
}

void DrawTitles(Device& device, const StrokeFont& font, const Histogram& histogram) {
  const auto [lower_limit, interval] = histogram.limits;
  device.SelectFramePen();
  PlotText(device, font, device.ToUnits(histogram.title_start), "COLUMN " + PlainForm(histogram.column), kTitleStyle);
  PlotText(device, font, device.ToUnits({Histogram::kLeft, 0.6F}),
           "LB=" + GeneralForm(lower_limit) + " CI=" + GeneralForm(interval), kTitleStyle);
}

}  // namespace

void DrawHistogram(Device& device, const StrokeFont& font, const Histogram& histogram, int bar_pen) {
  DrawAxes(device, font, histogram);
  DrawBars(device, histogram, bar_pen);
  DrawTitles(device, font, histogram);
  device.SelectPen(0);
}

}  // namespace punkta::statistics
