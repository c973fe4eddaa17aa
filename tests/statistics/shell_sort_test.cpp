/*
 * Checks the gaps that `NextGap` yields one after another, and holds `ShellSortValues` against the
 * standard sort on lengths from nothing to 40,000.
 */
#include "statistics/shell_sort.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <vector>

namespace punkta::statistics {
namespace {

using testing::ElementsAre;

std::vector<std::size_t> Gaps(std::size_t count) {
  std::vector<std::size_t> gaps{NextGap(count)};
  while (gaps.back() != 1) gaps.push_back(NextGap(gaps.back()));
  return gaps;
}

TEST(ShellSort, GapsShrinkToOne) {
  EXPECT_THAT(Gaps(1), ElementsAre(1));
  EXPECT_THAT(Gaps(9), ElementsAre(4, 2, 1));
  EXPECT_THAT(Gaps(10), ElementsAre(4, 2, 1));
  EXPECT_THAT(Gaps(100), ElementsAre(34, 12, 5, 2, 1));
}

TEST(ShellSort, AgreesWithTheStandardSort) {
  std::mt19937 random(1);
  for (const int count : {0, 1, 2, 3, 10, 101, 40'000}) {
    std::vector<float> values(count);
    // The remainder runs from 0 to 199, so the values are quarters from -25 to 24.75: exact in a
    // float, and full of duplicates in the long arrays.
    for (float& value : values) value = static_cast<float>(random() % 200) / 4 - 25;
    std::vector<float> expected = values;
    std::ranges::sort(expected);
    ShellSortValues(values);
    EXPECT_EQ(values, expected) << count;
  }
}

}  // namespace
}  // namespace punkta::statistics
