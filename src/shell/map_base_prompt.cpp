/*
 * Asks for the name, then the title, and builds the `MapBase` from both and the plot's corners.
 */
#include "shell/map_base_prompt.h"

#include "shell/guards.h"

namespace punkta {

MapBase AskMapBase(Shell& shell, InchPoint plot_size) {
  const std::string name = AskMapBaseName(shell, OnPromptLine(Marked("ENTER DATA BASE NAME: ")));
  const auto title = shell.console.Ask<std::string>(OnPromptLine(Marked("ENTER TITLE(8 CHARS.): ")));
  return {shell.files, name, title, PlotCorners(plot_size)};
}

}  // namespace punkta
