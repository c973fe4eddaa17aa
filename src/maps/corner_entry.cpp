/*
 * Runs the dialogue that gives a map its four corners and, when it is geographic, its projection.
 * EnterMapCorners takes one of three paths: typed x, y pairs; a standard sheet, where one typed
 * corner yields the other three and the projection; or a projection from a file, then four typed
 * corners. The order upper left, lower left, lower right, upper right must hold on every path,
 * since QuadrangleProjection and the map sheet pick corners by index.
 */
#include "maps/corner_entry.h"

#include <array>
#include <cmath>

#include "formats/number_form.h"
#include "shell/projection_prompt.h"

namespace punkta {
namespace {

struct MapType {
  const char* name;
  std::optional<Quadrangle> quadrangle;
};

// The menu number is the index plus 1, so the order here is what the user chooses by. Sizes are
// degrees: 7 1/2 minutes is 7.5 / 60 = 0.125.
constexpr std::array kMapTypes{
    MapType{" 7 1/2 MINUTE", Quadrangle{0.125, 0.125}},
    MapType{" 15 MINUTE", Quadrangle{0.25, 0.25}},
    MapType{" 30 MIN LAT x 1 DEG LONG", Quadrangle{0.5, 1}},
    MapType{" 1 DEG LAT x 2 DEG LONG", Quadrangle{1, 2}},
    MapType{" OTHER", std::nullopt},
};

// Latitude goes into `first` and longitude into `second`, so `first` runs north-south here but
// holds x in a cartesian pair.
CoordinatePair AskLatLon(Shell& shell, std::string_view heading) {
  shell.console.WriteLine(heading);
  const GeoPoint point = shell.angles.ReadLatLonDms();
  return {point.latitude, point.longitude};
}

CoordinatePair AskNorthwestCorner(Shell& shell) { return AskLatLon(shell, "ENTER LAT/LON OF NORTHWEST CORNER"); }

}  // namespace

CoordinatePair AskXY(Console& console, const Prompt& prompt) {
  const auto [x, y] = console.Ask<double, double>(prompt);
  return {x, y};
}

std::optional<Quadrangle> AskMapType(Console& console, AfterInvalidType after_invalid) {
  while (true) {
    console.WriteLine("TYPES OF MAPS");
    console.WriteLine();
    for (int i = 0; i < std::ssize(kMapTypes); ++i) console.WriteLine(GeneralForm(i + 1) + " - " + kMapTypes[i].name);
    console.WriteLine();
    const int type = console.Ask<int>("ENTER TYPE: ");
    // The range check comes before the lookup, because the typed number is 1-based and may be
    // anything.
    if (type >= 1 && type <= std::ssize(kMapTypes)) return kMapTypes[type - 1].quadrangle;

    console.screen().WriteAt({25, 1}, "INVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE");
    console.WaitForKey();
    if (after_invalid == AfterInvalidType::kClearScreen) {
      console.screen().Clear();
    } else {
      console.screen().StartLine();
    }
  }
}

MapCorners AskQuadrangleCorners(Shell& shell, Quadrangle quadrangle) {
  while (true) {
    const CoordinatePair typed = AskNorthwestCorner(shell);
    // Single precision holds every grid line exactly, and forgives the rounding in minutes / 60 + seconds / 3600.
    const double north = static_cast<float>(typed.first);
    const double west = static_cast<float>(typed.second);
    // The remainder takes the sign of the coordinate, but comparing with 0 works for west
    // longitudes too. On the 0.5 by 1 sheet, 40.5, -105 passes, while 40.5, -105.5 leaves -0.5 and
    // is refused.
    if (std::fmod(north, quadrangle.latitudes) == 0 && std::fmod(west, quadrangle.longitudes) == 0) {
      // Longitude grows eastwards, so the width is added even when negative: 40.5, -105 gives
      // south 40 and east -104.
      const double south = north - quadrangle.latitudes;
      const double east = west + quadrangle.longitudes;
      return {{{north, west}, {south, west}, {south, east}, {north, east}}};
    }
    shell.console.WriteLine("INVALID COORDINATE FOR THIS TYPE OF MAP");
    shell.console.WriteLine("CHECK AND RE-ENTER");
  }
}

MapCorners AskGeographicCorners(Shell& shell) {
  // A braced list is evaluated from left to right, so the questions come in corner order. A plain
  // function call would not promise that.
  return {AskNorthwestCorner(shell), AskLatLon(shell, "ENTER LAT/LON OF SOUTHWEST CORNER"),
          AskLatLon(shell, "ENTER LAT/LON OF SOUTHEAST CORNER"), AskLatLon(shell, "ENTER LAT/LON OF NORTHEAST CORNER")};
}

Projection QuadrangleProjection(const MapCorners& corners) {
  const double middle = (corners[1].second + corners[2].second) / 2;
  // Zones are 6 degrees wide with the meridian 3 degrees in. A middle of -104.5 gives trunc(17.4)
  // * 6 + 3 = 105, then -105 with the sign put back. The middle of a sheet on the grid lies half a
  // sheet from a grid line, so it never falls on a zone edge or on 0.
  const double central_meridian = std::copysign(std::trunc(std::abs(middle) / 6) * 6 + 3, middle);
  // The axes are in kilometres, the unit that the map sheet converts to inches. Changing one means
  // changing the other.
  return Projection({.code = 1,
                     .semi_major_axis = 6378.2064,
                     .semi_minor_axis = 6356.5838,
                     .reference_longitude = central_meridian,
                     .scale_factor = 0.9996},
                    kMapProjections);
}

MapArea EnterMapCorners(Shell& shell, LocationKind kind, std::string_view control_file_name) {
  Console& console = shell.console;
  if (!IsGeographic(kind)) {
    return {{AskXY(console, "ENTER UPPER LEFT CORNER(X,Y) : "), AskXY(console, "ENTER LOWER LEFT CORNER(X,Y) : "),
             AskXY(console, "ENTER LOWER RIGHT CORNER(X,Y): "), AskXY(console, "ENTER UPPER RIGHT CORNER(X,Y): ")}};
  }
  // The corners come first on this path, because the zone is derived from them.
  if (const std::optional<Quadrangle> quadrangle = AskMapType(console, AfterInvalidType::kKeepScreen)) {
    const MapCorners corners = AskQuadrangleCorners(shell, *quadrangle);
    return {corners, QuadrangleProjection(corners)};
  }
  const Projection projection = AskProjectionFile(shell, kMapProjections, control_file_name);
  return {AskGeographicCorners(shell), projection};
}

}  // namespace punkta
