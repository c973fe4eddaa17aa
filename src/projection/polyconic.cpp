// The Polyconic projection: every parallel is an arc of its own tangent cone, and true to scale.

#include <cmath>
#include <memory>

#include "projection/projection_formulas.h"

namespace punkta {
namespace {

constexpr int kMaxPasses = 60;
constexpr double kLatitudeTolerance = 1e-11;

class Polyconic final : public ProjectionFormulas {
 public:
  explicit Polyconic(const ProjectionParameters& parameters)
      : ellipsoid_(parameters), series_(ellipsoid_.e2), lambda0_(parameters.reference_longitude * kRadiansPerDegree) {}

  Projected<MapPoint> Forward(LatLon point) const override {
    const double a = ellipsoid_.a, delta = NormalizeLongitude(point.lambda - lambda0_);
    if (std::abs(point.phi) <= kProjectionThreshold) return {{a * delta, 0}, {}};
    const double arc = delta * std::sin(point.phi), radius = 1 / Curvature(point.phi);
    const double rise = 2 * radius * std::pow(std::sin(arc / 2), 2);
    return {{a * radius * std::sin(arc), a * (MeridianDistance(series_, point.phi) + rise)}, {}};
  }

  Projected<LatLon> Inverse(MapPoint point) const override {
    const double x = point.x / ellipsoid_.a, y = std::abs(point.y) / ellipsoid_.a;
    if (y <= kProjectionThreshold) return {{0, x + lambda0_}, {}};

    const Projected<double> latitude = PolyconicInverseLatitude(x, y);
    if (!latitude.ok()) return {{}, latitude.status};
    const double phi = latitude.point, c = Curvature(phi);
    const double delta = std::atan2(x * c, 1 - c * (y - MeridianDistance(series_, phi))) / std::sin(phi);
    // Off the map, only the continuation of a parallel passes through the point.
    if (std::abs(delta) > kPi + kProjectionThreshold) return {{}, status::kPolyconicLatitude};
    return {{std::copysign(phi, point.y), NormalizeLongitude(delta + lambda0_)}, {}};
  }

 private:
  /// Of a parallel on the map, where the semi-major axis is 1.
  double Curvature(double phi) const { return std::sin(phi) / ParallelRadiusRatio(ellipsoid_.e, phi); }

  /// The northern parallel whose circle passes through (x, y). Newton's steps go astray far from the central meridian;
  /// but the circles lie one inside another, so each pass narrows a range, which is halved when a step leaves it.
  Projected<double> PolyconicInverseLatitude(double x, double y) const {
    double south = 0, north = kHalfPi;
    double phi = y < north ? y : north / 2;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
      const double c = Curvature(phi), sin_2phi = std::sin(2 * phi);
      const double rise = y - MeridianDistance(series_, phi), chord2 = x * x + rise * rise;
      const double slope = series_.e0 - 2 * series_.e1 * std::cos(2 * phi) + 4 * series_.e2 * std::cos(4 * phi);
      const double outside = c * chord2 - 2 * rise;
      const double step =
          outside / (ellipsoid_.e2 * sin_2phi * chord2 / (2 * c) + 2 * rise * (c * slope - 2 / sin_2phi) - 2 * slope);
      if (std::abs(step) <= kLatitudeTolerance) return {phi + step, {}};

      (outside > 0 ? north : south) = phi;
      phi = phi + step > south && phi + step < north ? phi + step : (south + north) / 2;
      if (north - south <= kLatitudeTolerance) return {phi, {}};
    }
    return {phi, status::kPolyconicLatitude};
  }

  Ellipsoid ellipsoid_;
  MeridianSeries series_;
  double lambda0_;
};

}  // namespace

ProjectionSetUp SetUpPolyconic(const ProjectionParameters& parameters) {
  return {std::make_shared<Polyconic>(parameters), {}};
}

}  // namespace punkta
