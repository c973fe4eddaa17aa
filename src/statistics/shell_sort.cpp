#include "statistics/shell_sort.h"

#include "platform/interrupt.h"

namespace punkta::statistics {
namespace {

/// Sorts every chain of values that lie `gap` apart, by insertion.
void SortChains(std::span<float> values, std::size_t gap) {
  for (std::size_t next = gap; next < values.size(); ++next) {
    const float value = values[next];
    std::size_t at = next;
    for (; at >= gap && value < values[at - gap]; at -= gap) values[at] = values[at - gap];
    values[at] = value;
  }
}

}  // namespace

void ShellSortValues(std::span<float> values) {
  std::size_t gap = values.size();
  do {
    ThrowIfInterrupted();
    gap = NextGap(gap);
    SortChains(values, gap);
  } while (gap != 1);
}

}  // namespace punkta::statistics
