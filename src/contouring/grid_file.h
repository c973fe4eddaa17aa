#pragma once

#include <string_view>

#include "contouring/grid.h"
#include "formats/text.h"

namespace punkta::contouring {

/// The grid text file: a header of 132 characters, then a line of 14-character items for each row, from the south.
/// The columns hold whatever the numbers are: one that is too wide gives up decimals.
void WriteGridFile(TextSink& file, std::string_view title, const Grid& grid);

}  // namespace punkta::contouring
