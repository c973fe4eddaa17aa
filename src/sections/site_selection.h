#pragma once

#include <optional>

#include "sections/plot.h"
#include "sections/section.h"

// The two searches through all sites. Either gives nothing when the user ends it with F9 and "Q".

namespace punkta::sections {

/// The first 500 sites within `distance` map units of the line, with a message for each further one. Nothing when there
/// are none.
std::optional<Section> SelectSectionSites(Console& console, const Plot& plot, const SectionLine& line, float distance);

/// The site nearest to `point`; among equally near ones, the one stored first.
std::optional<SiteRecord> FindNearestSite(Console& console, const SiteScratch& sites, MapPoint point);

}  // namespace punkta::sections
