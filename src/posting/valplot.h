#pragma once

#include "shell/shell.h"

namespace punkta::posting {

/// VALPLOT: maps on which each site gets the symbol, the pen and the label of its value's class.
void ValplotMain(Shell& program_shell);

}  // namespace punkta::posting
