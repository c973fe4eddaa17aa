#pragma once

#include "sections/plot.h"

namespace punkta::sections {

/// Shows the site map and serves the ten functions until X=EXIT.
void MainMenuLoop(PlotShell& shell, const Plot& plot);

}  // namespace punkta::sections
