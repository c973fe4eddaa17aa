/*
 * Tells whether a site belongs to a section and how far along its line it lies. The cross product
 * divided by the length gives the distance from the line.
 */
#include "sections/corridor.h"

#include "formats/rounding.h"

namespace punkta::sections {

Corridor::Corridor(MapPoint first, MapPoint second, float reach)
    : first_(first), second_(second), reach_(reach), length_(Distance(first, second)) {}

std::optional<double> Corridor::PositionOf(MapPoint point) const {
  // Leaves before the division when the length is zero, subnormal, infinite or NaN.
  if (!std::isnormal(length_)) return std::nullopt;
  const double cross = (second_.y - first_.y) * (point.x - first_.x) - (second_.x - first_.x) * (point.y - first_.y);
  const double from_line = std::abs(cross) / length_;
  // Compared as singles, so that a site 0.7 away lies within a typed reach of 0.7.
  if (!(static_cast<float>(from_line) <= reach_)) return std::nullopt;

  const double from_first = Distance(first_, point);
  if (from_first > length_ || Distance(second_, point) > length_) return std::nullopt;
  // Pythagoras: a site 5 from the first end and 3 from the line lies at 4. Rounding could make the
  // difference negative, hence the 0.
  return std::sqrt(MaxOf(from_first * from_first - from_line * from_line, 0.0));
}

}  // namespace punkta::sections
