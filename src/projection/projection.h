#pragma once

#include <memory>
#include <string_view>

#include "projection/coordinates.h"

namespace punkta {

/// What a projection parameters file holds. Angles are signed decimal degrees; what a code does not use stays 0.
struct ProjectionParameters {
  int code = 0;
  double semi_major_axis = 0, semi_minor_axis = 0;  ///< in the unit of the map: kilometres
  double reference_longitude = 0;                   ///< the central meridian, or the longitude of the centre
  double origin_latitude = 0;                       ///< of the origin (code 7) or the centre (10 to 13)
  double scale_factor = 0;                          ///< codes 1, 6 and 7
  double first_parallel = 0, second_parallel = 0;   ///< codes 2, 3 and 8
  GeoPoint first_point{}, second_point{};           ///< on the central line of code 7
};

/// Where programs differ in their use of the projections.
struct ProjectionOptions {
  int highest_code = 13;
  bool uniform_threshold = false;  ///< 1e-7 for every code, in place of each code's own
};

/// Why a projection failed.
struct ProjectionStatus {
  int number = 0;            ///< 0 for success
  std::string_view message;  ///< its lines separated by '\n'
};

/// A projection's result. `point` is finite when `ok()`, and must not be used as a position otherwise.
template <class Point>
struct Projected {
  Point point{};
  ProjectionStatus status;

  bool ok() const { return status.number == 0; }
};

class ProjectionFormulas;

/// One of the thirteen map projections, set up from its own parameters alone. A set-up that fails, or a code that the
/// options do not allow, fails every call. Copies are cheap.
class Projection {
 public:
  Projection(const ProjectionParameters& parameters, ProjectionOptions options);

  /// Signed decimal degrees to map units east and north of the origin, in the unit of the axes.
  Projected<MapPoint> Project(GeoPoint point) const;

  /// The inverse, with a latitude within ±90 degrees. A point that went forward comes back within 1e-6 degrees, and
  /// within 1e-5 at the poles of an Albers map. On an ellipsoid, the Transverse Mercator promises this only within a
  /// few degrees of its central meridian, and the Oblique Mercator not in the sliver of the far side where its map
  /// overlaps itself.
  Projected<GeoPoint> Project(MapPoint point) const;

  const ProjectionParameters& parameters() const { return parameters_; }

 private:
  ProjectionParameters parameters_;
  ProjectionStatus set_up_status_;
  std::shared_ptr<const ProjectionFormulas> formulas_;
};

}  // namespace punkta
