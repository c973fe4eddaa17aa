#pragma once

#include "graphics/screen_device.h"
#include "shell/plot_shell.h"

namespace punkta {

/// Clears the graphics screen and fits a plot that reaches from (0, 0) to `plot_size` into all of it, with the plot's
/// centre at plotter unit (0, 0). Returns the device that draws there.
ScreenDevice FitPlotToScreen(PlotShell& shell, InchPoint plot_size, LineTypeTable line_types = StandardLineTypes());

/// Half of a plot's width and height in plotter units.
inline FinePoint HalfExtent(InchPoint plot_size) {
  return {plot_size.x / 2 * kPlotterUnitsPerInch, plot_size.y / 2 * kPlotterUnitsPerInch};
}

}  // namespace punkta
