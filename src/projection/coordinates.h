#pragma once

namespace punkta {

/// Signed decimal degrees, north and east positive.
struct GeoPoint {
  double latitude, longitude;
  friend bool operator==(GeoPoint, GeoPoint) = default;
};

/// Map units: the data's own x and y, or kilometres east and north of a projection's origin.
struct MapPoint {
  double x, y;
  friend bool operator==(MapPoint, MapPoint) = default;
};

}  // namespace punkta
