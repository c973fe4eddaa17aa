#pragma once

#include "shell/shell.h"

namespace punkta::sections {

/// SECTRIX: cross sections through the sites near a line that the user draws on their map.
void SectrixMain(Shell& program_shell);

}  // namespace punkta::sections
