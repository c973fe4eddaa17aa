/*
 * Supplies the standard line patterns and finds a row by its number, counted from 1.
 */
#include "graphics/line_types.h"

#include <cstdlib>

namespace punkta {

LineTypeTable StandardLineTypes() {
  return {{1, 0.2F}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {1, 0.4F}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 3}};
}

std::optional<LineType> FindLineType(const LineTypeTable& table, int line_type) {
  // Widened first, since the lowest int has no positive counterpart.
  const long long row = std::llabs(line_type);
  if (row == 0 || row > std::ssize(table)) return std::nullopt;
  return table[row - 1];
}

}  // namespace punkta
