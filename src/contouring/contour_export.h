#pragma once

#include <optional>

#include "contouring/contour_levels.h"
#include "contouring/line_file.h"
#include "projection/projection.h"
#include "shell/shell.h"

namespace punkta::contouring {

/// Asks on the text screen for a map data base, and writes each of `lines` into it. With a `projection` the points go
/// back to latitude and longitude, and the data base has the geographic form.
void WriteContourDataBase(Shell& shell, const LineFile& lines, const ContourParameters& parameters,
                          const std::optional<Projection>& projection);

}  // namespace punkta::contouring
