#pragma once

#include <string_view>

#include "projection/projection.h"
#include "shell/shell.h"

namespace punkta {

// Both prompts clear the screen, list the .PRJ files of the current folder, and ask until a file gives a projection.

/// As ISOLINER and COORDEX ask.
Projection PromptProjectionFile(Shell& shell, ProjectionOptions options);

/// As SECTRIX and VALPLOT ask: an empty answer takes the plot control file's name with ".PRJ" for its extension.
Projection AskProjectionFile(Shell& shell, ProjectionOptions options, std::string_view control_file_name);

}  // namespace punkta
