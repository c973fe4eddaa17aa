#pragma once

#include <cstdint>

#include "platform/console.h"
#include "shell/site_scratch.h"

namespace punkta::sections {

/// Calls `visit(record, position)` for every site in turn, and serves F9 after each. False when the user ends the scan.
template <class Visit>
bool ScanSites(Console& console, const SiteScratch& sites, Visit visit) {
  for (std::int32_t record = 1; record <= sites.record_count(); ++record) {
    visit(record, sites.SiteScratchRead(record).position.AsMapPoint());
    if (console.PauseKeyHandler()) return false;
  }
  return true;
}

}  // namespace punkta::sections
