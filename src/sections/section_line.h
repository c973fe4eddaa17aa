#pragma once

#include <optional>

#include "sections/section.h"
#include "sections/site_map.h"

namespace punkta::sections {

/// Has both ends pointed at or typed, and draws them and the line on the map. An end that cannot be projected is asked
/// for again. Nothing after ESC or the right button.
std::optional<SectionLine> AskSectionLine(Shell& shell, SiteMap& map, const MapSheet& sheet);

}  // namespace punkta::sections
