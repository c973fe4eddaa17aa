/*
 * Writes contour lines to a temp file and reads them back in the same order. Both directions
 * follow `form_`, so a change to the layout in `Append` needs the same change in `ForEachLine`.
 */
#include "contouring/line_file.h"

#include "formats/number_form.h"

namespace punkta::contouring {
namespace {

template <class... Numbers>
void WriteNumbers(TextSink& file, Numbers... numbers) {
  file.WriteLine(InPrintZones({PrintedForm(numbers)...}));
}

}  // namespace

LineFile::LineFile(Shell& shell, Form form)
    : name_(shell), output_(OpenFile(name_.path(), Opening::kAppend)), form_(form) {}

void LineFile::Append(const ContourLine& line) {
  // Counted in both forms, since `ForEachLine` reads this many lines rather than looking for the
  // end of the file.
  ++line_count_;
  if (form_ == Form::kSegments) {
    const Location from = line.points.front(), to = line.points.back();
    WriteNumbers(output_, line.level, from.x, from.y, to.x, to.y);
  } else {
    WriteNumbers(output_, line_count_, line.level, static_cast<int>(line.points.size()));
    for (const Location point : line.points) WriteNumbers(output_, point.x, point.y);
  }
}

void LineFile::ForEachLine(const LineVisitor& visit) const {
  ItemReader file = ReadFile(name_.path());
  const bool has_heads = form_ == Form::kPolylines;
  // One object serves all lines, so a visitor must copy what it wants to keep.
  ContourLine line{};
  for (int i = 0; i < line_count_; ++i) {
    if (has_heads) file.Integer("THE LINE NUMBER");
    line.level = file.Single("THE CONTOUR LEVEL");
    line.points.clear();
    for (int left = has_heads ? file.Integer("THE POINT COUNT") : 2; left > 0; --left) {
      // Braces evaluate from left to right, which reads x before y.
      line.points.push_back({file.Single("X"), file.Single("Y")});
    }
    visit(line);
  }
}

}  // namespace punkta::contouring
