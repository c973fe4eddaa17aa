/*
 * Asks for the three data columns and the pen symbol of a ternary diagram, settles the rotation of
 * hard copies and words the line under the plot. The user can leave only at the A axis; once that
 * has an answer, the setup is always completed.
 */
#include "statistics/ternax/dialogue.h"

#include <string_view>

#include "statistics/column_dialogue.h"

namespace punkta::statistics {

namespace {

std::optional<int> AskAxisColumnA(Console& console, int column_count) {
  return AskDataColumn(console, column_count, "ENTER DATA COLUMN FOR A AXIS(0 TO EXIT): ");
}

// Repeats until the answer lies from 1 to `column_count`. Unlike at the A axis, 0 is refused here
// and is no way out.
int AskFurtherColumn(Console& console, int column_count, const Prompt& prompt, std::string_view refusal) {
  while (true) {
    const int column = console.Ask<int>(prompt);
    if (column > 0 && column <= column_count) return column;
    RefuseUntilKey(console, {refusal});
  }
}

std::optional<TernaryColumns> AskTernaryColumns(Console& console, int column_count) {
  const std::optional<int> a = AskAxisColumnA(console, column_count);
  if (!a) return std::nullopt;
  const int b =
      AskFurtherColumn(console, column_count, "ENTER DATA COLUMN FOR B AXIS: ", "VALUE IS <=0 OR > # OF COLS.");
  const int c =
      AskFurtherColumn(console, column_count, "ENTER DATA COLUMN FOR C AXIS: ", "VALUE IS = 0 OR > # OF COLS.");
  return TernaryColumns{*a, b, c};
}

}  // namespace

std::optional<TernarySetup> AskTernarySetup(PlotShell& shell, int column_count) {
  const std::optional<TernaryColumns> columns = AskTernaryColumns(shell.console, column_count);
  if (!columns) return std::nullopt;
  return TernarySetup{*columns, AskPenSymbolSize(shell)};
}

PlotterSetup RotationQuestion::operator()(HardCopyKind kind) {
  // Kept in the member, so that a later plot file is turned the same way; false until the plotter
  // question has been put.
  if (kind == HardCopyKind::kPlotter) rotate_ = console_.AskYes(OnPromptLine(Marked("ROTATE?(y/N):")));
  return {.rotate = rotate_};
}

std::string ClosingLine(const TernaryDiagram& diagram) {
  std::string line = Presentation{}.closing_line;
  // With 2 skipped records the line begins "2 RECORDS SKIPPED: VALUES SUM TO 0 - "; with none it
  // is the usual one.
  if (diagram.skipped == 0) return line;
  return std::to_string(diagram.skipped) + (diagram.skipped == 1 ? " RECORD" : " RECORDS") +
         " SKIPPED: VALUES SUM TO 0 - " + line;
}

}  // namespace punkta::statistics
