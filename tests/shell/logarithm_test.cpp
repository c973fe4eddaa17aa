#include "shell/logarithm.h"

#include <gtest/gtest.h>

#include <string>

namespace punkta {
namespace {

// Axes round it down, so a result just below the whole number would cost them a decade.
TEST(SafeLog10, IsWholeForEveryPowerOfTen) {
  for (int power = -37; power <= 38; ++power) {
    EXPECT_EQ(SafeLog10(std::stof("1e" + std::to_string(power))), static_cast<float>(power));
  }
}

}  // namespace
}  // namespace punkta
