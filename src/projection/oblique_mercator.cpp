// The Hotine Oblique Mercator projection, whose central line runs through two given points. The ellipsoid is mapped
// conformally to a sphere; u runs along the central line from where it crosses that sphere's equator, v across it.

#include <cmath>
#include <memory>

#include "formats/rounding.h"
#include "projection/projection_formulas.h"

namespace punkta {
namespace {

struct Rotation {
  explicit Rotation(double angle = 0) : sine(std::sin(angle)), cosine(std::cos(angle)) {}

  double sine, cosine;
};

class ObliqueMercator final : public ProjectionFormulas {
 public:
  ObliqueMercator(const Ellipsoid& ellipsoid, double scale_factor, double phi0, LatLon first, LatLon second)
      : eccentricity_(ellipsoid.e) {
    const double w = 1 - ellipsoid.e2 * std::pow(std::sin(phi0), 2), r = std::sqrt(1 - ellipsoid.e2);
    b_ = std::sqrt(1 + ellipsoid.e2 * std::pow(std::cos(phi0), 4) / (1 - ellipsoid.e2));
    radius_ = ellipsoid.a * scale_factor * r / w;
    const double d = b_ * r / (std::cos(phi0) * std::sqrt(w));
    const double root = phi0 == 0 ? 0 : std::copysign(std::sqrt(MaxOf(d * d - 1, 0.0)), phi0);
    e_ = (d + root) * TPower(phi0);

    lambda_c_ = CrossingLongitude(first, second);
    // A point on the sphere's equator is the crossing itself, and says nothing of the line's direction.
    const LatLon guide = std::abs(SphereTangent(first.phi)) < kProjectionThreshold ? second : first;
    gamma_ = Rotation(std::atan(std::sin(SphereLongitude(guide.lambda)) / SphereTangent(guide.phi)));
    azimuth_ = Rotation(SafeArcSine(d * gamma_.sine));
  }

  Projected<MapPoint> Forward(LatLon point) const override {
    double across = point.phi < 0 ? -gamma_.sine : gamma_.sine;
    double along = point.phi;
    if (!IsPole(point.phi)) {
      const double s = SphereTangent(point.phi), delta = SphereLongitude(point.lambda), sine = std::sin(delta);
      across = (s * gamma_.sine - sine * gamma_.cosine) / std::hypot(1.0, s);
      along = std::atan2(s * gamma_.cosine + sine * gamma_.sine, std::cos(delta));
      if (along < -kHalfPi) along += 2 * kPi;
    }
    if (std::abs(std::abs(across) - 1) <= kProjectionTolerance) return {{}, status::kHotineInfinity};
    const double u = radius_ * along, v = -radius_ * std::atanh(across);
    return {{v * azimuth_.cosine + u * azimuth_.sine, u * azimuth_.cosine - v * azimuth_.sine}, {}};
  }

  Projected<LatLon> Inverse(MapPoint point) const override {
    const double v = point.x * azimuth_.cosine - point.y * azimuth_.sine;
    const double u = point.y * azimuth_.cosine + point.x * azimuth_.sine;
    const double s = std::sinh(-v / radius_), sine = std::sin(u / radius_);
    const double height = (sine * gamma_.cosine + s * gamma_.sine) / std::hypot(1.0, s);
    if (std::abs(std::abs(height) - 1) < kProjectionTolerance) return {{std::copysign(kHalfPi, height), lambda_c_}, {}};

    const double t = std::pow(e_ / std::sqrt((1 + height) / (1 - height)), 1 / b_);
    const Projected<double> phi = ConformalInverseLatitude(eccentricity_, t);
    const double theta = std::atan2(s * gamma_.cosine - sine * gamma_.sine, std::cos(u / radius_));
    return {{phi.point, NormalizeLongitude(lambda_c_ - theta / b_)}, phi.status};
  }

 private:
  double TPower(double phi) const { return std::pow(ConformalT(eccentricity_, phi), b_); }

  /// The tangent of the sphere's latitude that stands for `phi`.
  double SphereTangent(double phi) const {
    const double q = e_ / TPower(phi);
    return (q - 1 / q) / 2;
  }

  double SphereLongitude(double lambda) const { return b_ * NormalizeLongitude(lambda - lambda_c_); }

  /// Where the line through two points crosses the sphere's equator.
  double CrossingLongitude(LatLon first, LatLon second) const {
    const double h = TPower(first.phi), l = TPower(second.phi);
    const double j = (e_ * e_ - l * h) / (e_ * e_ + l * h), p = (l - h) / (l + h);
    const double apart = NormalizeLongitude(first.lambda - second.lambda);
    return first.lambda - apart / 2 - std::atan(j * std::tan(b_ * apart / 2) / p) / b_;
  }

  double eccentricity_;
  double b_, e_;      // the constants of the mapping to the sphere
  double radius_;     // of the sphere, at the map's scale
  double lambda_c_;   // of the crossing
  Rotation gamma_;    // the central line's azimuth at the crossing
  Rotation azimuth_;  // and at the latitude of origin
};

}  // namespace

ProjectionSetUp SetUpObliqueMercator(const ProjectionParameters& parameters) {
  const double phi0 = parameters.origin_latitude * kRadiansPerDegree;
  const LatLon first = InRadians(parameters.first_point), second = InRadians(parameters.second_point);
  if (std::abs(first.phi - second.phi) <= kProjectionTolerance || IsPole(first.phi) || IsPole(phi0)) {
    return {nullptr, status::kHotinePoints};
  }
  return {std::make_shared<ObliqueMercator>(Ellipsoid(parameters), parameters.scale_factor, phi0, first, second), {}};
}

}  // namespace punkta
