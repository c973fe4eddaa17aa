/*
 * Gives each site a row and column within the extent of all sites, then sorts the resulting keys.
 * Record numbers follow the order of the sites and lead back to them after sorting.
 */
#include "utilities/tilebin/blocks.h"

#include <algorithm>

#include "formats/rounding.h"
#include "graphics/units.h"

namespace punkta::utilities {
namespace {

class BlockAxis {
 public:
  // A count of 10 over 0 to 100 makes blocks of 10, so `Place` runs from 1 to 11.
  BlockAxis(double low, double high, float count) : low_(low), size_((high - low) / count) {}

  /// In blocks, from 1 at the low end.
  double Place(double coordinate) const { return size_ > 0 ? (coordinate - low_) / size_ + 1 : 1; }

 private:
  double low_, size_;
};

/// Key, row, column and record as one number, which compares faster than the four in turn.
std::uint64_t Rank(const BlockKey& block) {
  // At most 100 blocks keep row and column within 101, so eight bits hold each without touching
  // the key above.
  const auto place = static_cast<std::uint32_t>(block.key() << 16 | block.row << 8 | block.column);
  return std::uint64_t{place} << 32 | static_cast<std::uint32_t>(block.record);
}

}  // namespace

std::vector<BlockKey> AssignBlockKeys(std::span<const MapPoint> sites, BlockCounts counts) {
  if (sites.empty()) return {};
  const Box<MapPoint> extent = BoxAround(sites);
  const BlockAxis across(extent.low.x, extent.high.x, counts.columns), up(extent.low.y, extent.high.y, counts.rows);
  const int row_count = RoundToEven(up.Place(extent.high.y));

  std::vector<BlockKey> keys;
  keys.reserve(sites.size());
  for (const MapPoint site : sites) {
    // Rows count downwards: with 11 lines over 0 to 100, y = 100 gives row 0 and y = 0 gives row
    // 10.
    keys.push_back({.row = static_cast<std::int16_t>(RoundToEven(row_count - up.Place(site.y))),
                    .column = static_cast<std::int16_t>(RoundToEven(across.Place(site.x))),
                    .record = static_cast<std::int32_t>(keys.size() + 1)});
  }
  return keys;
}

void SortBlockKeys(std::span<BlockKey> keys) {
  std::ranges::sort(keys, {}, [](const BlockKey& block) { return Rank(block); });
}

}  // namespace punkta::utilities
