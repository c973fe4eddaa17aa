/*
 * Reads the line patterns of CONFIG8.PLT from the support folder into a table, opening the file
 * anew on each call.
 */
#include "sections/pen_table.h"

#include "shell/guards.h"

namespace punkta::sections {
namespace {

constexpr int kUnusedNumbers = 3;

}  // namespace

LineTypeTable ReadPenTable(PlotShell& shell) {
  std::optional<ItemReader> file = TryOpenInput(shell.files, shell.support_folder() + "CONFIG8.PLT");
  if (!file || file->AtEnd()) return {};
  file->Text("THE PLOTTER'S DEVICE STRING");
  if (file->AtEnd()) return {};

  // The reader goes forward item by item, so these must be consumed or the first row would begin
  // three items early.
  for (int i = 0; i < kUnusedNumbers; ++i) file->Single("THE THREE NUMBERS BEFORE THE PEN TABLE");
  LineTypeTable table(kPenTableRows);
  for (LineType& row : table) {
    row = {file->Integer("A LINE PATTERN OF THE PEN TABLE"), file->Single("A PATTERN LENGTH OF THE PEN TABLE")};
  }
  return table;
}

}  // namespace punkta::sections
