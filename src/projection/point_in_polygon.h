#pragma once

#include <vector>

#include "graphics/units.h"
#include "projection/coordinates.h"

namespace punkta {

/// A boundary of at least one vertex, which runs from the last back to the first. The first may be repeated at the end.
class MapPolygon {
 public:
  explicit MapPolygon(std::vector<MapPoint> vertices);

  const std::vector<MapPoint>& vertices() const { return vertices_; }
  const Box<MapPoint>& box() const { return box_; }

 private:
  std::vector<MapPoint> vertices_;
  Box<MapPoint> box_;
};

enum class PolygonPlace { kOutside = -1, kOnEdge = 0, kInside = 1, kOnVertex = 2 };

/// A point is inside when the boundary winds around it an odd number of times. It is on an edge when it lies in the
/// polygon's box and sees the edge's ends within 2e-5 radians of opposite directions, and on a vertex only when equal.
PolygonPlace PointInPolygon(const MapPolygon& polygon, MapPoint point);

}  // namespace punkta
