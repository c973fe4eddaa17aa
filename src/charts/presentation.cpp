/*
 * Draws each chart through one callback for screen and hard copies alike, and offers to store it
 * in a map data base.
 */
#include "charts/presentation.h"

#include "shell/map_base_prompt.h"
#include "shell/plot_view.h"

namespace punkta {

bool ShowAndCopy(PlotShell& shell, InchPoint plot_size, const std::function<void(Device&)>& draw,
                 const Presentation& presentation) {
  ScreenDevice screen = FitPlotToScreen(shell, plot_size);
  draw(screen);
  while (true) {
    shell.console.AskLine(OnPromptLine(Marked(presentation.closing_line)));
    if (presentation.ask_to_start_over()) return false;
    // An empty result ends the loop; after a copy the closing line is shown again, so one chart
    // can go to several devices in turn.
    std::optional<HardCopy> copy = ChangePlotDevice(shell, presentation.choose_setup);
    if (!copy) return true;
    draw(copy->device());
    copy->Close();
  }
}

void OfferMapBase(Shell& shell, InchPoint plot_size, const std::function<void(MapBase&)>& write) {
  if (!shell.console.AskYes(OnPromptLine(Marked("WRITE OUT KARTEX DATA BASE(y/N)")))) return;
  MapBase base = AskMapBase(shell, plot_size);
  write(base);
  base.Close();
}

}  // namespace punkta
