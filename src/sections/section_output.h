#pragma once

#include "sections/plot.h"
#include "sections/section.h"

// Both take over the screen, and end with the offer to export the section unless the user has ended its drawing.

namespace punkta::sections {

/// Draws the section on the screen, and reports its count of sites until a key is pressed. "P" prints their list.
void ShowSection(PlotShell& shell, const Plot& plot, const Section& section);

/// Asks for a device and draws the section on the plotter or into a plot file. False, with the screen as it was, when
/// the screen is chosen. An answer that is no device ends the program.
bool ChangeOutputDevice(PlotShell& shell, const Plot& plot, const Section& section);

}  // namespace punkta::sections
