/*
 * Checks Projection in both directions, between geographic degrees and map coordinates. Forward
 * results are compared with fixed numbers, and grid and random points are then taken there and
 * back. The remaining tests mostly provoke failures, which come back as a status number beside the
 * point. Parameter sets start from one ellipsoid and are altered as copies, so no case affects
 * another, and InDomain keeps the grid away from points without a usable image.
 */
#include "projection/projection.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "projection/projection_math.h"

namespace punkta {
namespace {

constexpr double kAxis = 6378.137;

ProjectionParameters OfEarth(int code) {
  return {.code = code,
          .semi_major_axis = kAxis,
          .semi_minor_axis = 6356.752314,
          .reference_longitude = -96,
          .origin_latitude = 40,
          .scale_factor = 0.9996,
          .first_parallel = 33,
          .second_parallel = 45,
          .first_point = {47.5, -122.3},
          .second_point = {25.7, -80.2}};
}

// Returns an altered copy. The type_identity_t keeps the last argument out of deduction, so Value
// comes from the field alone: an int such as 45 converts to double, and a braced {90, 0} becomes a
// GeoPoint. Deduced from both, 45 would not compile.
template <class Value>
ProjectionParameters With(ProjectionParameters parameters, Value ProjectionParameters::*field,
                          std::type_identity_t<Value> value) {
  parameters.*field = value;
  return parameters;
}

ProjectionParameters OfSphere(int code) { return With(OfEarth(code), &ProjectionParameters::semi_minor_axis, kAxis); }

// Mirrors the set in the equator, so origin 40 becomes -40, while longitudes stay. The pointers
// refer to the by-value parameter, not to the caller's set.
ProjectionParameters Southern(ProjectionParameters p) {
  for (double* latitude :
       {&p.origin_latitude, &p.first_parallel, &p.second_parallel, &p.first_point.latitude, &p.second_point.latitude}) {
    *latitude = -*latitude;
  }
  return p;
}

/// Degrees of arc between two positions that are close together.
double Apart(GeoPoint a, GeoPoint b) {
  // The remainder folds the longitude difference into -180 to 180, so 180 and -180 are the same
  // meridian. The cosine shrinks it towards the poles, where longitude hardly matters.
  return std::hypot(a.latitude - b.latitude,
                    std::remainder(a.longitude - b.longitude, 360) * std::cos(a.latitude * kRadiansPerDegree));
}

// The argument's type chooses the direction of Project. The inverse runs even after a failed
// forward call, so that the message can give both statuses.
testing::AssertionResult GoesThereAndBack(const Projection& projection, GeoPoint point) {
  const Projected<MapPoint> there = projection.Project(point);
  const Projected<GeoPoint> back = projection.Project(there.point);
  // An equal-area map squeezes the last decimetres before a pole into the rounding of a double.
  const double tolerance = projection.parameters().code == 2 && std::abs(point.latitude) == 90 ? 1e-5 : 1e-6;
  // A NaN distance compares as false and so ends as a failure.
  if (there.ok() && back.ok() && Apart(point, back.point) < tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "code " << projection.parameters().code << ": " << point.latitude << ", "
                                     << point.longitude << " is off by " << Apart(point, back.point)
                                     << " with statuses " << there.status.number << " and " << back.status.number;
}

// The expected values come from the textbook forms of the formulas, evaluated apart from this library.
TEST(Projection, ForwardAgreesWithAnIndependentCalculationToAMillimetre) {
  // Lengths are in kilometres like the axis, so a tolerance of 1e-6 is a millimetre. The last rows
  // can be checked by hand: for code 10, 50 S is a quarter turn from the origin at 40 N, and 2 *
  // tan(45 degrees) gives exactly two axes.
  const struct {
    ProjectionParameters parameters;
    GeoPoint point;
    MapPoint expected;
  } cases[] = {
      {OfEarth(1), {40.5, -93}, {254.2199600, 4487.5792360}},
      {OfEarth(6), {-40.5, -99}, {-254.2199600, -4487.5792360}},
      {OfSphere(6), {-40.5, 20}, {5327.1626081, -13038.0782878}},
      {OfEarth(2), {35, -75}, {1894.8243183, 3869.0705105}},
      {OfSphere(2), {-35, -175}, {-11228.4282116, 2384.6486207}},
      {OfEarth(3), {35, -75}, {1894.3668237, 4401.6326947}},
      {OfEarth(4), {35, -75}, {2337.7093067, 4139.3727620}},
      {OfEarth(5), {40, -75}, {1776.7278675, 4639.7956550}},
      {OfEarth(5), {-60, 70}, {2182.4059531, -13323.3106690}},
      {OfEarth(7), {40.8, -74}, {-3036.5021197, 3869.2154049}},
      {OfEarth(7), {-20, 100}, {-19338.1703982, 13107.3293059}},
      {OfEarth(7), {-50, -170}, {-26503.3239896, 3783.5605968}},
      {OfEarth(8), {35, -75}, {1894.5944409, 4093.6737796}},
      {OfEarth(9), {-50, -160}, {-6497.4289240, -6277.7339461}},
      {OfEarth(9), {80, 60}, {10596.0242344, 15108.0329123}},
      {OfEarth(10), {30, -75}, {2039.9304573, -898.3439357}},
      {OfEarth(11), {30, -110}, {-1336.2867186, -1002.0862469}},
      {OfEarth(12), {-20, 100}, {-10937.0841411, 13454.0334052}},
      {OfEarth(13), {-20, 100}, {-7867.1179932, 9677.5764837}},
      {OfSphere(1), {90, 10}, {0, 0.9996 * kAxis * kHalfPi}},
      {OfEarth(5), {0, -6}, {kAxis * kHalfPi, 0}},
      {OfEarth(9), {-90, 10}, {0, -kAxis * kPi}},
      {OfEarth(10), {-50, -96}, {0, -2 * kAxis}},
  };
  for (const auto& [parameters, point, expected] : cases) {
    const Projected<MapPoint> result = Projection(parameters, {}).Project(point);
    EXPECT_TRUE(result.ok()) << parameters.code;
    EXPECT_NEAR(result.point.x, expected.x, 1e-6) << parameters.code;
    EXPECT_NEAR(result.point.y, expected.y, 1e-6) << parameters.code;
  }
}

/// Whether a projection can be expected to bring `point` back.
bool InDomain(const ProjectionParameters& p, GeoPoint point) {
  const double delta = std::remainder(point.longitude - p.reference_longitude, 360);
  const double phi = point.latitude * kRadiansPerDegree, phi0 = p.origin_latitude * kRadiansPerDegree;
  // Cosine of the angle from the origin: 1 there, 0 a quarter turn away, -1 at the antipode.
  const double from_centre =
      std::sin(phi0) * std::sin(phi) + std::cos(phi0) * std::cos(phi) * std::cos(delta * kRadiansPerDegree);
  const bool sphere = p.semi_minor_axis == p.semi_major_axis;
  switch (p.code) {
    case 1:
    case 6:
      // The sphere loses just the two equator points a quarter turn from the central meridian. The
      // ellipsoid is tried within 4 degrees, which on the 3-degree grid leaves the central
      // meridian and one on either side.
      return sphere ? point.latitude != 0 || std::abs(delta) != 90 : std::abs(delta) <= 4;
    case 3:
      return point.latitude != (p.first_parallel > 0 ? -90 : 90);
    case 4:
      return std::abs(point.latitude) < 90;
    case 7:  // the ellipsoid overlaps itself in a sliver opposite the origin
      // On the 3-degree grid this drops 120 and also 123, which is exactly 2 away.
      return sphere || std::abs(point.longitude - 121) > 2;
    case 11:
      return from_centre > 1e-6;
    default:
      // Codes 10, 12 and 13 lose a cap of about 0.8 degrees around the antipode. With the origin
      // at 40 N, 96 W, that is the single grid point 40 S, 84 E.
      return p.code < 10 || from_centre > -0.9999;
  }
}

TEST(Projection, EveryCodeGoesThereAndBackOverItsWholeDomain) {
  for (int code = 1; code <= 13; ++code) {
    const auto tangent = With(OfEarth(code), &ProjectionParameters::first_parallel, 45);
    const auto polar = With(OfEarth(code), &ProjectionParameters::origin_latitude, code >= 10 ? 90 : 40);
    for (const ProjectionParameters& parameters : {OfEarth(code), OfSphere(code), Southern(OfEarth(code)),
                                                   Southern(OfSphere(code)), tangent, polar, Southern(polar)}) {
      const Projection projection(parameters, {});
      // Counting whole rows keeps the latitudes exact, so rows -36 and 36 hit the poles exactly,
      // as the tolerance in GoesThereAndBack requires.
      for (int row = -36; row <= 36; ++row) {
        for (int longitude = -180; longitude <= 180; longitude += 3) {
          const GeoPoint point{row * 2.5, static_cast<double>(longitude)};
          if (!InDomain(parameters, point)) continue;
          ASSERT_TRUE(GoesThereAndBack(projection, point));
        }
      }
    }
  }
}

TEST(Projection, WorldMapsInvertAtRandomPointsAndBesideTheirAxesAndRims) {
  std::mt19937 random(1);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (const int code : {5, 9}) {
    // With the reference at 0, a longitude is itself the distance from the central meridian: 1e-7
    // is beside the axis and 179.9999999 beside the rim.
    const Projection projection(With(OfEarth(code), &ProjectionParameters::reference_longitude, 0), {});
    for (int i = 0; i < 20000; ++i) ASSERT_TRUE(GoesThereAndBack(projection, {90 * unit(random), 180 * unit(random)}));
    for (const double latitude : {1e-7, 1e-5, 1e-3, 45.0, 80.0, 89.999, 89.9999999}) {
      for (const double longitude : {1e-7, 1e-4, 90.0, 179.9999999, 180.0}) {
        EXPECT_TRUE(GoesThereAndBack(projection, {latitude, -longitude}));
      }
    }
  }
}

TEST(Projection, ObliqueMercatorHasNoHolesWhereItsFormulasDivideByZero) {
  // The central line starts at the origin, so it is the sphere's meridians 100 E and 80 W that are a quarter turn away.
  ProjectionParameters parameters = OfSphere(7);
  parameters.origin_latitude = 0;
  parameters.first_point = {0, 10};
  parameters.second_point = {45, 100};
  const Projection projection(parameters, {});
  // The two points are a quarter turn apart and their line leaves the equator at 45 degrees, so
  // its length splits into equal x and y of about 7081.5.
  const double leg = 0.9996 * kAxis * kHalfPi / std::sqrt(2);
  EXPECT_THAT(projection.Project(parameters.second_point).point,
              testing::FieldsAre(testing::DoubleNear(leg, 1e-6), testing::DoubleNear(leg, 1e-6)));
  EXPECT_TRUE(GoesThereAndBack(projection, {-70, 100}));
  EXPECT_TRUE(GoesThereAndBack(projection, {70, -80}));
  // This point is a quarter turn from the whole central line, where the map runs to infinity.
  EXPECT_EQ(projection.Project(GeoPoint{45, -80}).status.number, 2001);
}

TEST(Projection, ObliqueMercatorTakesTheShortWayAcrossTheDateLine) {
  ProjectionParameters parameters = OfEarth(7);
  const MapPoint expected = Projection(parameters, {}).Project(GeoPoint{35, -100}).point;
  // Both points turn 80 degrees west: -122.3 + 280 is 157.7, the same meridian as -202.3, and
  // -80.2 becomes -160.2. Their plain difference is now 317.9 instead of 42.1, so the long way
  // round would give another line. The tested point turns along, from -100 to 180.
  parameters.first_point.longitude += 280;
  parameters.second_point.longitude -= 80;
  const MapPoint turned = Projection(parameters, {}).Project(GeoPoint{35, 180}).point;
  EXPECT_NEAR(std::hypot(turned.x - expected.x, turned.y - expected.y), 0, 1e-6);
}

TEST(Projection, AFailedSetUpFailsEveryCall) {
  using P = ProjectionParameters;
  // Parallels of -45 and 45 cancel out, which gives 301 or 401 by code. For code 7, equal
  // latitudes of the two points, or a pole as first point or origin, give 2002.
  const std::pair<P, int> cases[] = {
      {OfEarth(0), 1},
      {OfEarth(14), 1},
      {With(OfEarth(1), &P::semi_minor_axis, 6400), 2},
      {With(OfEarth(4), &P::semi_minor_axis, 0), 2},
      {With(OfEarth(10), &P::semi_major_axis, 0), 2},
      {With(OfEarth(6), &P::scale_factor, 0), 3},
      {With(OfEarth(3), &P::first_parallel, 91), 4},
      {With(OfEarth(2), &P::first_parallel, -45), 301},
      {With(OfEarth(3), &P::first_parallel, -45), 401},
      {With(OfEarth(8), &P::first_parallel, -45), 401},
      {With(OfEarth(7), &P::first_point, {25.7, 0}), 2002},
      {With(OfEarth(7), &P::first_point, {90, 0}), 2002},
      {With(OfEarth(7), &P::origin_latitude, -90), 2002},
  };
  for (const auto& [parameters, number] : cases) {
    const Projection projection(parameters, {});
    // This is the origin itself, so the failure has to come from the set-up, and the inverse must
    // repeat its number.
    EXPECT_EQ(projection.Project(GeoPoint{40, -96}).status.number, number);
    EXPECT_EQ(projection.Project(MapPoint{1, 1}).status.number, number);
  }
  EXPECT_EQ(Projection(OfEarth(9), {.highest_code = 8}).Project(GeoPoint{}).status.message, "ILLEGAL PROJECTION");
  EXPECT_TRUE(Projection(With(OfEarth(9), &P::semi_minor_axis, 0), {}).Project(GeoPoint{}).ok());
}

TEST(Projection, PointsWithoutAnImageHaveTheirStatus) {
  const GeoPoint antipode{-40, 84};
  const std::tuple<ProjectionParameters, GeoPoint, int> cases[] = {
      {OfEarth(1), {90.001, -96}, 4}, {OfEarth(3), {-90, 0}, 402},         {OfEarth(4), {90, 0}, 501},
      {OfSphere(1), {0, -6}, 901},    {OfEarth(10), antipode, 1001},       {OfEarth(13), antipode, 1101},
      {OfEarth(12), antipode, 1201},  {OfEarth(11), {-50.001, -96}, 1401},
  };
  for (const auto& [parameters, point, number] : cases) {
    EXPECT_EQ(Projection(parameters, {}).Project(point).status.number, number);
  }
}

TEST(Projection, PointsThatDoNotInvertHaveTheirStatus) {
  const auto flat = [](int code) { return With(OfEarth(code), &ProjectionParameters::semi_minor_axis, 100); };
  // Several points lie just outside their map: 12757 exceeds the diameter 12756.274, 20038 exceeds
  // half the circumference 20037.508, and (4600, 4600) is 6505 from the centre although each
  // coordinate is below the radius.
  const std::tuple<ProjectionParameters, MapPoint, int> cases[] = {
      {OfEarth(8), {0, 11000}, 4},     {flat(2), {0, 2000}, 21},          {flat(4), {0, 1000}, 22},
      {flat(1), {0, 100}, 23},         {OfEarth(5), {30000, 5000}, 24},   {OfEarth(13), {0, 12757}, 1102},
      {OfEarth(12), {20038, 0}, 1202}, {OfEarth(11), {4600, 4600}, 1402}, {OfEarth(9), {15000, 15000}, 1901},
      {OfEarth(9), {0, 20038}, 1901},
  };
  for (const auto& [parameters, point, number] : cases) {
    EXPECT_EQ(Projection(parameters, {}).Project(point).status.number, number);
  }
}

TEST(Projection, WildInputNeverGivesAWildSuccess) {
  const double wild[] = {0, 1e-300, -90, 1e5, -1e18, 1e300, std::numeric_limits<double>::infinity(), std::nan("")};
  for (int code = 1; code <= 13; ++code) {
    const auto parallel_at_pole = With(OfEarth(code), &ProjectionParameters::second_parallel, 90);
    for (const ProjectionParameters& parameters : {OfEarth(code), OfSphere(code), parallel_at_pole}) {
      const Projection projection(parameters, {});
      for (const double a : wild) {
        for (const double b : wild) {
          const Projected<MapPoint> map = projection.Project(GeoPoint{a, b});
          const Projected<GeoPoint> geo = projection.Project(MapPoint{a, b});
          // A failure is acceptable here, and a success must be finite. The comparison with 90 is
          // false for NaN, so it catches that too.
          EXPECT_TRUE(!map.ok() || (std::isfinite(map.point.x) && std::isfinite(map.point.y)));
          EXPECT_TRUE(!geo.ok() || (std::abs(geo.point.latitude) <= 90 && std::isfinite(geo.point.longitude)));
        }
      }
    }
  }
}

TEST(Projection, TheThresholdDecidesWhetherANearSphereIsOne) {
  const auto parameters = With(OfEarth(1), &ProjectionParameters::semi_minor_axis, kAxis * (1 - 1e-12));
  const GeoPoint infinitely_far_on_a_sphere{0, -6};
  // By default so small a flattening counts as none, and this point fails as it does for
  // OfSphere(1). With uniform_threshold the flattening counts and the point succeeds.
  EXPECT_FALSE(Projection(parameters, {}).Project(infinitely_far_on_a_sphere).ok());
  EXPECT_TRUE(Projection(parameters, {.uniform_threshold = true}).Project(infinitely_far_on_a_sphere).ok());
}

TEST(Projection, TransverseMercatorTakesANorthingBeyondThePoleAsThePole) {
  // The pole is less than 10015 from the equator, so -11000 lies beyond it. The easting of 50 is
  // dropped in favour of the reference longitude.
  EXPECT_THAT(Projection(OfEarth(1), {}).Project(MapPoint{50, -11000}).point,
              testing::FieldsAre(-90, testing::DoubleEq(-96)));
}

}  // namespace
}  // namespace punkta
