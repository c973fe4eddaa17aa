/*
 * Plots a finished histogram layout in three passes: axes, then bars, then titles. The layout
 * gives the positions in inches, so the same code serves the screen and paper. Each pass selects
 * its own pen and doesn't rely on the one that the pass before it left behind.
 */
#include "statistics/histova/drawing.h"

#include "charts/presentation.h"
#include "formats/number_form.h"
#include "graphics/numbered_tick.h"
#include "graphics/shading.h"

namespace punkta::statistics {

namespace {

constexpr Hatch kBarFill{.angle = {90}, .spacing = {0.01F}};

void DrawPercentAxis(Device& device, const StrokeFont& font, const Histogram& histogram, ScaleSide side) {
  const float x = side == ScaleSide::kLeft ? Histogram::kLeft : histogram.right();
  for (const PercentMark& mark : histogram.marks) DrawNumberedTick(device, font, {x, mark.y}, mark.label, side);
  device.PlotLine(InchPoint{x, Histogram::kTop}, {x, Histogram::kBase});
}

void DrawAxes(Device& device, const StrokeFont& font, const Histogram& histogram) {
  device.SelectFramePen();
  device.SetLineType(0);
  DrawPercentAxis(device, font, histogram, ScaleSide::kLeft);
  device.PlotLine(InchPoint{Histogram::kLeft, Histogram::kBase}, {histogram.right(), Histogram::kBase});
  DrawPercentAxis(device, font, histogram, ScaleSide::kRight);
  // There is one edge more than there are classes, so both ends of the base line get a tick as
  // well.
  for (const float x : histogram.class_edges) {
    device.PlotLine(InchPoint{x, Histogram::kBase}, {x, Histogram::kClassTickEnd});
  }
}

void DrawBars(Device& device, const Histogram& histogram, int bar_pen) {
  // The window is the whole sheet, not the frame of the axes. A bar of 100 percent ends at 5
  // inches and the sheet at 6, so no bar is cut off at its top.
  const Clipping clipping{.window = {{0, 0}, histogram.size}, .move_colour = MoveColour::kPen};
  device.SelectPen(bar_pen);
  device.SetLineType(0);
  for (const Bar& bar : histogram.bars) HatchPolygon(device, bar, kBarFill, clipping);
  // All bars are hatched before the first is outlined. The outlines thus lie over the hatching,
  // and paper needs one change of pen here instead of two for each bar.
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
