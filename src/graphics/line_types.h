#pragma once

#include <optional>
#include <vector>

namespace punkta {

/// An HP-GL line pattern (1 to 6) and its base length.
struct LineType {
  int pattern;
  float length;
};

/// Line types 1, 2, ... in order.
using LineTypeTable = std::vector<LineType>;

/// Patterns 1 to 6, and the same again drawn longer.
LineTypeTable StandardLineTypes();

/// The row for the size of `line_type`. Nothing, which means a solid line, for 0 and beyond the table.
std::optional<LineType> FindLineType(const LineTypeTable& table, int line_type);

}  // namespace punkta
