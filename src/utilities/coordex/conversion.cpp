/*
 * Converts a point location between degrees-minutes-seconds, decimal degrees and projected metres.
 * Each conversion goes through decimal degrees: `InDecimalDegrees` brings the input there, and
 * `Convert` checks the latitude and goes on to the form wanted. `MetreGrid` adds or removes the
 * false origin and the factor between kilometres and metres. Failures surface as `Unconvertible`.
 */
#include "utilities/coordex/conversion.h"

#include <cmath>
#include <string>
#include <utility>

#include "projection/projection_code.h"
#include "projection/projection_status.h"

namespace punkta::utilities {
namespace {

constexpr double kMetresPerKilometre = 1000;
constexpr double kFalseEasting = 500'000;
constexpr double kFalseNorthing = 10'000'000;

// Turns a failed projection status into an exception, so that callers need no check of their own
// before using the point.
template <class Point>
Point PointOf(const Projected<Point>& result) {
  if (!result.ok()) throw Unconvertible(std::string(result.status.message));
  return result.point;
}

double DecimalDegrees(const DmsGroup& group) {
  if (const std::optional<double> degrees = DmsToDegrees(group)) return *degrees;
  throw Unconvertible("INVALID HEMISPHERE LETTER");
}

/// The same location with its positions in decimal degrees, whatever kind it was read as.
PointLocation InDecimalDegrees(const Conversion& conversion, PointLocation location) {
  if (conversion.from == LocationKind::kDms) {
    location.position = {DecimalDegrees(location.dms.latitude), DecimalDegrees(location.dms.longitude)};
  } else if (conversion.from == LocationKind::kCartesian) {
    // The hemisphere must come from the conversion here, since the latitude is not known until the
    // false northing is off.
    location.position = conversion.grid->ToDegrees(location.position.AsMapPoint(), conversion.hemisphere);
    if (location.has_alternate()) {
      location.alternate = conversion.grid->ToDegrees(location.alternate.AsMapPoint(), conversion.hemisphere);
    }
  }
  return location;
}

}  // namespace

MetreGrid::MetreGrid(Projection projection) : projection_(std::move(projection)) {}

bool MetreGrid::is_utm() const {
  return ProjectionCode{projection_.parameters().code} == ProjectionCode::kUniversalTransverseMercator;
}

// For UTM in the south, a projected point of 50 km, -1000 km becomes 550,000 m, 9,000,000 m.
CoordinatePair MetreGrid::ToMetres(GeoPoint point, Hemisphere hemisphere) const {
  const MapPoint kilometres = PointOf(projection_.Project(point)), origin = FalseOrigin(hemisphere);
  return {kilometres.x * kMetresPerKilometre + origin.x, kilometres.y * kMetresPerKilometre + origin.y};
}

// Undoes `ToMetres`, so the false origin has to come off before the division into kilometres. It
// gives back the same point only with the same hemisphere.
CoordinatePair MetreGrid::ToDegrees(MapPoint metres, Hemisphere hemisphere) const {
  const MapPoint origin = FalseOrigin(hemisphere);
  const MapPoint kilometres{(metres.x - origin.x) / kMetresPerKilometre, (metres.y - origin.y) / kMetresPerKilometre};
  const GeoPoint point = PointOf(projection_.Project(kilometres));
  return {point.latitude, point.longitude};
}

MapPoint MetreGrid::FalseOrigin(Hemisphere hemisphere) const {
  if (!is_utm()) return {0, 0};
  return {kFalseEasting, hemisphere == Hemisphere::kSouth ? kFalseNorthing : 0};
}

// `conversion.grid` must be set when either kind is cartesian, as it is dereferenced without a
// check.
PointLocation Convert(const Conversion& conversion, PointLocation location) {
  location = InDecimalDegrees(conversion, std::move(location));
  const GeoPoint site = location.position.AsGeoPoint();
  // Tested in degrees, so it covers all kinds of input; exactly 90 passes.
  if (std::abs(site.latitude) > 90) throw Unconvertible(std::string(status::kBeyondPole.message));

  // Decimal degrees match neither branch: the position is already in that form.
  if (conversion.to == LocationKind::kDms) {
    location.dms = DegreesToDms(site);
  } else if (conversion.to == LocationKind::kCartesian) {
    // The alternate position shares the site's false northing, so that it stays beside it across the equator.
    const Hemisphere hemisphere = site.latitude < 0 ? Hemisphere::kSouth : Hemisphere::kNorth;
    location.position = conversion.grid->ToMetres(site, hemisphere);
    if (location.has_alternate()) {
      location.alternate = conversion.grid->ToMetres(location.alternate.AsGeoPoint(), hemisphere);
    }
  }
  return location;
}

}  // namespace punkta::utilities
