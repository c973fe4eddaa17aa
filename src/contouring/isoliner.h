#pragma once

#include "shell/shell.h"

namespace punkta::contouring {

/// ISOLINER: contours one column of a point-data file, through its triangles and on a regular grid.
void IsolinerMain(Shell& program_shell);

}  // namespace punkta::contouring
