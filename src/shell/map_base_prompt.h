#pragma once

#include "graphics/map_base.h"
#include "shell/shell.h"

namespace punkta {

/// Asks on the prompt line for a name and a title, and opens the data base for a plot that reaches up to `plot_size`.
MapBase AskMapBase(Shell& shell, InchPoint plot_size);

}  // namespace punkta
