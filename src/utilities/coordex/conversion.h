#pragma once

#include <optional>
#include <stdexcept>

#include "projection/projection.h"
#include "shell/point_data.h"

namespace punkta::utilities {

/// Says why a location cannot be converted.
class Unconvertible : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Hemisphere { kNorth, kSouth };

/// A projection as point-data files use it: in metres, and for UTM with the false easting, and the false northing in
/// the southern hemisphere. A point that the projection fails on is `Unconvertible`.
class MetreGrid {
 public:
  explicit MetreGrid(Projection projection);

  bool is_utm() const;

  /// x and y in metres, as a cartesian file holds them. `hemisphere` decides the false northing.
  CoordinatePair ToMetres(GeoPoint point, Hemisphere hemisphere) const;

  /// Latitude and longitude in decimal degrees, as a geographic file holds them.
  CoordinatePair ToDegrees(MapPoint metres, Hemisphere hemisphere) const;

 private:
  MapPoint FalseOrigin(Hemisphere hemisphere) const;

  Projection projection_;
};

struct Conversion {
  LocationKind from, to;
  std::optional<MetreGrid> grid{};             ///< needed when either kind is cartesian
  Hemisphere hemisphere = Hemisphere::kNorth;  ///< of cartesian input, which does not tell by itself
};

/// The same site with its position and any alternate position in the new form. Throws `Unconvertible`.
PointLocation Convert(const Conversion& conversion, PointLocation location);

}  // namespace punkta::utilities
