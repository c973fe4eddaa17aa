#pragma once

#include <cmath>
#include <optional>

#include "projection/coordinates.h"

namespace punkta::sections {

/// The straight distance between two points, in map units.
inline double Distance(MapPoint a, MapPoint b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

/// The ground from which a section takes its sites: what lies within `reach` of its line, and no further from either
/// end than the other end does. Everything is in map units.
class Corridor {
 public:
  Corridor(MapPoint first, MapPoint second, float reach);

  double length() const { return length_; }

  /// How far along the line from its first end a point lies. Nothing outside the corridor, which is empty when the
  /// ends coincide.
  std::optional<double> PositionOf(MapPoint point) const;

 private:
  MapPoint first_, second_;
  float reach_;
  double length_;
};

}  // namespace punkta::sections
