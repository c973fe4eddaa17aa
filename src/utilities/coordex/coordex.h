#pragma once

#include "shell/shell.h"

namespace punkta::utilities {

/// COORDEX: writes a copy of a point-data file with its locations converted between degrees, degrees-minutes-seconds
/// and projected metres.
void CoordexMain(Shell& shell);

}  // namespace punkta::utilities
