#pragma once

#include "shell/shell.h"

namespace punkta::statistics {

/// CUMULA: cumulative probability plots of one column after another.
void StartProbabilityProgram(Shell& program_shell);

}  // namespace punkta::statistics
