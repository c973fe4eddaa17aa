/*
 * Lays out the frame and the regression line in inches from the edge of the plot. Opposite sides
 * are built from the same axis, so their ticks match and only their place and inward direction
 * differ.
 */
#include "xyplot/scatter_geometry.h"

namespace punkta::xyplot {
namespace {

FrameSide SideOf(const AxisSetting& axis, Edge edge, Line line, Direction inward) {
  FrameSide side{edge, axis.kind, line, inward};
  // Ticks that point along x belong to an upright side, where the position counts upward: 3 on the
  // left side gives (1, 3).
  const bool upright = inward.x != 0;
  for (const auto [kind, position] : TicksOf(axis)) {
    side.ticks.push_back({kind, upright ? InchPoint{line.from.x, position} : InchPoint{position, line.from.y}});
  }
  return side;
}

}  // namespace

std::array<FrameSide, 4> FrameOf(const ScatterSetup& setup) {
  const InchPoint lower_left{kOrigin, kOrigin};
  const InchPoint lower_right{setup.x.end(), kOrigin};
  const InchPoint upper_left{kOrigin, setup.y.end()};
  const InchPoint upper_right{setup.x.end(), setup.y.end()};
  return {SideOf(setup.y, Edge::kLeft, {lower_left, upper_left}, {1, 0}),
          SideOf(setup.y, Edge::kRight, {lower_right, upper_right}, {-1, 0}),
          SideOf(setup.x, Edge::kBottom, {lower_left, lower_right}, {0, 1}),
          SideOf(setup.x, Edge::kTop, {upper_left, upper_right}, {0, -1})};
}

Line RegressionLine(const ScatterSetup& setup, const Regression& fit) {
  // On a logarithmic axis both ends are already logarithms, as the fit expects.
  return {setup.PositionOf(fit.At(setup.x.start)), setup.PositionOf(fit.At(setup.x.largest))};
}

}  // namespace punkta::xyplot
