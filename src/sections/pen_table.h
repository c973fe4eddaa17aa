#pragma once

#include "graphics/line_types.h"
#include "shell/plot_shell.h"

namespace punkta::sections {

inline constexpr int kPenTableRows = 18;

/// The line types of CONFIG8.PLT, as the file is now. Without the file, or with only the device string that the other
/// programs need, the table is empty and all lines are solid. A table that is begun must be complete.
LineTypeTable ReadPenTable(PlotShell& shell);

}  // namespace punkta::sections
