#pragma once

#include "contouring/contour_levels.h"
#include "contouring/survey.h"
#include "platform/console.h"

namespace punkta::contouring {

/// On a clear text screen: shows the data's summary and `parameters`, and lets the user change these until they are a
/// whole multiple and are accepted.
ContourParameters EditContourParameters(Console& console, const Survey& survey, const DataExtent& extent,
                                        ContourParameters parameters);

}  // namespace punkta::contouring
