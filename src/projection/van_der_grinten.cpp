// The Van der Grinten projection of a sphere into a circle. With that circle's radius as the unit, every meridian and
// every parallel of the north-east quarter is an arc:
//
//   meridian   x² + y² + 2·a·x = 1
//   parallel   x² + y² − 2·m·y = 1 − 2·g

#include <cmath>
#include <memory>

#include "projection/projection_formulas.h"

namespace punkta {
namespace {

/// Just enough halvings to bring a quarter turn within the tolerance: with fewer, every inverse fails to converge.
constexpr int kMaxPasses = 35;

/// The height on the map above which a latitude counts as high.
constexpr double kHighLatitudes = 0.7;

struct Parallel {
  /// For a latitude strictly between the equator and the north pole.
  explicit Parallel(double phi) {
    const double s = phi / kHalfPi, k = std::sqrt((1 - s) * (1 + s));
    g = k / (k - (1 - s));
    m = g * (2 / s - 1);
  }

  bool PassesAbove(double x, double y) const { return x * x + y * y - 2 * m * y > 1 - 2 * g; }

  double g, m;
};

/// Where the two arcs meet. The root is taken in the form that loses no digits beside the central meridian.
MapPoint Crossing(double phi, double delta) {
  const double a = (kPi / delta - delta / kPi) / 2;
  const auto [g, m] = Parallel(phi);
  const double linear = a * (m * m - g), constant = m * m - g * g;
  const double x = constant / (linear + std::sqrt(linear * linear + (m * m + a * a) * constant));
  return {x, (g - a * x) / m};
}

/// The parallels never cross, so halving the range of latitudes finds the one through any point of the map.
Projected<double> LatitudeThrough(double x, double y) {
  double south = 0, north = kHalfPi;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const double phi = (south + north) / 2;
    if (north - south < kProjectionTolerance) return {phi, {}};
    (Parallel(phi).PassesAbove(x, y) ? north : south) = phi;
  }
  return {0, y <= kHighLatitudes ? status::kGrintenLowLatitude : status::kGrintenHighLatitude};
}

class VanDerGrinten final : public ProjectionFormulas {
 public:
  explicit VanDerGrinten(const ProjectionParameters& parameters)
      : rim_(kPi * parameters.semi_major_axis), lambda0_(parameters.reference_longitude * kRadiansPerDegree) {}

  Projected<MapPoint> Forward(LatLon point) const override {
    const double delta = NormalizeLongitude(point.lambda - lambda0_);
    if (std::abs(point.phi) <= kProjectionTolerance) return {{rim_ * delta / kPi, 0}, {}};
    if (std::abs(delta) <= kProjectionTolerance || IsPole(point.phi)) {
      return {{0, rim_ * std::tan(SafeArcSine(point.phi / kHalfPi) / 2)}, {}};
    }
    const MapPoint unit = Crossing(std::abs(point.phi), std::abs(delta));
    return {{std::copysign(rim_ * unit.x, delta), std::copysign(rim_ * unit.y, point.phi)}, {}};
  }

  Projected<LatLon> Inverse(MapPoint point) const override {
    if (IsBeyondRim(std::hypot(point.x, point.y), rim_)) return {{}, status::kGrintenOffMap};
    const double x = point.x / rim_, y = point.y / rim_;
    if (std::abs(point.x) <= kProjectionTolerance) return {{std::sin(2 * std::atan(y)) * kHalfPi, lambda0_}, {}};
    if (std::abs(point.y) <= kProjectionTolerance) return {{0, NormalizeLongitude(kPi * x + lambda0_)}, {}};

    const double a = (1 - x * x - y * y) / (2 * std::abs(x));
    const double delta = std::copysign(kPi / (std::hypot(a, 1.0) + a), x);
    const Projected<double> phi = LatitudeThrough(std::abs(x), std::abs(y));
    return {{std::copysign(phi.point, y), NormalizeLongitude(delta + lambda0_)}, phi.status};
  }

 private:
  double rim_, lambda0_;
};

}  // namespace

ProjectionSetUp SetUpVanDerGrinten(const ProjectionParameters& parameters) {
  return {std::make_shared<VanDerGrinten>(parameters), {}};
}

}  // namespace punkta
