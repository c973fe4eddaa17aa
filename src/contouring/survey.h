#pragma once

#include <optional>
#include <vector>

#include "contouring/point_scratch.h"
#include "contouring/trim.h"
#include "graphics/units.h"
#include "projection/projection.h"

namespace punkta::contouring {

/// The points of a run, and what came with them.
struct Survey {
  std::optional<Projection> projection;  ///< for geographic data
  Trim trim;
  PointScratch scratch;
  std::vector<Sample> samples;  ///< the same points, without their ids
  int repeats_left_out = 0;     ///< points at a location that an earlier one has
};

struct DataExtent {
  Box<Location> area;
  float z_minimum, z_maximum;
};

/// Fatal unless the samples can make a surface with contours: three or more, differing in x, in y and in z.
DataExtent ExtentOfSurface(const std::vector<Sample>& samples);

}  // namespace punkta::contouring
