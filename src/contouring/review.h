#pragma once

#include "contouring/panel.h"
#include "contouring/plot.h"

namespace punkta::contouring {

/// The hot-key menu on the plot. It may change the search radius, and leaves the whole plot drawn with its panel.
void ReviewContours(Console& console, const Survey& survey, const LineFile& contours, Plot& plot, PanelValues& panel);

}  // namespace punkta::contouring
