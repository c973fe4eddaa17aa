#pragma once

#include "maps/picking.h"
#include "shell/plot_shell.h"

namespace punkta::posting {

/// All that outlasts a data file.
struct PostingShell : PlotShell {
  explicit PostingShell(const Shell& shell) : PlotShell(shell, {.name_folder_in_failure = true}) {}

  PointPicker picker{console};
  bool corner_braces = false;  ///< whether the latest hard copy got them; tick marks then keep off the corners
};

}  // namespace punkta::posting
