#pragma once

#include "graphics/device.h"
#include "sections/section_geometry.h"
#include "shell/plot_shell.h"

namespace punkta::sections {

/// Draws the axes, then each layer or profile line, and serves F9 after each of those. False when the user ends the
/// drawing there.
bool DrawSection(PlotShell& shell, Device& device, const SectionGeometry& section);

}  // namespace punkta::sections
