#pragma once

#include "shell/shell.h"

namespace punkta::xyplot {

/// SCATRIX: one column against another on linear or logarithmic axes, with the least-squares line.
void ScatrixMain(Shell& program_shell);

}  // namespace punkta::xyplot
