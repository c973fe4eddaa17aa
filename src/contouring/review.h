#pragma once

#include "contouring/panel.h"
#include "contouring/plot.h"

namespace punkta::contouring {

/// The hot-key menu on the plot. It leaves the whole plot drawn with its panel, and gives that panel: the search radius
/// may have changed.
PanelValues ReviewContours(Console& console, const Survey& survey, const LineFile& contours, Plot& plot,
                           PanelValues panel);

}  // namespace punkta::contouring
