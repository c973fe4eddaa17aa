/*
 * Checks the parameters of a map projection, picks the formulas for its code and guards each
 * conversion between degrees and map units. The constructor runs the set-up once and keeps either
 * the formulas or the status that tells why there are none. Both conversions look at the formulas
 * first and hand that status back when there are none. Radians exist only between these checks and
 * the formulas: degrees are converted on the way in and on the way out.
 */
#include "projection/projection.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "projection/projection_code.h"
#include "projection/projection_formulas.h"

namespace punkta {
namespace {

// The eccentricity below which codes 1 and 6 work with a sphere, unless the options ask for the
// uniform threshold.
constexpr double kTransverseSphereThreshold = 1e-5;

/// Degrees by which rounding may carry an inverse past a pole.
constexpr double kPoleOvershoot = 1e-6;

// A NaN compares as false and so passes here, which is why the forward projection also tests for
// finite values.
bool IsBeyondPole(double latitude) { return std::abs(latitude) > 90; }

ProjectionStatus CheckParameters(ProjectionCode code, const ProjectionParameters& parameters) {
  // The codes from Van der Grinten on are of a sphere, so the semi-minor axis they were given is
  // ignored. This rests on the order of the enumerators.
  const double a = parameters.semi_major_axis,
               b = code >= ProjectionCode::kVanDerGrinten ? a : parameters.semi_minor_axis;
  // Written as a negation so that a NaN axis fails too. With b no longer than a, the eccentricity
  // squared, 1 - (b / a)², cannot be negative and its root exists.
  if (!(std::isfinite(a) && b > 0 && b <= a)) return status::kNoEllipsoid;

  const bool scaled = code == ProjectionCode::kUniversalTransverseMercator ||
                      code == ProjectionCode::kTransverseMercator || code == ProjectionCode::kObliqueMercator;
  if (scaled && !(parameters.scale_factor > 0)) return status::kNoScale;

  // All five can be tested whatever the code is, because a latitude that the code does not use
  // stays 0 and passes.
  const auto latitudes = {parameters.origin_latitude, parameters.first_parallel, parameters.second_parallel,
                          parameters.first_point.latitude, parameters.second_point.latitude};
  return std::ranges::any_of(latitudes, IsBeyondPole) ? status::kBeyondPole : ProjectionStatus{};
}

ProjectionSetUp SetUp(const ProjectionParameters& parameters, ProjectionOptions options) {
  const std::optional<ProjectionCode> code = AllowedCode(parameters.code, options);
  if (!code) return {nullptr, status::kIllegalCode};
  // Comes after the code is known, since the code decides which axes and scale factor count.
  if (const ProjectionStatus fault = CheckParameters(*code, parameters); fault.number != 0) return {nullptr, fault};

  switch (*code) {
    case ProjectionCode::kUniversalTransverseMercator:
    case ProjectionCode::kTransverseMercator:
      return SetUpTransverseMercator(parameters,
                                     options.uniform_threshold ? kProjectionThreshold : kTransverseSphereThreshold);
    case ProjectionCode::kAlbers:
      return SetUpAlbers(parameters);
    case ProjectionCode::kLambertConformal:
      return SetUpLambertConformal(parameters);
    case ProjectionCode::kMercator:
      return SetUpMercator(parameters);
    case ProjectionCode::kPolyconic:
      return SetUpPolyconic(parameters);
    case ProjectionCode::kObliqueMercator:
      return SetUpObliqueMercator(parameters);
    case ProjectionCode::kEquidistantConic:
      return SetUpEquidistantConic(parameters);
    case ProjectionCode::kVanDerGrinten:
      return SetUpVanDerGrinten(parameters);
    case ProjectionCode::kStereographic:
      return SetUpStereographic(parameters);
    case ProjectionCode::kOrthographic:
      return SetUpOrthographic(parameters);
    case ProjectionCode::kAzimuthalEquidistant:
      return SetUpAzimuthalEquidistant(parameters);
    case ProjectionCode::kLambertAzimuthal:
      return SetUpLambertAzimuthal(parameters);
  }
  // Not reached for a code from `AllowedCode`, as the switch has a case for each of the thirteen.
  return {nullptr, status::kIllegalCode};
}

}  // namespace

Projection::Projection(const ProjectionParameters& parameters, ProjectionOptions options) : parameters_(parameters) {
  ProjectionSetUp set_up = SetUp(parameters, options);
  set_up_status_ = set_up.status;
  formulas_ = std::move(set_up.formulas);
}

Projected<MapPoint> Projection::Project(GeoPoint point) const {
  if (!formulas_) return {{}, set_up_status_};
  // An infinite latitude is reported here as beyond the pole. A NaN, or a longitude that is not
  // finite, falls to the next test, where one sum covers both numbers.
  if (IsBeyondPole(point.latitude)) return {{}, status::kBeyondPole};
  if (!std::isfinite(point.latitude + point.longitude)) return {{}, status::kNotFinite};

  const Projected<MapPoint> result = formulas_->Forward(InRadians(point));
  // Only a success is tested, so that a failure of the formulas keeps its own status.
  if (result.ok() && !std::isfinite(result.point.x + result.point.y)) return {{}, status::kNotFinite};
  return result;
}

Projected<GeoPoint> Projection::Project(MapPoint point) const {
  if (!formulas_) return {{}, set_up_status_};
  if (!std::isfinite(point.x + point.y)) return {{}, status::kNotFinite};

  const Projected<LatLon> result = formulas_->Inverse(point);
  const double latitude = result.point.phi / kRadiansPerDegree, longitude = result.point.lambda / kRadiansPerDegree;
  // A failed iteration may still carry an estimate. If that is finite, it goes on to the caller
  // with its status; if not, an empty point goes instead.
  if (!std::isfinite(latitude + longitude)) return {{}, result.ok() ? status::kNotFinite : result.status};
  // Rounding is forgiven and anything more is an error: 90.0000005 passes and is clamped to 90
  // below, while 90.001 is beyond the pole.
  if (result.ok() && std::abs(latitude) > 90 + kPoleOvershoot) return {{}, status::kBeyondPole};
  return {{std::clamp(latitude, -90.0, 90.0), longitude}, result.status};
}

}  // namespace punkta
