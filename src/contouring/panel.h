#pragma once

#include "contouring/contour_levels.h"
#include "contouring/grid.h"
#include "platform/console.h"

// The text around the plot.

namespace punkta::contouring {

struct PanelValues {
  Box<Location> area;  ///< of the data, or of the grid once there is one
  ContourParameters contours;
  float search_radius;
};

void ShowParameterPanel(Screen& screen, const PanelValues& values);

/// The counts of rows and columns, below the parameters.
void ShowGridSize(Screen& screen, const GridLayout& layout);

/// Asks for the space bar from this column of the status line. Any key will do.
void WaitForSpaceBar(Console& console, int column);

}  // namespace punkta::contouring
