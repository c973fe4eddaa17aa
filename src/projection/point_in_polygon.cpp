#include "projection/point_in_polygon.h"

#include <utility>

namespace punkta {
namespace {

/// The cosine of 2e-5 radians.
constexpr double kEdgeTolerance = 0.9999999998;

double Dot(MapPoint a, MapPoint b) { return a.x * b.x + a.y * b.y; }

bool AreOpposite(MapPoint a, MapPoint b) {
  const double dot = Dot(a, b);
  return dot < 0 && dot * dot >= kEdgeTolerance * kEdgeTolerance * Dot(a, a) * Dot(b, b);
}

/// Whether the edge from `a` to `b` crosses the x axis right of the origin. An end on the axis counts as below it.
bool CrossesOnRight(MapPoint a, MapPoint b) {
  const bool rises = b.y > 0;
  return (a.y > 0) != rises && (a.x * b.y > b.x * a.y) == rises;
}

}  // namespace

MapPolygon::MapPolygon(std::vector<MapPoint> vertices) : vertices_(std::move(vertices)), box_(BoxAround(vertices_)) {}

PolygonPlace PointInPolygon(const MapPolygon& polygon, MapPoint point) {
  if (ClipOutcode(point, polygon.box()) != 0) return PolygonPlace::kOutside;
  const auto toward = [point](MapPoint vertex) { return MapPoint{vertex.x - point.x, vertex.y - point.y}; };

  if (polygon.vertices().back() == point) return PolygonPlace::kOnVertex;
  MapPoint from = toward(polygon.vertices().back());
  bool inside = false;
  for (const MapPoint vertex : polygon.vertices()) {
    if (vertex == point) return PolygonPlace::kOnVertex;
    const MapPoint to = toward(vertex);
    if (AreOpposite(from, to)) return PolygonPlace::kOnEdge;
    if (CrossesOnRight(from, to)) inside = !inside;
    from = to;
  }
  return inside ? PolygonPlace::kInside : PolygonPlace::kOutside;
}

}  // namespace punkta
