/*
 * Works out the extent of a map in map units and converts between those units and inches on paper.
 * SetMapLimits comes first, and a MapSheet is then built from the same area and the resulting
 * limits. The sheet reduces both kinds of map to one factor and one divisor, so its conversions
 * need no case distinction. The geographic box and Covers work on the unprojected corners instead.
 */
#include "maps/map_sheet.h"

#include <algorithm>
#include <utility>

namespace punkta {
namespace {

// This is 39370.1 as single precision holds it; another value would shift plotted positions
// slightly.
constexpr double kInchesPerKilometre = 39370.1015625;

Projected<MapLimits> ProjectedLimits(const MapCorners& corners, const Projection& projection) {
  MapLimits limits{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Projected<MapPoint> corner = projection.Project(corners[i].AsGeoPoint());
    if (!corner.ok()) return {.status = corner.status};
    limits.corners[i] = corner.point;
  }
  limits.box = BoxAround(limits.corners);

  // A curved parallel reaches its extreme y on the reference longitude, if that passes through the map.
  const auto [south, north] = std::ranges::minmax(corners, {}, &CoordinatePair::first);
  // Which edge bulges out of the box depends on the way the parallels curve, so both are tried.
  // The x test means that including the point can change only the box's y range.
  for (const double latitude : {south.first, north.first}) {
    const Projected<MapPoint> extreme =
        projection.Project(GeoPoint{latitude, projection.parameters().reference_longitude});
    if (!extreme.ok()) return {.status = extreme.status};
    if (extreme.point.x >= limits.box.low.x && extreme.point.x <= limits.box.high.x) limits.box.Include(extreme.point);
  }
  return {limits};
}

}  // namespace

Projected<MapLimits> SetMapLimits(const MapArea& area) {
  if (area.projection) return ProjectedLimits(area.corners, *area.projection);
  MapLimits limits{};
  std::ranges::transform(area.corners, limits.corners.begin(), &CoordinatePair::AsMapPoint);
  limits.box = BoxAround(limits.corners);
  return {limits};
}

// The later initializers read `area_`, not the moved-from parameter, so `area_` must stay declared
// first. A geographic scale of 24000 puts 1 kilometre at 39370.1 / 24000 = 1.64 inches. A
// cartesian scale of 0.5 inches a unit is inverted to 2, so 10 units become 5 inches.
MapSheet::MapSheet(MapArea area, const MapLimits& limits, MapScale scale)
    : area_(std::move(area)),
      limits_(limits),
      unit_factor_(area_.projection ? kInchesPerKilometre : 1),
      divisor_(area_.projection ? scale : MapScale{1 / scale.x, 1 / scale.y}) {}

MapPoint MapSheet::InchesToMap(InchPoint point) const {
  return {static_cast<double>(point.x) * divisor_.x / unit_factor_ + limits_.box.low.x,
          static_cast<double>(point.y) * divisor_.y / unit_factor_ + limits_.box.low.y};
}

// Typed corners need not form a rectangle, so the outermost value of each side counts: upper
// latitudes of 41 and 40.9 give 41.
Box<GeoPoint> MapSheet::geographic_box() const {
  const auto& [upper_left, lower_left, lower_right, upper_right] = area_.corners;
  return {{MinOf(lower_left.first, lower_right.first), MinOf(upper_left.second, lower_left.second)},
          {MaxOf(upper_left.first, upper_right.first), MaxOf(lower_right.second, upper_right.second)}};
}

bool MapSheet::Covers(GeoPoint point) const {
  struct LonLat {
    float x, y;
  };
  // Point and box are narrowed alike, so a point on the edge is not lost to a difference in the
  // last digits of a double.
  const auto single = [](GeoPoint p) {
    return LonLat{static_cast<float>(p.longitude), static_cast<float>(p.latitude)};
  };
  const Box<GeoPoint> box = geographic_box();
  return ClipOutcode(single(point), Box<LonLat>{single(box.low), single(box.high)}) == 0;
}

}  // namespace punkta
