#pragma once

#include "shell/shell.h"

namespace punkta::statistics {

/// TERNAX: ternary diagrams of three columns at a time.
void StartTernaryProgram(Shell& program_shell);

}  // namespace punkta::statistics
