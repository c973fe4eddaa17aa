#pragma once

#include <string>

#include "projection/coordinates.h"

namespace punkta::sections {

enum class AngleKind { kLatitude, kLongitude };

/// Thirteen characters, as in "105 52 30.25W". The seconds are cut to five characters, not rounded.
std::string FormatLatLon(AngleKind kind, double degrees);

/// What is written beside the scale at one end of a section.
std::string EndLabel(GeoPoint point);
std::string EndLabel(MapPoint point);

}  // namespace punkta::sections
