// Mercator and Transverse Mercator, with the origin where the central meridian meets the equator.

#include <cmath>
#include <memory>

#include "projection/projection_formulas.h"

namespace punkta {
namespace {

/// True to scale along the equator.
class Mercator final : public ProjectionFormulas {
 public:
  explicit Mercator(const ProjectionParameters& parameters)
      : ellipsoid_(parameters), lambda0_(parameters.reference_longitude * kRadiansPerDegree) {}

  Projected<MapPoint> Forward(LatLon point) const override {
    // At a pole the logarithm below would be infinite.
    if (IsPole(point.phi)) return {{}, status::kMercatorPole};
    return {{ellipsoid_.a * NormalizeLongitude(point.lambda - lambda0_),
             -ellipsoid_.a * std::log(ConformalT(ellipsoid_.e, point.phi))},
            {}};
  }

  Projected<LatLon> Inverse(MapPoint point) const override {
    // Undoes the logarithm in Forward and so gives back t, which is 1 on the equator and smaller
    // to the north.
    const Projected<double> phi = ConformalInverseLatitude(ellipsoid_.e, std::exp(-point.y / ellipsoid_.a));
    return {{phi.point, NormalizeLongitude(point.x / ellipsoid_.a + lambda0_)}, phi.status};
  }

 private:
  Ellipsoid ellipsoid_;
  double lambda0_;
};

/// Exact over the whole sphere.
class TransverseOfSphere final : public ProjectionFormulas {
 public:
  explicit TransverseOfSphere(const ProjectionParameters& parameters)
      : radius_(parameters.semi_major_axis * parameters.scale_factor),
        lambda0_(parameters.reference_longitude * kRadiansPerDegree) {}

  Projected<MapPoint> Forward(LatLon point) const override {
    const double delta = NormalizeLongitude(point.lambda - lambda0_);
    const double b = std::cos(point.phi) * std::sin(delta);
    // b is the sine of the angular distance from the central meridian's plane. Its size reaches 1
    // only on the equator 90 degrees away, where atanh is infinite.
    if (std::abs(std::abs(b) - 1) <= kProjectionTolerance) return {{}, status::kTransverseInfinity};
    // The arc runs from the equator along the central meridian and on over the pole: latitude 60
    // at 180 degrees from that meridian gives atan2(0.866, -0.5), or 120 degrees. The absolute
    // value keeps it between 0 and 180, and the next line puts the south below 0.
    const double arc = std::atan2(std::abs(std::sin(point.phi)), std::cos(point.phi) * std::cos(delta));
    return {{radius_ * std::atanh(b), radius_ * (point.phi < 0 ? -arc : arc)}, {}};
  }

  Projected<LatLon> Inverse(MapPoint point) const override {
    // h turns negative once the arc has passed the pole, so atan2(g, h) finds the far side: on x =
    // 0 an arc of 120 degrees gives h = -0.5, a longitude 180 degrees away and latitude 60.
    const double g = std::sinh(point.x / radius_), arc = point.y / radius_, h = std::cos(arc);
    return {{std::atan2(std::sin(arc), std::hypot(g, h)), NormalizeLongitude(lambda0_ + std::atan2(g, h))}, {}};
  }

 private:
  double radius_, lambda0_;
};

/// A power series in the distance from the central meridian: good to millimetres within a zone of 6 degrees, and
/// worthless on the far side of the world.
class TransverseOfEllipsoid final : public ProjectionFormulas {
 public:
  explicit TransverseOfEllipsoid(const ProjectionParameters& parameters)
      : e2_(Ellipsoid(parameters).e2),
        second_e2_(e2_ / (1 - e2_)),
        series_(e2_),
        radius_(parameters.semi_major_axis * parameters.scale_factor),
        lambda0_(parameters.reference_longitude * kRadiansPerDegree) {}

  Projected<MapPoint> Forward(LatLon point) const override {
    const auto [cosine, tangent, c, t, w] = TermsAt(point.phi);
    // At a pole the tiny cosine in a outweighs the huge tangent below, so the series stay finite
    // without a pole test.
    const double a = cosine * NormalizeLongitude(point.lambda - lambda0_), a2 = a * a;
    const double east = a * (1 + a2 / 6 * (1 - t + c + a2 / 20 * (5 - 18 * t + t * t + 72 * c - 58 * second_e2_)));
    const double sixth_order = 61 - 58 * t + t * t + 600 * c - 330 * second_e2_;
    const double north = tangent * a2 * (0.5 + a2 / 24 * (5 - t + 9 * c + 4 * c * c + a2 / 30 * sixth_order));
    const double n = radius_ / std::sqrt(w);
    return {{n * east, radius_ * MeridianDistance(series_, point.phi) + n * north}, {}};
  }

  Projected<LatLon> Inverse(MapPoint point) const override {
    // The foot is the latitude on the central meridian that has the same y. Both series start from
    // there.
    const Projected<double> foot = MeridianInverseLatitude(point.y / radius_, series_);
    if (!foot.ok()) return {{}, foot.status};
    // The steps below divide by the cosine of the foot. Every meridian meets the pole, so the
    // central one is returned.
    if (std::abs(foot.point) >= kHalfPi || IsPole(foot.point)) return {{std::copysign(kHalfPi, point.y), lambda0_}, {}};

    const auto [cosine, tangent, c, t, w] = TermsAt(foot.point);
    const double d = point.x * std::sqrt(w) / radius_, d2 = d * d;
    const double fifth_order = 5 - 2 * c + 28 * t - 3 * c * c + 8 * second_e2_ + 24 * t * t;
    const double sixth_order = 61 + 90 * t + 298 * c + 45 * t * t - 252 * second_e2_ - 3 * c * c;
    const double east = d * (1 - d2 / 6 * (1 + 2 * t + c - d2 / 20 * fifth_order));
    const double south =
        d2 * (0.5 - d2 / 24 * (5 + 3 * t + 10 * c - 4 * c * c - 9 * second_e2_ - d2 / 30 * sixth_order));
    // A point off the central meridian lies nearer the equator than its foot, and the sign of the
    // tangent turns the correction that way in both hemispheres.
    return {{foot.point - tangent * w / (1 - e2_) * south, NormalizeLongitude(lambda0_ + east / cosine)}, {}};
  }

 private:
  /// What both series need of a latitude.
  struct Terms {
    // Both callers unpack these by position, so the order must match their bindings.
    double cosine, tangent, c, t, w;
  };

  Terms TermsAt(double phi) const {
    const double sine = std::sin(phi), cosine = std::cos(phi), tangent = sine / cosine;
    return {cosine, tangent, second_e2_ * cosine * cosine, tangent * tangent, 1 - e2_ * sine * sine};
  }

  // Declared first, because second_e2_ and series_ are initialized from e2_.
  double e2_, second_e2_;  // the squares of the first and the second eccentricity
  MeridianSeries series_;
  double radius_, lambda0_;
};

}  // namespace

ProjectionSetUp SetUpTransverseMercator(const ProjectionParameters& parameters, double sphere_threshold) {
  // The closed formulas also hold far from the central meridian, but only for a sphere. The caller
  // decides how small an eccentricity counts as one.
  if (Ellipsoid(parameters).e < sphere_threshold) return {std::make_shared<TransverseOfSphere>(parameters), {}};
  return {std::make_shared<TransverseOfEllipsoid>(parameters), {}};
}

ProjectionSetUp SetUpMercator(const ProjectionParameters& parameters) {
  return {std::make_shared<Mercator>(parameters), {}};
}

}  // namespace punkta
