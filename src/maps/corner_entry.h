#pragma once

#include <optional>
#include <string_view>

#include "maps/map_sheet.h"
#include "shell/shell.h"

namespace punkta {

/// The size of a standard map sheet, in degrees.
struct Quadrangle {
  double latitudes, longitudes;
};

/// A cartesian corner.
CoordinatePair AskXY(Console& console, const Prompt& prompt);

enum class AfterInvalidType { kKeepScreen, kClearScreen };

/// Lists the types of maps until one is chosen. Nothing stands for " OTHER".
std::optional<Quadrangle> AskMapType(Console& console, AfterInvalidType after_invalid);

/// Asks for a north-west corner until it lies on the quadrangles' grid.
MapCorners AskQuadrangleCorners(Shell& shell, Quadrangle quadrangle);

/// Asks for all four corners as latitude and longitude.
MapCorners AskGeographicCorners(Shell& shell);

/// The Universal Transverse Mercator projection of a quadrangle's zone, on the Clarke 1866 ellipsoid.
Projection QuadrangleProjection(const MapCorners& corners);

/// The whole dialogue of SECTRIX and VALPLOT for a map whose corners are not in its plot control file.
MapArea EnterMapCorners(Shell& shell, LocationKind kind, std::string_view control_file_name);

}  // namespace punkta
