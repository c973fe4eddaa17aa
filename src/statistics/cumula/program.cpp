/*
 * Loads the data once, then plots one column after another until the set-up dialogue returns
 * nothing. Each round lays its plot out once and hands that same layout to the presentation and
 * then to the map base.
 */
#include "statistics/cumula/program.h"

#include "charts/presentation.h"
#include "charts/start_up.h"
#include "statistics/cumula/dialogue.h"
#include "statistics/cumula/drawing.h"
#include "statistics/cumula/export.h"

namespace punkta::statistics {

namespace {

void RunProbabilityPlot(PlotShell& shell, const ValueScratch& data, const ProbabilitySetup& setup) {
  const SortedColumn column(setup.column, ReadColumn(data, setup.column));
  // Tested before the axis is asked for, so that a column with fewer than two values ends in the
  // exception without a needless question.
  if (column.values().size() < 2) throw Fatal(kNoStatistics);
  const ProbabilityPlot plot = LayOutProbabilityPlot(column, AskValueAxis(shell.console, column));
  const auto draw = [&](Device& device) { DrawProbabilityPlot(device, shell.font(), plot, setup.marker); };
  ShowAndCopy(shell, plot.size(), draw, {.choose_setup = [&](HardCopyKind) { return setup.hard_copy; }});
  ExportProbabilityToMapBase(shell, plot, setup.marker);
}

}  // namespace

void StartProbabilityProgram(Shell& program_shell) {
  PlotShell shell(program_shell);
  const ValueScratch data = LoadValues(shell, StartProgram(shell, {"   C U M U L A"}, SymbolLoading::kSilent));
  while (const auto setup = AskProbabilitySetup(shell, data.column_count())) RunProbabilityPlot(shell, data, *setup);
}

}  // namespace punkta::statistics
