#pragma once

#include "sections/section_geometry.h"
#include "shell/shell.h"

namespace punkta::sections {

/// Offers to save the frame, the ticks, the two ends of the vertical scale and every trace to a map data base.
void ExportSection(Shell& shell, const SectionGeometry& section, const VerticalScale& scale);

}  // namespace punkta::sections
