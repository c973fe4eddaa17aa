#pragma once

#include "shell/shell.h"

namespace punkta::utilities {

/// TILEBIN: writes a copy of a point-data file with its records in the order of the blocks that they lie in.
void TilebinMain(Shell& shell);

}  // namespace punkta::utilities
