#pragma once

#include <cstddef>
#include <span>

namespace punkta::statistics {

/// The gap of the pass after one with `gap`: (gap + 2) / 3 to the nearest integer.
constexpr std::size_t NextGap(std::size_t gap) { return gap / 3 + 1; }

/// Sorts ascending. The gaps run from `NextGap` of the count down to 1.
void ShellSortValues(std::span<float> values);

}  // namespace punkta::statistics
