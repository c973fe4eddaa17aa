#pragma once

#include <optional>

#include "platform/console.h"
#include "statistics/column.h"

namespace punkta::statistics {

/// Asks on a cleared text screen until the column is not above the column count. Nothing for 0 or less: the user is
/// leaving.
std::optional<int> AskDataColumn(Console& console, int column_count,
                                 const Prompt& prompt = "ENTER DATA COLUMN(0 TO EXIT): ");

/// The same, and then whether to take logarithms.
std::optional<ColumnChoice> AskColumnChoice(Console& console, int column_count);

/// The minimum, the maximum and an empty line. A logarithm is shown after the value that it stands for.
void ShowExtremes(Console& console, const SortedColumn& column);

}  // namespace punkta::statistics
