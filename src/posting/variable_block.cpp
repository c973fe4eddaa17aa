/*
 * Turns the tail of the plot control file into a title line and blocks of posting classes. Items
 * are taken strictly in file order, so each read depends on those before it. ReadClassTable reads
 * a block's first values, checks them, and then reads, echoes and checks one class at a time.
 * ClassOf later looks a value up in the finished table.
 */
#include "posting/variable_block.h"

#include <algorithm>

#include "formats/number_form.h"
#include "maps/control_file.h"

namespace punkta::posting {
namespace {

constexpr int kMostClasses = 25;
constexpr int kHighestPen = 15;

/// A class as it is written.
struct ClassRow {
  float low, high;
  int pen, symbol;
  float size;
  std::string option;
};

// The items must be read in the order of the fields. The braces guarantee that, as they evaluate
// from left to right; the arguments of an ordinary function call could be read in another order.
ClassRow ReadClassRow(ItemReader& control) {
  return {control.Single("THE LOW VALUE OF A CLASS"),   control.Single("THE HIGH VALUE OF A CLASS"),
          control.Integer("THE PEN OF A CLASS"),        control.Integer("THE SYMBOL OF A CLASS"),
          control.Single("THE SYMBOL SIZE OF A CLASS"), control.Text("THE POSTING OPTION OF A CLASS")};
}

void EchoClassRow(Console& console, int number, const ClassRow& row) {
  console.WriteLine("CLASS " + PrintedForm(number));
  console.WriteLine("LOW VALUE=" + PrintedForm(row.low));
  console.WriteLine("HIGH VALUE=" + PrintedForm(row.high));
  console.WriteLine("PEN(COLOR=" + PrintedForm(row.pen));
  console.WriteLine("SYMBOL=" + PrintedForm(row.symbol));
  console.WriteLine("SIZE =" + PrintedForm(row.size));
  console.WriteLine("POSTING OPTION=" + row.option);
}

// Equal limits pass, but a class from 5 to 5 matches no value in ClassOf, which leaves out the
// high limit. The symbol is fetched before the size is checked because the largest drawable size
// depends on it.
PostingClass CheckClassRow(PlotShell& shell, const ClassRow& row) {
  if (row.low > row.high) RejectValue("LOW VALUE IS GREATER THAN HIGH VALUE FOR CLASS");
  if (row.pen < 1 || row.pen > kHighestPen) RejectValue("INVALID PEN(COLOR) NUMBER <=0 OR >15");
  const Symbol& symbol = shell.RequireSymbol(row.symbol);
  const std::string option = UpperCase(row.option);
  if (option != "Y" && option != "N") RejectValue("POSTING OPTION FOR A CLASS MUST BE Y OR N");
  if (!IsDrawableSize(symbol, row.size)) RejectValue("SYMBOL SIZE FOR A CLASS IS TOO LARGE TO BE DRAWN");
  return {row.low, row.high, row.pen, RotateSymbol(ScaleSymbol(symbol, row.size)), row.size, option == "Y"};
}

}  // namespace

// With classes 0 to 10 and 10 to 20, the value 10 belongs to the second and 20 to none. Where
// ranges overlap, the earlier row wins. The result points into `classes`, so it holds only while
// that vector is unchanged.
const PostingClass* VariableBlock::ClassOf(float value) const {
  const auto found = std::ranges::find_if(
      classes, [value](const PostingClass& candidate) { return candidate.low <= value && value < candidate.high; });
  return found == classes.end() ? nullptr : &*found;
}

TitleLine ReadTitleLine(ItemReader& control) {
  const std::string flag = UpperCase(control.Text("THE TITLE FLAG"));
  return {flag.empty() || flag == "Y",
          {control.Single("THE X OF THE TITLE"), control.Single("THE Y OF THE TITLE")},
          {static_cast<float>(control.Integer("THE ANGLE OF THE TITLE"))}};
}

std::optional<VariableBlock> ReadClassTable(PlotShell& shell, ItemReader& control, int column_count) {
  if (control.AtEnd()) return std::nullopt;
  const int column = control.Integer("THE COLUMN OF A VARIABLE");
  const int class_count = control.Integer("THE NUMBER OF CLASSES");
  VariableBlock block{column, control.Text("THE COMMENT OF A VARIABLE")};
  // Echoed before the checks, so that the values are already written out when one of them is
  // rejected.
  shell.console.WriteLine(PrintedForm(column) + PrintedForm(class_count) + block.comment);

  if (column > column_count) RejectValue("SELECTED COLUMN IS GREATER THAN NO. OF COLUMNS IN MATRIX");
  if (column < 0) RejectValue("SELECTED COLUMN IS NEGATIVE");
  if (class_count > kMostClasses) RejectValue("NUMBER OF CLASSES IS >25");
  // Column 0 takes its look from the first class without a lookup, so that class must exist. Any
  // other column may have no classes, and then ClassOf finds nothing for its values.
  if (column == 0 && class_count < 1) RejectValue("COLUMN 0 NEEDS ONE CLASS TO DRAW THE SITES WITH");

  for (int number = 1; number <= class_count; ++number) {
    const ClassRow row = ReadClassRow(control);
    EchoClassRow(shell.console, number, row);
    // Each row is checked before the next is read, so a faulty third row stops the reading with
    // rows one to three echoed.
    block.classes.push_back(CheckClassRow(shell, row));
  }
  return block;
}

}  // namespace punkta::posting
