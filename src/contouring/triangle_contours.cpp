/*
 * Cuts each triangle with a level by linear interpolation along its sides, and passes each
 * two-point line to the visitor as it is found, refilling one ContourLine throughout.
 */
#include "contouring/triangle_contours.h"

#include <algorithm>
#include <array>
#include <optional>

namespace punkta::contouring {
namespace {

/// Where the side from `a` to `b` has this level, its ends included. A side that is level throughout gives `a`.
std::optional<Location> Meeting(const Sample& a, const Sample& b, float level) {
  if (level == a.z) return a.at;
  if (level == b.z) return b.at;
  if ((level > a.z) == (level > b.z)) return std::nullopt;
  // The level now lies strictly between the two values, so the divisor is not zero. From 0 to 10,
  // level 5 gives a share of 0.5, the midpoint.
  const float share = (level - a.z) / (b.z - a.z);
  return Location{a.at.x + share * (b.at.x - a.at.x), a.at.y + share * (b.at.y - a.at.y)};
}

std::optional<std::array<Location, 2>> SegmentThrough(const Triangle& triangle, float level) {
  const auto& [p1, p2, p3] = triangle;
  std::optional<Location> from = Meeting(p1, p3, level), to = Meeting(p2, p3, level);
  // With values 0, 10 and 4 and level 5, only side p2-p3 has been met so far. It stays as `to`,
  // and p1-p2 supplies `from`.
  if (level > std::min(p1.z, p2.z) && level < std::max(p1.z, p2.z)) {
    if (from) to = from;
    from = Meeting(p1, p2, level);
  }
  if (!from || !to || from == to) return std::nullopt;
  return std::array{*from, *to};
}

}  // namespace

void ContourLevel(std::span<const Triangle> triangles, float level, const Trim& trim, const LineVisitor& visit) {
  ContourLine line{level, {}};
  for (const Triangle& triangle : triangles) {
    const auto ends = SegmentThrough(triangle, level);
    if (!ends || !Admits(trim, ends->front()) || !Admits(trim, ends->back())) continue;
    line.points.assign(ends->begin(), ends->end());
    visit(line);
  }
}

}  // namespace punkta::contouring
