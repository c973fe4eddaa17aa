#pragma once

#include <optional>

#include "contouring/sample.h"
#include "projection/point_in_polygon.h"

namespace punkta::contouring {

/// The polygon that contours and grid are confined to, when one is in use.
using Trim = std::optional<MapPolygon>;

/// The border belongs to the polygon.
inline bool Holds(const MapPolygon& polygon, Location at) {
  return PointInPolygon(polygon, OnMap(at)) != PolygonPlace::kOutside;
}

inline bool Admits(const Trim& trim, Location at) { return !trim || Holds(*trim, at); }

}  // namespace punkta::contouring
