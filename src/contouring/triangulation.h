#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "contouring/sample.h"

namespace punkta::contouring {

/// The triangle around the unit square that the points are put into, in normalised units.
inline constexpr std::array<Location, 3> kSuperTriangle{{{-1, -1}, {5, -1}, {-1, 5}}};

/// The first vertex number of a data point: 0 to 2 are the super-triangle, and sample i is vertex i + 3.
inline constexpr int kFirstDataVertex = 3;

struct TriangleEntry {
  std::array<int, 3> vertices;  ///< ascending
  float squared_radius;         ///< of the circumcircle, in normalised units

  /// Whether it is drawn, contoured and gridded. The thin triangles along the edge of the data are not.
  bool kept() const { return vertices[0] >= kFirstDataVertex && squared_radius <= 1; }
};

/// The Delaunay triangulation of the super-triangle and the samples, with each axis normalised so that the samples
/// span the unit square. The samples are put in one by one, and one that lies on a circumcircle counts as inside it;
/// `on_point` is told the number of each, from 1. Every decision is exact.
///
/// The locations must be distinct, and must differ in x as well as in y.
std::vector<TriangleEntry> Triangulate(std::span<const Sample> samples, const std::function<void(int)>& on_point = {});

/// The kept triangles of a table, in its order.
std::vector<Triangle> KeptTriangles(std::span<const TriangleEntry> table, std::span<const Sample> samples);

}  // namespace punkta::contouring
