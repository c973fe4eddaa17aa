#pragma once

#include <functional>
#include <vector>

#include "contouring/sample.h"

namespace punkta::contouring {

/// Two or more points of one level. A line through a triangle has two; a closed line ends with its first point.
struct ContourLine {
  float level;
  std::vector<Location> points;
};

/// Takes lines as they are found or read.
using LineVisitor = std::function<void(const ContourLine&)>;

}  // namespace punkta::contouring
