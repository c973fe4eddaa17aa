#pragma once

#include "shell/shell.h"

namespace punkta::statistics {

/// HISTOVA: statistics, frequency tables and histograms of one column after another.
void StartStatisticsProgram(Shell& plain_shell);

}  // namespace punkta::statistics
