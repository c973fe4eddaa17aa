/*
 * Reads the section type, the vertical scale and then table rows until the items run out, and
 * checks the values as they come. The reader only moves forward, so the order of the calls is the
 * layout of the file. Later code uses the heights and column numbers without checking them again,
 * so a bad value has to be stopped here.
 */
#include "sections/section_plan.h"

#include <cmath>
#include <string>

#include "maps/control_file.h"
#include "sections/pen_table.h"

namespace punkta::sections {
namespace {

constexpr std::size_t kMostRows = 50;

[[noreturn]] void Reject(const ItemReader& items, const std::string& complaint) {
  RejectValue(items.Error(complaint).what());
}

VerticalScale ReadVerticalScale(ItemReader& items) {
  // Braces evaluate their items from left to right, which ties the order of the fields to that of
  // the file.
  const VerticalScale scale{items.Single("THE VERTICAL MINIMUM"), items.Single("THE VERTICAL MAXIMUM"),
                            items.Single("THE VERTICAL SCALE"), items.Single("THE TICK STEP")};
  const float height = scale.HeightOf(scale.maximum);
  // A depth axis passes: minimum 100, maximum 0 and scale -20 give (0 - 100) / -20 = 5 inches. A
  // scale of zero gives infinity or NaN, which the first test catches.
  if (!std::isfinite(height) || height <= 0) {
    Reject(items, "VERTICAL MINIMUM, MAXIMUM AND SCALE GIVE THE SECTION NO HEIGHT");
  }
  if (!scale.TickValues()) Reject(items, std::string("TICK ") + kStepRefusal);
  return scale;
}

// Codes other than 1 and 2 are accepted and mean no hatch.
Hatching HatchingOf(int code) {
  if (code == 1) return Hatching::kSingle;
  return code == 2 ? Hatching::kCross : Hatching::kNone;
}

SectionRow ReadRow(ItemReader& items, int column_count) {
  const int column = items.Integer("THE COLUMN OF A SECTION TABLE ROW");
  if (column < 1 || column > column_count) {
    Reject(items, "COLUMN " + std::to_string(column) + " IS NOT ONE OF THE " + std::to_string(column_count) +
                      " COLUMNS OF THE DATA FILE");
  }
  const int pen = items.Integer("THE PEN");
  const int line_type = items.Integer("THE LINE TYPE");
  // Zero is allowed besides the table's rows, since it stands for a solid line.
  if (line_type < 0 || line_type > kPenTableRows) {
    Reject(items, "LINE TYPE MUST BE BETWEEN 0 AND " + std::to_string(kPenTableRows));
  }
  const Hatching hatching = HatchingOf(items.Integer("THE HATCH CODE"));
  const Inches spacing{items.Single("THE HATCH SPACING")};
  const Degrees angle{items.Single("THE HATCH ANGLE")};
  // The file gives the spacing before the angle but the hatch takes the angle first, so both are
  // read into variables beforehand.
  return {column, pen, line_type, hatching, {angle, spacing}};
}

}  // namespace

SectionPlan ReadSectionPlan(ItemReader& items, int column_count) {
  const bool stacked = UpperCase(items.Text("THE SECTION TYPE")) == "C";
  SectionPlan plan{.type = stacked ? SectionType::kStacked : SectionType::kProfile, .scale = ReadVerticalScale(items)};
  while (!items.AtEnd()) {
    plan.rows.push_back(ReadRow(items, column_count));
    // The test follows the insertion, so 50 rows pass and the 51st is refused once it has been
    // read.
    if (plan.rows.size() > kMostRows) Reject(items, "SECTION TABLE HAS TOO MANY ROWS- 50 MAX");
  }
  return plan;
}

}  // namespace punkta::sections
