/*
 * Finds where a site goes on a map sheet, in map units. PlaceSite passes cartesian positions
 * through, while a geographic site must first lie within the sheet's box and then be projected.
 */
#include "maps/site_placing.h"

#include <string>

namespace punkta {
namespace {

void ReportFailure(Console& console, const ProjectionStatus& status, const std::string& consequence) {
  console.Notify(status.message);
  console.Notify(consequence);
}

}  // namespace

std::optional<PlacedSite> PlaceSite(Shell& shell, const MapSheet& sheet, const PointLocation& location,
                                    LocationKind kind) {
  const Projection* projection = sheet.projection();
  if (projection == nullptr) return PlacedSite{location.position.AsMapPoint(), location.alternate.AsMapPoint()};

  const GeoPoint point = GeoPositionOf(location, kind, shell.angles);
  // Tested before projecting, so a site off the map drops out silently and failure messages
  // concern sites within it.
  if (!sheet.Covers(point)) return std::nullopt;
  const Projected<MapPoint> position = projection->Project(point);
  if (!position.ok()) {
    ReportFailure(shell.console, position.status,
                  "SITE " + std::string(Trimmed(location.id)) + " CANNOT BE PROJECTED AND IS LEFT OUT");
    return std::nullopt;
  }
  // The alternate is not tested against the sheet, so it may lie off the map. Its failure costs
  // the site nothing but the alternate.
  if (location.has_alternate()) {
    const Projected<MapPoint> alternate = projection->Project(location.alternate.AsGeoPoint());
    if (alternate.ok()) return PlacedSite{position.point, alternate.point};
    ReportFailure(shell.console, alternate.status,
                  "THE ALTERNATE POSITION OF SITE " + std::string(Trimmed(location.id)) + " IS NOT USED");
  }
  // Reached without an alternate or after one failed; both end as 0, 0.
  return PlacedSite{position.point, {0, 0}};
}

}  // namespace punkta
