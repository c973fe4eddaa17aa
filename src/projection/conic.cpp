// The three conic projections. Each has two standard parallels and its origin on the equator.

#include <cmath>
#include <memory>

#include "formats/rounding.h"
#include "projection/projection_formulas.h"

namespace punkta {
namespace {

struct StandardParallels {
  StandardParallels(const ProjectionParameters& parameters, const Ellipsoid& ellipsoid)
      : phi1(parameters.first_parallel * kRadiansPerDegree),
        phi2(parameters.second_parallel * kRadiansPerDegree),
        m1(ParallelRadiusRatio(ellipsoid.e, phi1)),
        m2(ParallelRadiusRatio(ellipsoid.e, phi2)) {}

  // Such parallels would make the quotient for n 0/0, so the rules then use its limit, the sine of
  // the parallel.
  bool coincide() const { return std::abs(phi1 - phi2) < kProjectionTolerance; }

  /// Such parallels make a cylinder, not a cone.
  bool mirror_each_other() const { return std::abs(phi1 + phi2) < kProjectionTolerance; }

  // Declared before m1 and m2, which are initialized from them in declaration order.
  double phi1, phi2;
  double m1, m2;  ///< their radii
};

// A conic projection is its cone constant n and its rule for the radius rho at which a parallel is drawn around the
// apex. Radii are in semi-major axes and have the sign of n.

class EqualAreaRule {
 public:
  EqualAreaRule(const Ellipsoid& ellipsoid, const StandardParallels& p) : e_(ellipsoid.e), polar_q_(AuthalicQ(e_, 1)) {
    const double q1 = AuthalicQ(e_, std::sin(p.phi1)), q2 = AuthalicQ(e_, std::sin(p.phi2));
    // For 30 and 60 degrees on a sphere, where q is twice the sine, this is (0.75 - 0.25) / (1.732
    // - 1), about 0.683.
    n_ = p.coincide() ? std::sin(p.phi1) : (p.m1 * p.m1 - p.m2 * p.m2) / (q2 - q1);
    // Makes Radius(phi1) equal m1 / n, so that the first standard parallel keeps its true length.
    c_ = p.m1 * p.m1 + n_ * q1;
  }

  double n() const { return n_; }

  Projected<double> Radius(double phi) const {
    // With a standard parallel at the pole the difference there is 0, and rounding could take it
    // below, where the root is NaN.
    return {std::sqrt(MaxOf(c_ - n_ * AuthalicQ(e_, std::sin(phi)), 0.0)) / n_, {}};
  }

  Projected<double> Latitude(double rho) const {
    const double u = rho * n_, q = (c_ - u * u) / n_;
    // The iteration divides by the cosine of the latitude.
    if (e_ >= kProjectionThreshold && polar_q_ - std::abs(q) <= kProjectionThreshold) {
      return {std::copysign(kHalfPi, q), {}};
    }
    return AlbersInverseLatitude(e_, q);
  }

 private:
  double e_, polar_q_, n_, c_;
};

class ConformalRule {
 public:
  ConformalRule(const Ellipsoid& ellipsoid, const StandardParallels& p) : e_(ellipsoid.e) {
    const double t1 = ConformalT(e_, p.phi1), t2 = ConformalT(e_, p.phi2);
    n_ = p.coincide() ? std::sin(p.phi1) : std::log(p.m1 / p.m2) / std::log(t1 / t2);
    // Has the sign of n, and again makes Radius(phi1) equal m1 / n.
    f_ = p.m1 / (n_ * std::pow(t1, n_));
  }

  double n() const { return n_; }

  Projected<double> Radius(double phi) const {
    // The pole on the side of n is the apex, at radius 0. The other would lie infinitely far out,
    // so it gets a status.
    if (IsPole(phi)) return {0, phi * n_ > 0 ? ProjectionStatus{} : status::kConicFarPole};
    return {f_ * std::pow(ConformalT(e_, phi), n_), {}};
  }

  Projected<double> Latitude(double rho) const {
    if (rho == 0) return {std::copysign(kHalfPi, n_), {}};
    // rho and f_ share the sign of n, so the base is positive and its fractional power is real.
    return ConformalInverseLatitude(e_, std::pow(rho / f_, 1 / n_));
  }

