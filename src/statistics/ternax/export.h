#pragma once

#include "charts/prompts.h"
#include "statistics/ternax/ternary_diagram.h"

namespace punkta::statistics {

/// Offers to write the diagram, without its corner labels, into a map data base.
void ExportTernaryToMapBase(Shell& shell, const TernaryDiagram& diagram, const Marker& marker);

}  // namespace punkta::statistics
