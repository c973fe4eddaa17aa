/*
 * Checks the place of a point relative to a polygon, first on hand-picked cases and then on
 * thousands of random polygons. The random part compares the result with a second method, the
 * winding number, which shares no code with the tested function.
 */
#include "projection/point_in_polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace punkta {
namespace {

TEST(PointInPolygon, TellsTheFourPlacesApartOnAnOpenOrClosedBoundary) {
  // An L shape; (1.5, 1.5) lies in its notch, inside the bounding box but outside the polygon. A
  // point 4e-6 off the edge at y = 1 still counts as on it, one 6e-6 off does not.
  std::vector<MapPoint> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const MapPolygon open(ell);
  ell.push_back(ell.front());
  const std::pair<MapPoint, PolygonPlace> cases[] = {
      {{0.5, 1}, PolygonPlace::kInside},        {{1.5, 1.5}, PolygonPlace::kOutside},
      {{1, -1e-9}, PolygonPlace::kOutside},     {{0, 1}, PolygonPlace::kOnEdge},
      {{1.5, 1.000004}, PolygonPlace::kOnEdge}, {{1.5, 1.000006}, PolygonPlace::kOutside},
      {{1, 1}, PolygonPlace::kOnVertex},        {{0, 2}, PolygonPlace::kOnVertex},
  };
  for (const auto& [point, place] : cases) {
    EXPECT_EQ(PointInPolygon(open, point), place) << point.x << ", " << point.y;
    EXPECT_EQ(PointInPolygon(MapPolygon(ell), point), place) << point.x << ", " << point.y;
  }
}

/// Adds up the angles under which the edges are seen. Nothing for a point exactly on the boundary.
std::optional<long> WindingNumber(const std::vector<MapPoint>& vertices, MapPoint point) {
  double turn = 0;
  // Starting from the last vertex includes the closing edge.
  MapPoint a = vertices.back();
  for (const MapPoint b : vertices) {
    const double cross = (a.x - point.x) * (b.y - point.y) - (b.x - point.x) * (a.y - point.y);
    const double dot = (a.x - point.x) * (b.x - point.x) + (a.y - point.y) * (b.y - point.y);
    // The point is in line with the edge and not beyond either end, so no angle is defined. A
    // repeated vertex elsewhere gives cross 0 with a positive dot and adds nothing.
    if (cross == 0 && dot <= 0) return std::nullopt;
    turn += std::atan2(cross, dot);
    a = b;
  }
  // The sum is a whole number of turns apart from rounding errors, which lround removes.
  return std::lround(turn / (2 * std::numbers::pi));
}

// A coarse lattice makes rays through vertices, repeated vertices and overlapping edges common.
TEST(PointInPolygon, AgreesWithTheWindingNumberOnTangledPolygons) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(1);
  for (int round = 0; round < 4000; ++round) {
    // Even rounds use the 36 points of a 6 by 6 lattice, odd ones a lattice of 100 by 100.
    const unsigned size = round % 2 == 0 ? 6 : 100;
    const auto any_point = [&] { return MapPoint{double(random() % size), double(random() % size)}; };
    std::vector<MapPoint> vertices(1 + round % 11);
    for (MapPoint& vertex : vertices) vertex = any_point();
    const MapPolygon polygon(vertices);
    for (int i = 0; i < 30; ++i) {
      const MapPoint point = any_point();
      const PolygonPlace place = PointInPolygon(polygon, point);
      if (const std::optional<long> winding = WindingNumber(vertices, point)) {
        // Odd winding is inside, so an area circled twice counts as outside. Comparing with 0 also
        // covers negative odd numbers, whose remainder is -1.
        ASSERT_EQ(place, *winding % 2 != 0 ? PolygonPlace::kInside : PolygonPlace::kOutside) << round;
      } else {
        ASSERT_TRUE(place == PolygonPlace::kOnEdge || place == PolygonPlace::kOnVertex) << round;
      }
    }
  }
}

}  // namespace
}  // namespace punkta
