#pragma once

#include <cmath>
#include <numbers>

#include "projection/projection.h"

// The mathematics that the projection families share. Every angle here is in radians.

namespace punkta {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kRadiansPerDegree = kPi / 180;

/// Two angles, or two ratios, that are this close count as equal.
inline constexpr double kProjectionTolerance = 1e-10;

/// An eccentricity, or a distance from a special place, below which a formula changes to its limiting form.
inline constexpr double kProjectionThreshold = 1e-7;

inline bool IsPole(double phi) { return std::abs(std::abs(phi) - kHalfPi) <= kProjectionTolerance; }

/// Whether a point at `distance` from the centre of a round map is off it by more than rounding explains.
inline bool IsBeyondRim(double distance, double radius) { return distance > radius * (1 + kProjectionTolerance); }

/// Both take an argument beyond ±1 as ±1.
double SafeArcSine(double x);
double ArcCosine(double x);

/// The same meridian within -π..π.
double NormalizeLongitude(double lambda);

struct Ellipsoid {
  explicit Ellipsoid(const ProjectionParameters& parameters);

  double a;   ///< the semi-major axis
  double e2;  ///< the eccentricity squared
  double e;
};

/// The radius of a parallel in semi-major axes.
double ParallelRadiusRatio(double e, double phi);

/// Proportional to the area between the equator and a parallel: 2 at the pole of a sphere.
double AuthalicQ(double e, double sin_phi);

/// 0 at the north pole, 1 at the equator, and without bound towards the south pole.
double ConformalT(double e, double phi);

/// The series for the length of a meridian from the equator, in semi-major axes.
struct MeridianSeries {
  /// The first three terms.
  explicit MeridianSeries(double eccentricity_squared);

  double e0, e1, e2;
};

/// Of the fourth term, which only the inverse of the Equidistant Conic takes into account.
double MeridianCoefficient3(double eccentricity_squared);

/// Three terms only, which is within 3 cm on the earth. Coordinates in users' files rest on this very sum.
double MeridianDistance(const MeridianSeries& series, double phi);

// The inverses of `AuthalicQ`, `ConformalT` and `MeridianDistance`.
// One that fails to converge still gives its last estimate.
Projected<double> AlbersInverseLatitude(double e, double q);
Projected<double> ConformalInverseLatitude(double e, double t);
Projected<double> MeridianInverseLatitude(double distance, const MeridianSeries& series, double e3 = 0);

}  // namespace punkta
