#pragma once

#include "maps/map_sheet.h"
#include "posting/areal_exclusion.h"
#include "posting/map_surface.h"
#include "posting/posting_shell.h"

// What a map can carry besides its sites. A symbol that the set lacks is reported, and its marks are left out.

namespace punkta::posting {

/// One brace at each corner, opening towards the map.
void DrawCornerBraces(PlotShell& shell, const MapSurface& surface, const MapSheet& sheet);

/// Asks on the prompt line for a step, and marks the nodes of that grid or graticule that lie on the map.
void DrawTickMarks(PostingShell& shell, const MapSurface& surface, const MapSheet& sheet);

/// Each area's outline, in the frame pen.
void OutlineExcludedAreas(const MapSurface& surface, const MapSheet& sheet, const ExclusionFile& exclusion);

}  // namespace punkta::posting
