#pragma once

#include "graphics/map_base.h"
#include "shell/shell.h"

namespace punkta::contouring {

/// Cartesian corners by one of three methods, geographic ones by the type of map.
MapBaseCorners AskDataBaseCorners(Shell& shell, MapBaseForm form);

}  // namespace punkta::contouring
