/*
 * Loads the data once, then lays out, shows and exports one diagram per round until the column
 * question yields no setup.
 */
#include "statistics/ternax/program.h"

#include <functional>

#include "charts/start_up.h"
#include "statistics/ternax/dialogue.h"
#include "statistics/ternax/drawing.h"
#include "statistics/ternax/export.h"

namespace punkta::statistics {

void StartTernaryProgram(Shell& program_shell) {
  PlotShell shell(program_shell);
  const ValueScratch data = LoadValues(shell, StartProgram(shell, {"   T  E  R  N  A  X"}));
  // Lives outside the loop and is passed by `std::ref`: a copy would lose the rotation answer
  // between diagrams.
  RotationQuestion rotation(shell.console);
  while (const auto setup = AskTernarySetup(shell, data.column_count())) {
    const TernaryDiagram diagram = LayOutTernaryDiagram(data, setup->columns);
    const auto draw = [&](Device& device) { DrawTernaryDiagram(device, shell.font(), diagram, setup->marker); };
    ShowAndCopy(shell, kTernaryPlotSize, draw, {ClosingLine(diagram), std::ref(rotation)});
    ExportTernaryToMapBase(shell, diagram, setup->marker);
  }
}

}  // namespace punkta::statistics
