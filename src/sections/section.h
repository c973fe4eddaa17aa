#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/units.h"
#include "projection/coordinates.h"

namespace punkta::sections {

/// An end of a section's line: where it lies on the map, and what is written beside the scale there.
struct SectionEnd {
  MapPoint point;
  std::string label;  ///< its latitude and longitude on a geographic map, else its x and y
};

struct SectionLine {
  SectionEnd first, second;
};

struct SectionSite {
  Inches position;      ///< along the line, from its first end, on paper
  std::int32_t record;  ///< in the site scratch file, from 1
};

/// A line on the map and the sites that are projected onto it.
struct Section {
  SectionLine line;
  Inches length;
  std::vector<SectionSite> sites;  ///< at least one, by position; among equals the one stored last comes first
};

}  // namespace punkta::sections
