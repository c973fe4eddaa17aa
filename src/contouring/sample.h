#pragma once

#include <array>

#include "projection/coordinates.h"

namespace punkta::contouring {

/// A position in map units, in the single precision that all of ISOLINER's files hold.
struct Location {
  float x, y;
  friend bool operator==(Location, Location) = default;
};

inline MapPoint OnMap(Location at) { return {at.x, at.y}; }

/// A data point: where it lies, and the value of the selected column.
struct Sample {
  Location at;
  float z;
};

/// Three data points, in the order in which they were read.
using Triangle = std::array<Sample, 3>;

}  // namespace punkta::contouring
