#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "projection/coordinates.h"

namespace punkta::utilities {

inline constexpr float kMostBlocks = 100;

/// Into how many parts the extent of the sites is divided: above 0, at most kMostBlocks, and not always whole.
struct BlockCounts {
  float rows, columns;
};

/// A site goes to the nearest row and column line, so there is one more of each than was asked for.
struct BlockKey {
  std::int16_t row;     ///< from 0 at the top
  std::int16_t column;  ///< from 1 at the left
  std::int32_t record;  ///< from 1

  int key() const { return row * column; }
};

/// One for each site, in order. An axis on which all sites have the same coordinate is one block.
std::vector<BlockKey> AssignBlockKeys(std::span<const MapPoint> sites, BlockCounts counts);

/// By key. Distant blocks share a key, so equal keys go by row, then column, then record: each block stays together.
void SortBlockKeys(std::span<BlockKey> keys);

}  // namespace punkta::utilities
