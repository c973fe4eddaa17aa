/*
 * Checks that RoundToEven sends halves to the even neighbour, stops at 2^30 either way for values
 * too large, and turns NAN into 0.
 */
#include "formats/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace punkta {
namespace {

TEST(Rounding, HalvesGoToEvenAndNothingWraps) {
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-0.508, -1}, {1e300, 1 << 30}, {-HUGE_VAL, -(1 << 30)},
                                          {NAN, 0}};
  for (const auto& [value, whole] : cases) EXPECT_EQ(RoundToEven(value), whole);
}

}  // namespace
}  // namespace punkta
