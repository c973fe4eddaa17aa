#pragma once

#include <optional>

#include "maps/map_sheet.h"
#include "shell/shell.h"

namespace punkta {

/// A site in map units.
struct PlacedSite {
  MapPoint position;
  MapPoint alternate;  ///< its alternate posting position; 0, 0 for none
};

/// Where a record lies on the map. A cartesian site is always placed. A geographic one is not when it lies outside the
/// map's latitudes and longitudes, nor, with a message, when it cannot be projected. An alternate position that cannot
/// be projected is dropped, with a message.
std::optional<PlacedSite> PlaceSite(Shell& shell, const MapSheet& sheet, const PointLocation& location,
                                    LocationKind kind);

}  // namespace punkta
