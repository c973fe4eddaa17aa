#include "xyplot/scatter_plot.h"

#include "charts/presentation.h"
#include "platform/interrupt.h"
#include "xyplot/scatter_geometry.h"

namespace punkta::xyplot {
namespace {

/// Inches from the edge of the plot to the base line of a title.
constexpr float kTitleBase = 0.5F;

/// In whole plotter units, and so a little shorter than the 0.1 and 0.05 inch of the ticks in a data base.
PlotterUnits TickLength(TickKind kind) { return {kind == TickKind::kMajor ? 100 : 50}; }

void DrawSide(Device& device, const FrameSide& side) {
  // The ticks and the line of a linear Y side are drawn from their far ends.
  const auto draw = [&](PlotterPoint near, PlotterPoint far) {
    side.is_linear_y() ? device.PlotLine(far, near) : device.PlotLine(near, far);
  };
  for (const FrameTick& tick : side.ticks) {
    ThrowIfInterrupted();
    const PlotterPoint foot = device.ToUnits(tick.foot);
    const int length = TickLength(tick.kind).value;
    draw(foot, foot + PlotterPoint{side.inward.x * length, side.inward.y * length});
  }
  draw(device.ToUnits(side.line.from), device.ToUnits(side.line.to));
}

void DrawAxisFrame(Device& device, const ScatterSetup& setup) {
  device.SelectFramePen();
  device.SetLineType(0);
  for (const FrameSide& side : FrameOf(setup)) DrawSide(device, side);
}

void PlotScatterPoints(Device& device, const ValueScratch& data, const ScatterSetup& setup) {
  device.SelectPen(setup.marker.pen);
  device.SetLineType(0);
  ForEachPair(data, setup, [&](PlottedPair pair) {
    DrawSymbol(device, device.ToUnits(setup.PositionOf(pair)), setup.marker.symbol);
  });
}

/// On the plot that is the line alone: the numbers stand on the prompt line, see `ResultsLine`.
void ShowRegressionResults(Device& device, const ScatterSetup& setup, const std::optional<Regression>& fit) {
  device.SelectFramePen();
  device.SetLineType(0);
  if (!fit) return;
  const Line line = RegressionLine(setup, *fit);
  device.PlotLine(line.from, line.to);
}

void DrawTitles(Device& device, const StrokeFont& font, const ScatterSetup& setup) {
  PlotText(device, font, device.ToUnits({kOrigin, kTitleBase}), TitleOf(setup.x), kTitleStyle);
  PlotText(device, font, device.ToUnits({kTitleBase, kOrigin}), TitleOf(setup.y), kUprightTitleStyle);
}

}  // namespace

void DrawScatterPlot(Device& device, const StrokeFont& font, const ValueScratch& data, const ScatterSetup& setup,
                     const std::optional<Regression>& fit) {
  DrawAxisFrame(device, setup);
  PlotScatterPoints(device, data, setup);
  ShowRegressionResults(device, setup, fit);
  DrawTitles(device, font, setup);
  device.SelectPen(0);
}

}  // namespace punkta::xyplot
