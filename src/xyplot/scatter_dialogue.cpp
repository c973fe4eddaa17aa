/*
 * Questions the user until both axes and the marker of a plot are settled. The menu comes first
 * because the kind of an axis decides whether its range is typed or taken from the column's
 * decades. A bad number is asked for again on the spot, while a column that cannot be shown leads
 * back to the question for the X column.
 */
#include "xyplot/scatter_dialogue.h"

#include "charts/start_up.h"
#include "formats/number_form.h"

namespace punkta::xyplot {
namespace {

using Columns = std::span<const ColumnStatistics>;

struct AxisOption {
  AxisKind x, y;
};

/// Nothing for the exit.
std::optional<AxisOption> ShowOptionMenu(Console& console) {
  ReturnToTextScreen(console.screen());
  console.WriteLine("FOLLOWING OPTIONS ARE AVAILABLE:");
  console.WriteLine();
  console.WriteLine("1 = X VERSUS Y");
  console.WriteLine("2 = X VERSUS LOG BASE 10 OF Y");
  console.WriteLine("3 = LOG BASE 10 OF X VERSUS Y");
  console.WriteLine("4 = LOG BASE 10 VERSUS LOG BASE 10 OF Y");
  console.WriteLine("5 = EXIT");
  console.WriteLine();

  const Prompt prompt = Marked("ENTER OPTION: ");
  while (true) {
    const int option = console.Ask<int>(prompt);
    if (option == 1) return AxisOption{AxisKind::kLinear, AxisKind::kLinear};
    if (option == 2) return AxisOption{AxisKind::kLinear, AxisKind::kLogarithmic};
    if (option == 3) return AxisOption{AxisKind::kLogarithmic, AxisKind::kLinear};
    if (option == 4) return AxisOption{AxisKind::kLogarithmic, AxisKind::kLogarithmic};
    if (option == 5) return std::nullopt;
    console.Refuse(prompt, "THE OPTIONS ARE 1 TO 5");
  }
}

/// Nothing when the user wants the menu again.
std::optional<int> AskXColumn(Console& console) {
  // Negative numbers leave as 0 does. Whether the column exists is tested later, in AskAxisRange.
  const int column = console.Ask<int>("ENTER DATA COLUMN FOR X AXIS(0 TO EXIT): ");
  if (column < 1) return std::nullopt;
  return column;
}

// Zero is no way out here, unlike for X: the loop runs until the number is at least 1.
int AskYColumn(Console& console) {
  const Prompt prompt = "ENTER DATA COLUMN FOR Y AXIS: ";
  while (true) {
    if (const int column = console.Ask<int>(prompt); column >= 1) return column;
    console.Refuse(prompt, "THE COLUMNS ARE NUMBERED FROM 1");
  }
}

// The limits are shown first because the start and scale have to suit them. A range gets out of
// the loop only when FaultOf finds nothing wrong, which is what LinearAxis requires.
LinearRange AskLinearRange(Console& console, const ColumnStatistics& statistics) {
  console.WriteLine("MINIMUM VALUE= " + PrintedForm(statistics.minimum));
  console.WriteLine("MAXIMUM VALUE= " + PrintedForm(statistics.maximum));
  const Prompt prompt = "ENTER START,SCALE,TICKS: ";
  while (true) {
    const auto [start, scale, tick_interval] = console.Ask<float, float, float>(prompt);
    const LinearRange range{start, scale, tick_interval};
    const std::optional<std::string> fault = FaultOf(range, statistics);
    if (!fault) return range;
    console.Refuse(prompt, *fault);
  }
}

/// Nothing, after a message, when there is no such column or an axis of this kind cannot show it.
std::optional<AxisSetting> AskAxisRange(Console& console, Columns columns, int column, AxisKind kind) {
  // Has to come before the indexing below. Both callers have already ruled out numbers under 1.
  if (!CheckColumnNumber(console, column, static_cast<int>(columns.size()))) return std::nullopt;
  // Users count columns from 1, so column 2 is element 1.
  const ColumnStatistics& statistics = columns[column - 1];
  if (kind == AxisKind::kLinear) return LinearAxis(column, statistics, AskLinearRange(console, statistics));
  // A single value at or below zero rules out the whole column, since it has no logarithm.
  if (statistics.not_above_zero == 0) return LogarithmicAxis(column, statistics);
  console.Beep(2);
  console.WriteLine("INVALID OPTION - COLUMN CONTAINS AT LEAST ONE VALUE <= ZERO");
  console.WriteLine("RETURNING TO ALLOW RETRY:");
  return std::nullopt;
}

std::optional<AxisSetting> AskYColumnAndRange(Console& console, Columns columns, AxisKind kind) {
  return AskAxisRange(console, columns, AskYColumn(console), kind);
}

}  // namespace

std::optional<ScatterSetup> AskScatterSetup(PlotShell& shell, Columns columns) {
  Console& console = shell.console;
  while (const std::optional<AxisOption> option = ShowOptionMenu(console)) {
    // An X column of 0 ends this loop and brings the menu back, where the kinds of axis can be
    // changed.
    while (const std::optional<int> x_column = AskXColumn(console)) {
      const std::optional<AxisSetting> x = AskAxisRange(console, columns, *x_column, option->x);
      if (!x) continue;
      const std::optional<AxisSetting> y = AskYColumnAndRange(console, columns, option->y);
      // When Y fails, the loop starts over and X is asked for again with its range. The marker
      // comes last, once both axes stand.
      if (y) return ScatterSetup{*x, *y, AskPenSymbolSize(shell)};
    }
  }
  return std::nullopt;
}

}  // namespace punkta::xyplot
