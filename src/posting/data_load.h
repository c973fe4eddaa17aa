#pragma once

#include "posting/data_file.h"

namespace punkta::posting {

/// Loads the font, reads the title line, and copies every record into a scratch file. Sites outside a geographic map,
/// in an excluded area or beyond the projection keep their record, marked as excluded.
DataFile LoadPostingData(PlotShell& shell, ControlFile control, ControlHead head, ExclusionFile exclusion);

}  // namespace punkta::posting
