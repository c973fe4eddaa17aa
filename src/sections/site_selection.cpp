/*
 * Runs two searches over the site records, both as callbacks handed to `ScanSites`. One keeps the
 * sites for which a `Corridor` gives a position and sorts them along the section line; the other
 * remembers the nearest site so far. When the user ends a scan, its partial result is dropped.
 */
#include "sections/site_selection.h"

#include <algorithm>
#include <utility>

#include "maps/status_line.h"
#include "sections/corridor.h"
#include "sections/site_scan.h"

namespace punkta::sections {
namespace {

// The message below spells this number out, so the two change together.
constexpr int kMostSites = 500;
constexpr std::chrono::seconds kTimeToReadTheLimit{2};

/// `found` counts the sites in the corridor so far, this one too.
void ReportSurplusSite(Console& console, int found) {
  constexpr std::string_view kMessage = "500 PT LIMIT EXCEEDED";
  console.Beep(2);
  if (found == kMostSites + 1) {
    console.ShowStatus(kMessage);
  } else {
    ShowPrompt(console, kMessage);  // blanking the line for every repeat would take longer than the whole search
  }
}

}  // namespace

std::optional<Section> SelectSectionSites(Console& console, const Plot& plot, const SectionLine& line, float distance) {
  const Corridor corridor(line.first.point, line.second.point, distance);
  std::vector<SectionSite> sites;
  int found = 0;
  const bool complete = ScanSites(console, plot.sites, [&](std::int32_t record, MapPoint site) {
    const std::optional<double> position = corridor.PositionOf(site);
    if (!position) return;
    // `found` goes on counting past the limit: site 500 is stored, site 501 gives the first
    // report, site 502 a repeat.
    if (++found <= kMostSites) {
      sites.push_back({plot.sheet.LengthInInches(*position), record});
    } else {
      ReportSurplusSite(console, found);
    }
  });
  if (complete && found > kMostSites) console.WaitOrKey(kTimeToReadTheLimit);
  console.ClearPromptLine();
  if (!complete || sites.empty()) return std::nullopt;

  // At equal positions the negated record number puts the later record first: of records 3 and 7,
  // 7 leads because -7 < -3.
  std::ranges::sort(sites, {}, [](SectionSite site) { return std::pair(site.position.value, -site.record); });
  return Section{line, plot.sheet.LengthInInches(corridor.length()), std::move(sites)};
}

std::optional<SiteRecord> FindNearestSite(Console& console, const SiteScratch& sites, MapPoint point) {
  std::optional<std::int32_t> nearest;
  double least = 0;
  const bool complete = ScanSites(console, sites, [&](std::int32_t record, MapPoint site) {
    const double distance = Distance(point, site);
    // `>=` keeps the earlier record on a tie. The first site is taken whatever its distance, so
    // the initial 0 in `least` is not compared.
    if (nearest && distance >= least) return;
    nearest = record;
    least = distance;
  });
  if (!complete || !nearest) return std::nullopt;
  return sites.SiteScratchRead(*nearest);
}

}  // namespace punkta::sections
