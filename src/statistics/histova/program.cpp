/*
 * Runs the dialogue from start-up to the closing of the report, one column at a time. A column's
 * statistics come first; its sorted values then feed the frequency table, and the table feeds the
 * histogram. Class limits can be changed after the histogram is seen, which repeats the table and
 * the histogram but not the statistics.
 */
#include "statistics/histova/program.h"

#include <utility>

#include "charts/presentation.h"
#include "charts/start_up.h"
#include "statistics/column_dialogue.h"
#include "statistics/histova/dialogue.h"
#include "statistics/histova/drawing.h"
#include "statistics/histova/export.h"
#include "statistics/histova/report.h"

namespace punkta::statistics {

namespace {

constexpr Title kTitle{"   H  I  S  T  O  V  A", "    Version 8.00    "};

void DrawFrequencyTableAndHistogram(PlotShell& shell, const SortedColumn& column, ReportOptions options,
                                    Report& report) {
  const Presentation presentation{.ask_to_start_over = [&] { return AskToChangeLimits(shell.console); }};
  while (true) {
    const FrequencyTable table = BuildFrequencyTable(column, AskClassLimits(shell.console, column));
    // Shown in every round, so the report file also receives the tables whose limits are given up
    // later.
    report.Show(table);
    // Without a histogram there is no offer to change the limits: each column gets one table.
    if (!options.histograms) return;

    const Histogram histogram = LayOutHistogram(table);
    const int bar_pen = AskBarPen(shell.console);
    const auto draw = [&](Device& device) { DrawHistogram(device, shell.font(), histogram, bar_pen); };
    // A false result leads back to new class limits. The map base is offered only for the
    // histogram that is kept.
    if (ShowAndCopy(shell, histogram.size, draw, presentation)) {
      ExportHistogramToMapBase(shell, histogram);
      return;
    }
  }
}

void AnalyseColumn(PlotShell& shell, const ValueScratch& data, ColumnChoice choice, ReportOptions options,
                   Report& report) {
  const ColumnStatistics statistics = ComputeColumnStatistics(choice, ReadColumn(data, choice));
  report.Show(statistics);
  // Without values there is no maximum for the classes to lead up to.
  if (options.frequency_tables && !statistics.column.values().empty()) {
    DrawFrequencyTableAndHistogram(shell, statistics.column, options, report);
  }
}

}  // namespace

void StartStatisticsProgram(Shell& program_shell) {
  PlotShell shell(program_shell);
  ChartInput input = StartProgram(shell, kTitle, SymbolLoading::kNone);
  const ReportOptions options = AskReportOptions(shell.console);
  Report report(shell.console, AskReportFile(shell));
  // The input is moved from here and must not be used afterwards.
  const ValueScratch data = LoadValues(shell, std::move(input));
  while (const auto choice = AskColumnChoice(shell.console, data.column_count())) {
    AnalyseColumn(shell, data, *choice, options, report);
  }
  report.Close();
}

}  // namespace punkta::statistics
