#pragma once

#include "contouring/survey.h"
#include "shell/plot_shell.h"

namespace punkta::contouring {

/// All that follows the loading of the points: parameters, contours, review, data base, grid, and the grid's own
/// contours and data base.
void RunContouring(PlotShell& shell, const Survey& survey);

}  // namespace punkta::contouring
