#pragma once

#include "posting/posted_map.h"
#include "posting/posting_shell.h"

namespace punkta::posting {

/// A=SELECT: has a point picked, and offers the sites within the pointing distance of it, in record order, to have
/// their labels turned or moved. `map` is on the screen.
void SelectSites(PostingShell& shell, DataFile& file, const PostedMap& map, WorldPoint crosshair_start);

/// Blanks the rows below the menu that describe the site on offer.
void ClearSitePanel(Screen& screen);

}  // namespace punkta::posting
