#pragma once

#include <limits>
#include <optional>

#include "contouring/contour_line.h"
#include "projection/coordinates.h"

namespace punkta::contouring {

/// Finds which of the lines shown to it passes closest to a picked position.
class NearestContour {
 public:
  explicit NearestContour(MapPoint pick) : pick_(pick) {}

  /// A segment counts with its perpendicular distance when neither end is farther from the pick than the segment is
  /// long, and otherwise with its ends.
  void Consider(const ContourLine& line);

  /// Nothing when there has been no line.
  std::optional<float> level() const { return level_; }

 private:
  MapPoint pick_;
  double best_distance_ = std::numeric_limits<double>::infinity();
  std::optional<float> level_;
};

}  // namespace punkta::contouring
