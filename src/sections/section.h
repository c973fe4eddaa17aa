#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/units.h"
#include "projection/coordinates.h"

namespace punkta::sections {

struct SectionEnd {
  MapPoint point;
  std::string label;
};

struct SectionLine {
  SectionEnd first, second;
};

struct SectionSite {
  Inches position;  ///< along the line, from its first end
  std::int32_t record;
};

/// A line on the map and the sites that are projected onto it.
struct Section {
  SectionLine line;
  Inches length;
  std::vector<SectionSite> sites;  ///< at least one, by position; among equals the one stored last comes first
};

}  // namespace punkta::sections
