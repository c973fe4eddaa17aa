#pragma once

#include <array>

namespace punkta::contouring {

/// A position in map units, in the single precision that all of ISOLINER's files hold.
struct Location {
  float x, y;
  friend bool operator==(Location, Location) = default;
};

/// A data point: where it lies, and the value of the selected column.
struct Sample {
  Location at;
  float z;
};

/// Three data points, in the order in which they were read.
using Triangle = std::array<Sample, 3>;

}  // namespace punkta::contouring
