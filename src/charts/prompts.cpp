#include "charts/prompts.h"

namespace punkta {

bool CheckColumnNumber(Console& console, int column, int column_count) {
  if (column <= column_count) return true;
  console.WriteLine("VALUE IS GREATER THAN # OF COLS.");
  console.WriteLine("HIT ANY KEY TO CONTINUE");
  console.WaitForKey();
  return false;
}

Marker AskPenSymbolSize(PlotShell& shell) {
  const Prompt prompt = "ENTER PEN#,SYMBOL,SIZE: ";
  while (true) {
    const auto [pen, number, size] = shell.console.Ask<int, int, float>(prompt);
    const Symbol& symbol = shell.RequireSymbol(number);
    if (IsDrawableSize(symbol, size)) return {pen, number, size, RotateSymbol(ScaleSymbol(symbol, size))};
    shell.console.Refuse(prompt, "THE SYMBOL IS TOO LARGE TO BE DRAWN");
  }
}

}  // namespace punkta
