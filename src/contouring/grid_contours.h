#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "contouring/contour_line.h"
#include "contouring/grid.h"

namespace punkta::contouring {

/// A level that crosses this many cells or more, a saddle counting twice, is not contoured.
inline constexpr std::size_t kPairLimit = 1600;

/// The lines of one level: first those that start on the grid's border, then all others. Cells with a corner without
/// value have none. Nothing when the level reaches kPairLimit.
///
/// So that no node lies on the level, a level of 0 is contoured as 1E-12, and a node that equals the level grows by a
/// millionth of itself, for good.
std::optional<std::vector<ContourLine>> ContourGridLevel(Grid& grid, float level);

}  // namespace punkta::contouring
