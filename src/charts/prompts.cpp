/*
 * Puts questions to the user and refuses answers that cannot be used.
 */
#include "charts/prompts.h"

namespace punkta {

void RefuseUntilKey(Console& console, std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) console.WriteLine(line);
  console.WriteLine("HIT ANY KEY TO CONTINUE");
  console.WaitForKey();
}

bool CheckColumnNumber(Console& console, int column, int column_count) {
  if (column <= column_count) return true;
  RefuseUntilKey(console, {"VALUE IS GREATER THAN # OF COLS."});
  return false;
}

Marker AskPenSymbolSize(PlotShell& shell) {
  const Prompt prompt = "ENTER PEN#,SYMBOL,SIZE: ";
  while (true) {
    const auto [pen, number, size] = shell.console.Ask<int, int, float>(prompt);
    const Symbol& symbol = shell.RequireSymbol(number);
    // The size is tested before the symbol is scaled with it, and a size that fails brings the
    // same prompt up again. The marker keeps the symbol scaled first and then rotated.
    if (IsDrawableSize(symbol, size)) return {pen, number, size, RotateSymbol(ScaleSymbol(symbol, size))};
    shell.console.Refuse(prompt, "THE SYMBOL IS TOO LARGE TO BE DRAWN");
  }
}

}  // namespace punkta
