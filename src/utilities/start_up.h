#pragma once

#include "shell/shell.h"
#include "shell/title_screen.h"

namespace punkta::utilities {

/// Shows the title for two seconds and opens the point-data file. The utilities need no support files.
ItemReader StartUtility(Shell& shell, const Title& title, const Prompt& file_prompt);

}  // namespace punkta::utilities
