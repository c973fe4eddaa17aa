/*
 * Works out the latitude functions that the projection families share, and inverts them. The
 * forward functions are closed formulas or short series. Their inverses start from an estimate and
 * pass a correction to one common loop, which stops when the step is small enough or reports the
 * failure status it was given. An inverse calls its own forward function or shares its factor, so
 * a change to one side carries over to the other.
 */
#include "projection/projection_math.h"

#include <algorithm>

#include "projection/projection_status.h"

namespace punkta {
namespace {

constexpr int kMaxPasses = 15;

// Adds the correction to the latitude until a step is within the tolerance. The last step is added
// before the test, so the result includes it. A NaN step never passes the test and ends as a
// failure after the last pass.
template <class Correction>
Projected<double> Iterate(double phi, double tolerance, ProjectionStatus failure, Correction correction) {
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const double step = correction(phi);
    phi += step;
    if (std::abs(step) <= tolerance) return {phi, {}};
  }
  return {phi, failure};
}

/// What the ellipsoid adds to the sphere's conformal latitude.
double ConformalFactor(double e, double phi) {
  const double u = e * std::sin(phi);
  return std::pow((1 - u) / (1 + u), e / 2);
}

// These three are polynomials in the eccentricity squared, in nested form. At 0 they give 1, 0 and
// 0, which leaves the distance equal to the latitude, as on a sphere.
double MeridianCoefficient0(double x) { return 1 - 0.25 * x * (1 + x / 16 * (3 + 1.25 * x)); }
double MeridianCoefficient1(double x) { return 0.375 * x * (1 + 0.25 * x * (1 + 0.46875 * x)); }
double MeridianCoefficient2(double x) { return 0.05859375 * x * x * (1 + 0.75 * x); }

}  // namespace

// Rounding can carry a ratio slightly past 1, where the arc sine would be NaN.
double SafeArcSine(double x) { return std::asin(std::clamp(x, -1.0, 1.0)); }

double ArcCosine(double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }

// Takes off whole turns first and then at most one more: 10 leaves 3.717, which is above π and
// becomes -2.566. Both -π and π stay as they are.
double NormalizeLongitude(double lambda) {
  if (std::abs(lambda) <= kPi) return lambda;
  const double rest = std::fmod(lambda, 2 * kPi);
  return std::abs(rest) > kPi ? rest - std::copysign(2 * kPi, rest) : rest;
}

// The members are initialized in the order of their declaration, and each one here needs the one
// before it.
Ellipsoid::Ellipsoid(const ProjectionParameters& parameters)
    : a(parameters.semi_major_axis), e2(1 - std::pow(parameters.semi_minor_axis / a, 2)), e(std::sqrt(e2)) {}

double ParallelRadiusRatio(double e, double phi) {
  const double u = e * std::sin(phi);
  return std::cos(phi) / std::sqrt(1 - u * u);
}

double AuthalicQ(double e, double sin_phi) {
  // At zero eccentricity the quotient below would be 0 / 0; its limit makes the whole 2 sin φ.
  if (e < kProjectionThreshold) return 2 * sin_phi;
  const double u = e * sin_phi;
  return (1 - e * e) * (sin_phi / (1 - u * u) + std::atanh(u) / e);
}

double ConformalT(double e, double phi) { return std::tan((kHalfPi - phi) / 2) / ConformalFactor(e, phi); }

MeridianSeries::MeridianSeries(double eccentricity_squared)
    : e0(MeridianCoefficient0(eccentricity_squared)),
      e1(MeridianCoefficient1(eccentricity_squared)),
      e2(MeridianCoefficient2(eccentricity_squared)) {}

double MeridianCoefficient3(double eccentricity_squared) {
  return 0.0113932291666667 * std::pow(eccentricity_squared, 3);
}

double MeridianDistance(const MeridianSeries& series, double phi) {
  const double sin_2phi = std::sin(2 * phi), sin_4phi = 2 * sin_2phi * std::cos(2 * phi);
  return series.e0 * phi - series.e1 * sin_2phi + series.e2 * sin_4phi;
}

Projected<double> AlbersInverseLatitude(double e, double q) {
  const double on_sphere = SafeArcSine(q / 2);
  if (e < kProjectionThreshold) return {on_sphere, {}};
  // A Newton step: the error in q divided by the slope of `AuthalicQ` at φ, which is 2 (1 - e²)
  // cos φ / w².
  return Iterate(on_sphere, 1e-10, status::kAuthalicLatitude, [&](double phi) {
    const double s = std::sin(phi), w = 1 - e * s * e * s;
    return 0.5 * w * w / std::cos(phi) * (q - AuthalicQ(e, s)) / (1 - e * e);
  });
}

Projected<double> ConformalInverseLatitude(double e, double t) {
  // Subtracting the old φ turns the new estimate into a step, as `Iterate` expects. On a sphere
  // the factor is 1 and the first step is 0.
  return Iterate(kHalfPi - 2 * std::atan(t), 1e-10, status::kConformalLatitude,
                 [&](double phi) { return kHalfPi - 2 * std::atan(t * ConformalFactor(e, phi)) - phi; });
}

Projected<double> MeridianInverseLatitude(double distance, const MeridianSeries& series, double e3) {
  // The distance itself serves as the first estimate, since e0 is close to 1 for a small
  // eccentricity. The e3 term enters with a plus because the series would subtract it.
  return Iterate(distance, 1e-11, status::kMeridianLatitude, [&](double phi) {
    return (distance - MeridianDistance(series, phi) + e3 * std::sin(6 * phi)) / series.e0;
  });
}

}  // namespace punkta
