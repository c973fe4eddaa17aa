#pragma once

#include <string>
#include <variant>
#include <vector>

#include "projection/point_in_polygon.h"
#include "projection/projection.h"
#include "shell/shell.h"

namespace punkta::posting {

/// The quadrilaterals, in map units, whose sites are left off the map.
struct ExclusionFile {
  std::string name;  ///< empty when no file is used
  std::vector<MapPolygon> areas;

  bool in_use() const { return !name.empty(); }

  /// Whether `point` lies inside an area, or on its boundary.
  bool IsExcluded(MapPoint point) const;
};

/// Why an exclusion file will not do. The user has been shown it for five seconds.
struct FaultyExclusionFile {
  std::string message;
};

/// Asks whether a file is to be used, and then for its name until it opens. `projection` is null for a cartesian map.
std::variant<ExclusionFile, FaultyExclusionFile> AskExclusionFile(Shell& shell, const Projection* projection);

}  // namespace punkta::posting
