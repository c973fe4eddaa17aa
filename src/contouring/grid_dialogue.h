#pragma once

#include <span>

#include "contouring/contour_levels.h"
#include "contouring/grid.h"
#include "contouring/line_file.h"
#include "contouring/plot.h"

namespace punkta::contouring {

/// Asks for a grid, marks its nodes on the plot as they get their values, and writes the grid text file.
Grid PrepareGrid(Shell& shell, Plot& plot, std::span<const Triangle> triangles, const Trim& trim);

/// Draws the grid's contours, level by level, and stops with a message at a level that has too many pieces.
LineFile ContourGrid(Shell& shell, Plot& plot, Grid& grid, const ContourParameters& parameters);

}  // namespace punkta::contouring
