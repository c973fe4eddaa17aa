#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "maps/control_file.h"
#include "posting/areal_exclusion.h"
#include "posting/posting_scratch.h"
#include "posting/variable_block.h"

namespace punkta::posting {

/// A loaded data file, and all that ends with it.
struct DataFile {
  ControlFile control;  ///< read as far as the next variable block
  ControlHead head;
  ExclusionFile exclusion;
  TitleLine title;
  PostingScratch sites;

  bool changes_made = false;                            ///< since the last saving
  std::map<std::int32_t, CoordinatePair> moved_labels;  ///< by record: the alternate positions as they will be saved
  Inches pointing_distance{0.1F};
  std::optional<ScalingPoints> scaling;  ///< of the latest hard copy

  const MapSheet& sheet() const { return head.sheet; }
  int column_count() const { return head.data.header.column_count; }
};

}  // namespace punkta::posting
