#include "maps/site_placing.h"

#include <string>

namespace punkta {

std::optional<PlacedSite> PlaceSite(Shell& shell, const MapSheet& sheet, const PointLocation& location,
                                    LocationKind kind) {
  const Projection* projection = sheet.projection();
  if (projection == nullptr) return PlacedSite{location.position.AsMapPoint(), location.alternate.AsMapPoint()};

  const GeoPoint point = GeoPositionOf(location, kind, shell.angles);
  if (!sheet.Covers(point)) return std::nullopt;
  const Projected<MapPoint> position = projection->Project(point);
  if (!position.ok()) {
    ReportUnprojectableSite(shell.console, location.id, position.status);
    return std::nullopt;
  }
  if (location.has_alternate()) {
    const Projected<MapPoint> alternate = projection->Project(location.alternate.AsGeoPoint());
    if (alternate.ok()) return PlacedSite{position.point, alternate.point};
    shell.console.WriteLine(alternate.status.message);
    shell.console.WriteLine("THE ALTERNATE POSITION OF SITE " + std::string(Trimmed(location.id)) + " IS NOT USED");
  }
  return PlacedSite{position.point, {0, 0}};
}

void ReportUnprojectableSite(Console& console, std::string_view id, const ProjectionStatus& status) {
  console.WriteLine(status.message);
  console.WriteLine("SITE " + std::string(Trimmed(id)) + " CANNOT BE PROJECTED AND IS LEFT OUT");
}

}  // namespace punkta
