/*
 * Switches to graphics, sets a view from minus half to plus half the plot's size, and returns a
 * device built with the same half extent.
 */
#include "shell/plot_view.h"

#include <utility>

namespace punkta {

ScreenDevice FitPlotToScreen(PlotShell& shell, InchPoint plot_size, LineTypeTable line_types) {
  const FinePoint half = HalfExtent(plot_size);
  shell.ShowGraphicsScreen();
  shell.screen.canvas().SetView(FitViewport(shell.screen_kind(), plot_size.x, plot_size.y), {-half.x, -half.y},
                                {half.x, half.y});
  return {shell.screen, half, std::move(line_types)};
}

}  // namespace punkta
