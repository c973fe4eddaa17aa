#pragma once

#include "contouring/survey.h"
#include "shell/shell.h"

namespace punkta::contouring {

/// Asks for the projection, the trim polygon and the column, and reads the points of an open point-data file.
Survey LoadContourPoints(Shell& shell, ItemReader file);

/// The survey with no two points at one location. If the user wants the check, any that share one are listed and end
/// the run; otherwise the first at each location stays.
Survey CheckDuplicatePoints(Console& console, Survey survey);

}  // namespace punkta::contouring
