/*
 * Collects the user's choices for a probability plot in two stages. The setup comes before the
 * column is read; the value axis needs the sorted column, because its bounds are tested against
 * the maximum.
 */
#include "statistics/cumula/dialogue.h"

#include <utility>

#include "formats/steps.h"
#include "statistics/column_dialogue.h"

namespace punkta::statistics {

std::optional<ProbabilitySetup> AskProbabilitySetup(PlotShell& shell, int column_count) {
  const std::optional<ColumnChoice> column = AskColumnChoice(shell.console, column_count);
  if (!column) return std::nullopt;
  Marker marker = AskPenSymbolSize(shell);
  return ProbabilitySetup{*column, std::move(marker), {.rotate = shell.console.AskYes("ROTATE?(y/N): ")}};
}

ValueAxis AskValueAxis(Console& console, const SortedColumn& column) {
  ShowExtremes(console, column);
  const Prompt prompt = "Enter Lower Bound,SCALE: ";
  while (true) {
    const auto [lower_bound, scale] = console.Ask<float, float>(prompt);
    // The order of the tests matters: when `IsUsableStep` is reached, the scale is known to be
    // positive and the distance to the maximum not negative. After a refusal both numbers are
    // asked for again.
    if (scale <= 0) {
      console.Refuse(prompt, "THE SCALE MUST BE ABOVE ZERO");
    } else if (lower_bound > column.maximum()) {
      console.Refuse(prompt, "THE LOWER BOUND MUST NOT BE ABOVE THE MAXIMUM");
    } else if (!IsUsableStep(column.maximum() - lower_bound, scale)) {
      console.Refuse(prompt, kStepRefusal);
    } else {
      return {lower_bound, scale};
    }
  }
}

}  // namespace punkta::statistics
