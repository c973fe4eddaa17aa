#pragma once

#include "projection/coordinates.h"

namespace punkta::contouring {

// The two questions that a triangulation asks. The answers are exact for coordinates that are singles, or sums and
// small multiples of singles: no product of six of those leaves the range of a double.

/// 1 when a, b, c turn left, -1 when they turn right, 0 when they lie on one line.
int Turn(MapPoint a, MapPoint b, MapPoint c);

/// The lengths that count as 1 along each axis.
struct AxisUnits {
  double x, y;
};

/// Where `point` lies against the curve through a, b and c that is a circle when measured in `units`: 1 inside, 0 on
/// it, -1 outside. The signs are reversed when a, b, c turn right.
int InCircle(MapPoint a, MapPoint b, MapPoint c, MapPoint point, AxisUnits units);

}  // namespace punkta::contouring
