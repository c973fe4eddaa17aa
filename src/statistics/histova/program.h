#pragma once

#include "shell/shell.h"

namespace punkta::statistics {

/// HISTOVA: statistics, frequency tables and histograms of one column after another.
void StartStatisticsProgram(Shell& program_shell);

}  // namespace punkta::statistics
