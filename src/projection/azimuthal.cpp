// The four azimuthal projections of a sphere. All keep the direction from the centre, and differ only in how far out
// they draw a point.

#include <cmath>
#include <memory>

#include "projection/projection_formulas.h"

namespace punkta {
namespace {

struct RadialRule {
  /// How much farther out than in a plain view of the globe a point is drawn, from the cosine of its angular distance.
  Projected<double> (*scale)(double cosine);

  /// The angular distance of a point that is drawn `rho` sphere radii from the centre.
  Projected<double> (*distance)(double rho);
};

Projected<double> StereographicScale(double cosine) {
  if (cosine + 1 <= kProjectionTolerance) return {0, status::kStereographicAntipode};
  return {2 / (1 + cosine), {}};
}

Projected<double> StereographicDistance(double rho) { return {2 * std::atan(rho / 2), {}}; }

Projected<double> OrthographicScale(double cosine) {
  if (cosine < -kProjectionTolerance) return {0, status::kOrthographicFarSide};
  return {1, {}};
}

Projected<double> OrthographicDistance(double rho) {
  if (IsBeyondRim(rho, 1)) return {0, status::kOrthographicOffMap};
  return {SafeArcSine(rho), {}};
}

Projected<double> EquidistantScale(double cosine) {
  if (cosine + 1 < kProjectionTolerance) return {0, status::kEquidistantAntipode};
  if (1 - cosine < kProjectionTolerance) return {1, {}};
  const double z = ArcCosine(cosine);
  return {z / std::sin(z), {}};
}

Projected<double> EquidistantDistance(double rho) {
  if (IsBeyondRim(rho, kPi)) return {0, status::kEquidistantOffMap};
  return {rho, {}};
}

Projected<double> EqualAreaScale(double cosine) {
  constexpr double kRounding = 1e-15;  // the antipode's cosine seldom comes out as exactly -1
  if (cosine + 1 <= kRounding) return {0, status::kEqualAreaAntipode};
  return {std::sqrt(2 / (1 + cosine)), {}};
}

Projected<double> EqualAreaDistance(double rho) {
  if (IsBeyondRim(rho, 2)) return {0, status::kEqualAreaOffMap};
  return {2 * SafeArcSine(rho / 2), {}};
}

class Azimuthal final : public ProjectionFormulas {
 public:
  Azimuthal(const ProjectionParameters& parameters, RadialRule rule)
      : rule_(rule),
        radius_(parameters.semi_major_axis),
        centre_(InRadians({parameters.origin_latitude, parameters.reference_longitude})),
        sin_phi0_(std::sin(centre_.phi)),
        cos_phi0_(std::cos(centre_.phi)) {}

  Projected<MapPoint> Forward(LatLon point) const override {
    const double delta = NormalizeLongitude(point.lambda - centre_.lambda);
    const double up = std::sin(point.phi), east = std::cos(point.phi) * std::sin(delta);
    const double front = std::cos(point.phi) * std::cos(delta);
    const Projected<double> scale = rule_.scale(sin_phi0_ * up + cos_phi0_ * front);
    const double k = radius_ * scale.point;
    return {{k * east, k * (cos_phi0_ * up - sin_phi0_ * front)}, scale.status};
  }

  /// Turns the sphere back about its east-west axis, which also holds for a centre at a pole.
  Projected<LatLon> Inverse(MapPoint point) const override {
    const double rho = std::hypot(point.x, point.y);
    if (rho <= kProjectionTolerance) return {centre_, {}};
    const Projected<double> z = rule_.distance(rho / radius_);
    if (!z.ok()) return {{}, z.status};

    const double east = point.x / rho * std::sin(z.point), north = point.y / rho * std::sin(z.point);
    const double up = std::cos(z.point) * sin_phi0_ + north * cos_phi0_;
    const double front = std::cos(z.point) * cos_phi0_ - north * sin_phi0_;
    const double from_axis = std::hypot(east, front);
    const double delta = from_axis < kProjectionTolerance ? 0 : std::atan2(east, front);
    return {{std::atan2(up, from_axis), NormalizeLongitude(centre_.lambda + delta)}, {}};
  }

 private:
  RadialRule rule_;
  double radius_;
  LatLon centre_;
  double sin_phi0_, cos_phi0_;
};

ProjectionSetUp SetUpAzimuthal(const ProjectionParameters& parameters, RadialRule rule) {
  return {std::make_shared<Azimuthal>(parameters, rule), {}};
}

}  // namespace

ProjectionSetUp SetUpStereographic(const ProjectionParameters& parameters) {
  return SetUpAzimuthal(parameters, {StereographicScale, StereographicDistance});
}

ProjectionSetUp SetUpOrthographic(const ProjectionParameters& parameters) {
  return SetUpAzimuthal(parameters, {OrthographicScale, OrthographicDistance});
}

ProjectionSetUp SetUpAzimuthalEquidistant(const ProjectionParameters& parameters) {
  return SetUpAzimuthal(parameters, {EquidistantScale, EquidistantDistance});
}

ProjectionSetUp SetUpLambertAzimuthal(const ProjectionParameters& parameters) {
  return SetUpAzimuthal(parameters, {EqualAreaScale, EqualAreaDistance});
}

}  // namespace punkta
