/*
 * Stores the plot as map records in inches, with a feature code for each sort of line and the
 * marker's own feature for the points. The positions come from the same geometry functions as the
 * drawing, so the two agree. Each side writes its ticks before its line, and the points and the
 * regression line follow the whole frame.
 */
#include "xyplot/scatter_export.h"

#include "charts/presentation.h"
#include "xyplot/scatter_geometry.h"

namespace punkta::xyplot {
namespace {

constexpr Feature kFrameSide{91}, kMinorTick{92}, kMajorTick{93}, kRegressionLine{94};

void WriteLine(MapBase& base, const Feature& feature, Line line) { base.WriteMapRecord(feature, {line.from, line.to}); }

Line TickLine(const FrameTick& tick, Direction inward) {
  // A major tick with its foot at (1, 3) on the left side points along (1, 0) and so ends at (1.1,
  // 3).
  const float inches = tick.kind == TickKind::kMajor ? 0.1F : 0.05F;
  return {tick.foot,
          tick.foot + InchPoint{static_cast<float>(inward.x) * inches, static_cast<float>(inward.y) * inches}};
}

/// On a linear Y axis the minor ticks of the left side, and the right side itself, are stored from their far ends.
void WriteSide(MapBase& base, const FrameSide& side) {
  const bool linear_left = side.is_linear_y() && side.edge == Edge::kLeft;
  const bool linear_right = side.is_linear_y() && side.edge == Edge::kRight;
  for (const FrameTick& tick : side.ticks) {
    const Line line = TickLine(tick, side.inward);
    // Major ticks run from the foot inward on all four sides; only minor ones are ever turned
    // round.
    if (tick.kind == TickKind::kMajor) {
      WriteLine(base, kMajorTick, line);
    } else {
      WriteLine(base, kMinorTick, linear_left ? line.Reversed() : line);
    }
  }
  WriteLine(base, kFrameSide, linear_right ? side.line.Reversed() : side.line);
}

}  // namespace

void ExportScatterToMapBase(Shell& shell, const ValueScratch& data, const ScatterSetup& setup,
                            const std::optional<Regression>& fit) {
  OfferMapBase(shell, setup.size(), [&](MapBase& base) {
    for (const FrameSide& side : FrameOf(setup)) WriteSide(base, side);
    const Feature point = setup.marker.AsFeature();
    ForEachPair(data, setup, [&](PlottedPair pair) { base.WriteMapRecord(point, {setup.PositionOf(pair)}); });
    // Without a fit the data base simply has no record with this code.
    if (fit) WriteLine(base, kRegressionLine, RegressionLine(setup, *fit));
  });
}

}  // namespace punkta::xyplot
