/*
 * Measures each segment of a line from the pick and keeps the level of the closest so far.
 */
#include "contouring/nearest_contour.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace punkta::contouring {

void NearestContour::Consider(const ContourLine& line) {
  for (std::size_t i = 1; i < line.points.size(); ++i) {
    const Location from = line.points[i - 1], to = line.points[i];
    // A segment without length would divide by zero below.
    if (from == to) continue;
    const MapPoint a{from.x - pick_.x, from.y - pick_.y}, b{to.x - pick_.x, to.y - pick_.y};
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double to_first = std::hypot(a.x, a.y), to_second = std::hypot(b.x, b.y);
    const bool between_ends = to_first <= length && to_second <= length;
    // The cross product over the length is the height above the segment: a = (-3, 2) and b = (5,
    // 2) give 16 / 8 = 2.
    const double distance = between_ends ? std::abs(a.x * b.y - a.y * b.x) / length : std::min(to_first, to_second);
    if (distance < best_distance_) {
      best_distance_ = distance;
      level_ = line.level;
    }
  }
}

}  // namespace punkta::contouring