 private:
  double e_, n_, f_;
};

// The radius shrinks by exactly the distance along the meridian, so a pole is in general an arc
// and not the apex. With parallels at 30 and 60 degrees on a sphere, n is 0.699 and g_ is 1.762,
// which leaves the pole a radius of 1.762 - 1.571 = 0.19.
class EquidistantRule {
 public:
  EquidistantRule(const Ellipsoid& ellipsoid, const StandardParallels& p)
      : series_(ellipsoid.e2), e3_(MeridianCoefficient3(ellipsoid.e2)) {
    const double distance1 = MeridianDistance(series_, p.phi1), distance2 = MeridianDistance(series_, p.phi2);
    n_ = p.coincide() ? std::sin(p.phi2) : (p.m1 - p.m2) / (distance2 - distance1);
    g_ = p.m1 / n_ + distance1;
  }

  double n() const { return n_; }
  Projected<double> Radius(double phi) const { return {g_ - MeridianDistance(series_, phi), {}}; }
  Projected<double> Latitude(double rho) const { return MeridianInverseLatitude(g_ - rho, series_, e3_); }

 private:
  MeridianSeries series_;
  double e3_, n_, g_;
};

template <class Rule>
class Conic final : public ProjectionFormulas {
 public:
  Conic(const ProjectionParameters& parameters, const Rule& rule)
      : rule_(rule),
        a_(parameters.semi_major_axis),
        lambda0_(parameters.reference_longitude * kRadiansPerDegree),
        apex_y_(a_ * rule_.Radius(0).point) {}

  Projected<MapPoint> Forward(LatLon point) const override {
    const Projected<double> radius = rule_.Radius(point.phi);
    const double rho = a_ * radius.point, theta = rule_.n() * NormalizeLongitude(point.lambda - lambda0_);
    return {{rho * std::sin(theta), apex_y_ - rho * std::cos(theta)}, radius.status};
  }

  Projected<LatLon> Inverse(MapPoint point) const override {
    // With a negative n, rho is negative and both terms in Forward change sign. The factor on both
    // arguments of atan2 undoes this: with x = 0 and below_apex = -1.2 the angle is 0, where
    // atan2(0, -1.2) would give pi.
    const double sign = std::copysign(1.0, rule_.n()), below_apex = apex_y_ - point.y;
    const double rho = sign * std::hypot(point.x, below_apex);
    const double theta = rho == 0 ? 0 : std::atan2(sign * point.x, sign * below_apex);
    const Projected<double> phi = rule_.Latitude(rho / a_);
    return {{phi.point, NormalizeLongitude(theta / rule_.n() + lambda0_)}, phi.status};
  }

 private:
  Rule rule_;
  // apex_y_ must stay last, because its initializer reads rule_ and a_. It puts y = 0 where the
  // central meridian meets the equator.
  double a_, lambda0_, apex_y_;
};

template <class Rule>
ProjectionSetUp SetUpConic(const ProjectionParameters& parameters, ProjectionStatus no_cone) {
  const Ellipsoid ellipsoid(parameters);
  const StandardParallels parallels(parameters, ellipsoid);
  // Must come before the rule is built: 30 and -30 degrees have equal radii, so n would be 0, and
  // the rules and Conic divide by it.
  if (parallels.mirror_each_other()) return {nullptr, no_cone};
  return {std::make_shared<Conic<Rule>>(parameters, Rule(ellipsoid, parallels)), {}};
}

}  // namespace

ProjectionSetUp SetUpAlbers(const ProjectionParameters& parameters) {
  return SetUpConic<EqualAreaRule>(parameters, status::kAlbersParallels);
}

ProjectionSetUp SetUpLambertConformal(const ProjectionParameters& parameters) {
  return SetUpConic<ConformalRule>(parameters, status::kConicParallels);
}

ProjectionSetUp SetUpEquidistantConic(const ProjectionParameters& parameters) {
  return SetUpConic<EquidistantRule>(parameters, status::kConicParallels);
}

}  // namespace punkta
