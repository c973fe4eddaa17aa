/*
 * Loads the input once and then makes plot after plot from it until the user leaves the menu. Each
 * round asks for a setup, fits the line, shows the plot and offers the export, with one fit
 * serving all three outputs.
 */
#include "xyplot/scatrix.h"

#include <utility>

#include "charts/presentation.h"
#include "charts/start_up.h"
#include "xyplot/scatter_dialogue.h"
#include "xyplot/scatter_export.h"
#include "xyplot/scatter_plot.h"

namespace punkta::xyplot {

void ScatrixMain(Shell& program_shell) {
  PlotShell shell(program_shell);
  ChartInput input = StartProgram(shell, {"   S  C  A  T  R  I  X"});
  if (input.header.record_count == 0) {
    throw Fatal("FILE " + input.file.name() + " HAS NO RECORDS TO PLOT", Fatal::Notice::kBeepAndShow);
  }
  std::vector<ColumnStatistics> columns(input.header.column_count);
  // The callback fills the statistics during the load, so they must have their size before it and
  // are complete only after it.
  const ValueScratch data =
      LoadValues(shell, std::move(input), [&](auto values) { UpdateColumnStatistics(columns, values); });

  while (const auto setup = AskScatterSetup(shell, columns)) {
    const std::optional<Regression> fit = FitLine(data, *setup);
    const auto draw = [&](Device& device) { DrawScatterPlot(device, shell.font(), data, *setup, fit); };
    ShowAndCopy(shell, setup->size(), draw, {.closing_line = ResultsLine(fit)});
    ExportScatterToMapBase(shell, data, *setup, fit);
  }
}

}  // namespace punkta::xyplot
