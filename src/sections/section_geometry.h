#pragma once

#include <string>
#include <vector>

#include "sections/section.h"
#include "sections/section_plan.h"
#include "shell/site_scratch.h"

namespace punkta::sections {

/// The room beside each scale for its numbers and the end label, in inches. The left scale stands at this x.
inline constexpr float kMargin = 1;

struct Tick {
  float y;
  std::string label;  ///< empty unless the value is a whole number of steps
};

/// What one row of the section table comes to: a layer's closed outline, or a profile line.
struct Trace {
  SectionRow row;
  std::vector<InchPoint> points;
};

/// A section on paper, in inches, with its base line at y = 0. Every drawing of it and its export are made from this.
struct SectionGeometry {
  SectionType type;
  InchPoint size;  ///< with the margins, and room above for the highest number
  float right;     ///< the x of the right scale
  float top;       ///< the y of the vertical maximum
  std::vector<Tick> ticks;
  std::string left_label, right_label;
  std::vector<Trace> traces;
};

/// Each row of `plan` drawn through the section's sites, at their positions along the line and the heights of their
/// values in the row's column.
SectionGeometry LayOutSection(const Section& section, const SectionPlan& plan, const SiteScratch& sites);

}  // namespace punkta::sections
