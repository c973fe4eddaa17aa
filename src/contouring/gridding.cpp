/*
 * Turns triangles into values at grid nodes. For each triangle, `InterpolateIn` fits a plane,
 * narrows the grid to the rows and columns around the triangle, and tests each node there against
 * the outline and the trim before it visits it. Nothing is kept between triangles, so a node may
 * be visited more than once, in the order of the triangles.
 */
#include "contouring/gridding.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace punkta::contouring {
namespace {

/// A triangle is degenerate when all but this share of its area cancels out, whatever the unit of either axis.
constexpr double kLeastArea = 1e-12;

struct Plane {
  Sample origin;
  double x_slope, y_slope;

  double At(MapPoint point) const {
    return origin.z + x_slope * (point.x - origin.at.x) + y_slope * (point.y - origin.at.y);
  }
};

std::optional<Plane> PlaneThrough(const Triangle& triangle) {
  struct Step {
    double x, y, z;
  };
  const Sample origin = triangle[0];
  const auto step_to = [origin](const Sample& to) {
    // Widened to double before subtracting, so that small differences between large coordinates
    // are not rounded to a single.
    return Step{double{to.at.x} - origin.at.x, double{to.at.y} - origin.at.y, double{to.z} - origin.z};
  };
  const Step a = step_to(triangle[1]), b = step_to(triangle[2]);
  // Twice the signed area. Its sign cancels out in the slopes, so the corners may run either way
  // round.
  const double area = a.x * b.y - a.y * b.x;
  if (std::abs(area) <= kLeastArea * (std::abs(a.x * b.y) + std::abs(a.y * b.x))) return std::nullopt;
  // Cramer's rule: steps (10, 0, 5) and (0, 10, 2) give area 100, x slope 50 / 100 = 0.5 and y
  // slope 20 / 100 = 0.2.
  return Plane{origin, (a.z * b.y - a.y * b.z) / area, (a.x * b.z - a.z * b.x) / area};
}

/// The rows or columns that may lie from `low` to `high`, with one to spare against rounding.
struct Candidates {
  // With minimum 0, step 10 and 11 lines, 32 to 58 gives 3 - 1 = 2 to 6 + 1 = 7. Far outside the
  // grid `first` exceeds `last`, and the loops do not run.
  Candidates(const GridAxis& axis, double low, double high)
      : first(std::max(RoundToEven((low - axis.minimum) / axis.step) - 1, 0)),
        last(std::min(RoundToEven((high - axis.minimum) / axis.step) + 1, axis.count() - 1)) {}

  int first, last;
};

void InterpolateIn(const Triangle& triangle, const GridLayout& layout, const Trim& trim, const NodeVisitor& visit) {
  const std::optional<Plane> plane = PlaneThrough(triangle);
  if (!plane) return;
  const MapPolygon outline({OnMap(triangle[0].at), OnMap(triangle[1].at), OnMap(triangle[2].at)});
  const auto [lowest, highest] = std::minmax<double>({triangle[0].z, triangle[1].z, triangle[2].z});
  const Candidates rows(layout.y, outline.box().low.y, outline.box().high.y);
  const Candidates columns(layout.x, outline.box().low.x, outline.box().high.x);
  for (int row = rows.first; row <= rows.last; ++row) {
    for (int column = columns.first; column <= columns.last; ++column) {
      const Location at = layout.At({row, column});
      if (!Holds(outline, at) || !Admits(trim, at)) continue;
      // Rounding can carry the plane slightly past its corner values, hence the clamp.
      visit({row, column}, static_cast<float>(std::clamp(plane->At(OnMap(at)), lowest, highest)));
    }
  }
}

}  // namespace

void InterpolateNodes(std::span<const Triangle> triangles, const GridLayout& layout, const Trim& trim,
                      const NodeVisitor& visit) {
  for (const Triangle& triangle : triangles) InterpolateIn(triangle, layout, trim, visit);
}

}  // namespace punkta::contouring
