#pragma once

#include "graphics/stroke_font.h"
#include "sections/section_geometry.h"

namespace punkta::sections {

/// Draws in the current pen: the left scale and end label, the base line, and the right scale and end label.
void DrawSectionAxes(Device& device, const StrokeFont& font, const SectionGeometry& section);

}  // namespace punkta::sections
