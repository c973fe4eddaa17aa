/*
 * Draws a finished `ProbabilityPlot` on a device, without computing any of its layout. Grid and
 * lettering share the frame pen, and the points follow with the marker's pen. Positions come from
 * the plot in inches and are converted to plotter units where ticks, text or symbols need them.
 */
#include "statistics/cumula/drawing.h"

#include <string>

#include "charts/presentation.h"
#include "formats/number_form.h"

namespace punkta::statistics {

namespace {

constexpr float kBottom = ProbabilityPlot::kBottom;
constexpr PlotterUnits kTickLength{100};

/// The room, in inches, that a label of the probability axis allows for each of its letters.
constexpr float kLetterRoom = 0.1F;

// `tick` is an offset from the axis in plotter units, and its sign gives the direction. The left
// axis gets a positive x and the right one a negative x, so both rows of ticks point into the
// frame.
void DrawValueAxis(Device& device, const ProbabilityPlot& plot, float x, PlotterPoint tick) {
  for (const float y : plot.tick_heights) {
    const PlotterPoint on_axis = device.ToUnits({x, y});
    device.PlotLine(on_axis, on_axis + tick);
  }
  device.PlotLine(InchPoint{x, plot.top}, {x, kBottom});
}

void DrawGrid(Device& device, const ProbabilityPlot& plot) {
  DrawValueAxis(device, plot, ProbabilityPlot::kLeft, {kTickLength.value, 0});
  DrawValueAxis(device, plot, ProbabilityPlot::kRight, {-kTickLength.value, 0});
  for (const ProbabilityLine& line : plot.probability_lines) {
    device.PlotLine(InchPoint{line.x, kBottom}, {line.x, plot.top});
  }
  for (const float y : {kBottom, plot.top}) {
    device.PlotLine(InchPoint{ProbabilityPlot::kRight, y}, {ProbabilityPlot::kLeft, y});
  }
}

void DrawLettering(Device& device, const StrokeFont& font, const ProbabilityPlot& plot) {
  const auto write = [&](InchPoint start, const std::string& text) {
    PlotText(device, font, device.ToUnits(start), text, kUprightTitleStyle);
  };
  for (const ProbabilityLine& line : plot.probability_lines) {
    // Each label, written upwards, ends a letter's room below the frame.
    const std::string label = PlainForm(line.probability);
    // Text grows upwards from its start, so a longer label has to start lower. One of four letters
    // starts 5 * 0.1 = 0.5 inches below the frame, takes up 0.4, and leaves 0.1 free.
    write({line.x, kBottom - static_cast<float>(label.size() + 1) * kLetterRoom}, label);
  }
  // The two title lines also read upwards, so they lie side by side, a quarter of an inch apart in
  // x.
  write({0.25F, 2}, "COLUMN " + PlainForm(plot.column));
  write({0.5F, 2}, "LB=" + GeneralForm(plot.axis.lower_bound) + " SCALE=" + GeneralForm(plot.axis.scale));
}

}  // namespace

void DrawProbabilityPlot(Device& device, const StrokeFont& font, const ProbabilityPlot& plot, const Marker& marker) {
  device.SelectFramePen();
  device.SetLineType(0);
  DrawGrid(device, plot);
  DrawLettering(device, font, plot);
  // The pen changes only after grid and lettering are done, as both rely on the frame pen selected
  // above.
  device.SelectPen(marker.pen);
  for (const InchPoint point : plot.points) DrawSymbol(device, device.ToUnits(point), marker.symbol);
  device.SelectPen(0);
}

}  // namespace punkta::statistics
