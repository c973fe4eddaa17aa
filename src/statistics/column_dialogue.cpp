/*
 * Asks which column to work on and shows the range of its values. `AskColumnChoice` builds on
 * `AskDataColumn` and passes its empty answer on, so a user who leaves is not asked about
 * logarithms.
 */
#include "statistics/column_dialogue.h"

#include <cmath>
#include <string>

#include "charts/prompts.h"
#include "charts/start_up.h"
#include "formats/number_form.h"

namespace punkta::statistics {

namespace {

// A logarithm of 2 gives the printed form of 100 and then that of 2. The power is computed in
// double and narrowed to the float precision of the data.
std::string WithAntilogarithm(float logarithm) {
  return PrintedForm(static_cast<float>(std::pow(10.0, logarithm))) + PrintedForm(logarithm);
}

}  // namespace

std::optional<int> AskDataColumn(Console& console, int column_count, const Prompt& prompt) {
  while (true) {
    ReturnToTextScreen(console.screen());
    const int column = console.Ask<int>(prompt);
    // Tested before the column check, so that an answer meant for leaving is not refused as a bad
    // column.
    if (column <= 0) return std::nullopt;
    if (CheckColumnNumber(console, column, column_count)) return column;
  }
}

std::optional<ColumnChoice> AskColumnChoice(Console& console, int column_count) {
  const std::optional<int> column = AskDataColumn(console, column_count);
  if (!column) return std::nullopt;
  return ColumnChoice{*column, console.AskYes("LOGS BASE 10?(y/N): ")};
}

void ShowExtremes(Console& console, const SortedColumn& column) {
  if (column.choice().logarithms) {
    console.WriteLine("MINIMUM, LOG=" + WithAntilogarithm(column.minimum()));
    console.WriteLine("MAXIMUM, LOG=" + WithAntilogarithm(column.maximum()));
  } else {
    console.WriteLine("MINIMUM =" + PrintedForm(column.minimum()));
    console.WriteLine("MAXIMUM =" + PrintedForm(column.maximum()));
  }
  console.WriteLine();
}

}  // namespace punkta::statistics
