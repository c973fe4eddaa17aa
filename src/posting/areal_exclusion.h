#pragma once

#include <string>
#include <vector>

#include "projection/point_in_polygon.h"
#include "projection/projection.h"
#include "shell/shell.h"

namespace punkta::posting {

/// The quadrilaterals, in map units, whose sites are left off the map.
struct ExclusionFile {
  std::string name;  ///< empty when no file is used
  std::vector<MapPolygon> areas;
  std::string fault;  ///< why the file will not do; empty when it will

  bool in_use() const { return !name.empty(); }

  /// Whether `point` lies inside an area, or on its boundary.
  bool IsExcluded(MapPoint point) const;
};

/// Asks whether a file is to be used, and then for its name until it opens. A fault in it is shown for five seconds.
/// `projection` is null for a cartesian map.
ExclusionFile AskExclusionFile(Shell& shell, const Projection* projection);

}  // namespace punkta::posting
