#pragma once

#include "graphics/plotter_setup.h"
#include "maps/map_sheet.h"
#include "sections/section_plan.h"
#include "shell/plot_shell.h"
#include "shell/site_scratch.h"

namespace punkta::sections {

/// What a plot control file and its data come to. None of it changes during the run.
struct Plot {
  MapSheet sheet;
  PlotterSetup plotter;
  SectionPlan plan;
  SiteScratch sites;  ///< in map units
};

/// Reads the plot control file that the command line or the user names, and loads its font and its sites.
Plot StartNewPlot(PlotShell& shell);

}  // namespace punkta::sections
