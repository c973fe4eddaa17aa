#pragma once

#include <array>
#include <vector>

#include "xyplot/regression.h"
#include "xyplot/scatter_setup.h"

// The lines of a scatter plot in inches, for the drawing and the export alike.

namespace punkta::xyplot {

struct Line {
  InchPoint from, to;

  Line Reversed() const { return {to, from}; }
};

enum class Edge { kLeft, kRight, kBottom, kTop };

/// A step of one along x or y.
struct Direction {
  int x, y;
};

struct FrameTick {
  TickKind kind;
  InchPoint foot;  ///< on its side of the frame
};

struct FrameSide {
  Edge edge;
  AxisKind kind;
  Line line;         ///< from the start of the axis to its end
  Direction inward;  ///< the way its ticks point
  std::vector<FrameTick> ticks;

  bool is_linear_y() const { return kind == AxisKind::kLinear && (edge == Edge::kLeft || edge == Edge::kRight); }
};

/// Left, right, bottom, top.
std::array<FrameSide, 4> FrameOf(const ScatterSetup& setup);

/// From the left side of the frame to the largest x. It is not clipped.
Line RegressionLine(const ScatterSetup& setup, const Regression& fit);

}  // namespace punkta::xyplot
