#pragma once

#include <array>
#include <optional>

#include "graphics/units.h"
#include "projection/projection.h"
#include "shell/point_data.h"

namespace punkta {

/// The projections as SECTRIX and VALPLOT know them.
inline constexpr ProjectionOptions kMapProjections{.highest_code = 8, .uniform_threshold = true};

/// Upper left, lower left, lower right, upper right: x and y, or latitude and longitude.
using MapCorners = std::array<CoordinatePair, 4>;

/// The ground that a map covers.
struct MapArea {
  MapCorners corners;
  std::optional<Projection> projection;  ///< of a geographic map; none for a cartesian one
};

/// An area in map units.
struct MapLimits {
  std::array<MapPoint, 4> corners;
  Box<MapPoint> box;  ///< around the corners, and around the curved parallels between them
};

/// Fails with the status of the first point that cannot be projected.
Projected<MapLimits> SetMapLimits(const MapArea& area);

/// As a plot control file gives it: inches for each map unit, or the denominator of a geographic map's scale.
struct MapScale {
  float x, y;
};

/// An area laid out on paper, with inch (0, 0) at the lower left of its limits.
class MapSheet {
 public:
  MapSheet(MapArea area, const MapLimits& limits, MapScale scale);

  /// Null for a cartesian map.
  const Projection* projection() const { return area_.projection ? &*area_.projection : nullptr; }

  const MapLimits& limits() const { return limits_; }

  /// The whole map on paper.
  Box<InchPoint> window() const { return {{0, 0}, MapToInches(limits_.box.high)}; }

  InchPoint MapToInches(MapPoint point) const {
    return {static_cast<float>((point.x - limits_.box.low.x) * unit_factor_ / divisor_.x),
            static_cast<float>((point.y - limits_.box.low.y) * unit_factor_ / divisor_.y)};
  }

  MapPoint InchesToMap(InchPoint point) const;

  /// A distance in map units, at the X scale.
  Inches LengthInInches(double length) const { return {static_cast<float>(length * unit_factor_ / divisor_.x)}; }

  /// The south-west and north-east of a geographic map's corners.
  Box<GeoPoint> geographic_box() const;

  /// Whether a point lies in that box or on its edge, in single precision.
  bool Covers(GeoPoint point) const;

 private:
  MapArea area_;
  MapLimits limits_;
  double unit_factor_;  // inches for each map unit at full size
  MapScale divisor_;
};

}  // namespace punkta
