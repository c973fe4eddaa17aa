#pragma once

#include <memory>

#include "projection/projection.h"
#include "projection/projection_math.h"
#include "projection/projection_status.h"

// What the projection families give to `Projection`. The formulas use the customary letters: phi is a latitude, lambda
// a longitude and delta a longitude counted from the central meridian.

namespace punkta {

/// A geographic position in radians.
struct LatLon {
  double phi, lambda;
};

inline LatLon InRadians(GeoPoint point) {
  return {point.latitude * kRadiansPerDegree, point.longitude * kRadiansPerDegree};
}

/// One projection with its constants worked out. `Projection` checks what goes in and what comes out, so the formulas
/// only report the failures that are their own.
class ProjectionFormulas {
 public:
  virtual ~ProjectionFormulas() = default;

  virtual Projected<MapPoint> Forward(LatLon point) const = 0;
  virtual Projected<LatLon> Inverse(MapPoint point) const = 0;
};

/// The formulas, or why there are none.
struct ProjectionSetUp {
  std::shared_ptr<const ProjectionFormulas> formulas;
  ProjectionStatus status;
};

// conic.cpp
ProjectionSetUp SetUpAlbers(const ProjectionParameters& parameters);
ProjectionSetUp SetUpLambertConformal(const ProjectionParameters& parameters);
ProjectionSetUp SetUpEquidistantConic(const ProjectionParameters& parameters);

// mercator.cpp. An ellipsoid whose eccentricity is below `sphere_threshold` is taken as a sphere.
ProjectionSetUp SetUpTransverseMercator(const ProjectionParameters& parameters, double sphere_threshold);
ProjectionSetUp SetUpMercator(const ProjectionParameters& parameters);

// polyconic.cpp, oblique_mercator.cpp, van_der_grinten.cpp
ProjectionSetUp SetUpPolyconic(const ProjectionParameters& parameters);
ProjectionSetUp SetUpObliqueMercator(const ProjectionParameters& parameters);
ProjectionSetUp SetUpVanDerGrinten(const ProjectionParameters& parameters);

// azimuthal.cpp
ProjectionSetUp SetUpStereographic(const ProjectionParameters& parameters);
ProjectionSetUp SetUpOrthographic(const ProjectionParameters& parameters);
ProjectionSetUp SetUpAzimuthalEquidistant(const ProjectionParameters& parameters);
ProjectionSetUp SetUpLambertAzimuthal(const ProjectionParameters& parameters);

}  // namespace punkta
