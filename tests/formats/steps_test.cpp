#include "formats/steps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace punkta {
namespace {

TEST(SteppedValues, TakeTheEndAndRefuseEndlessSteps) {
  EXPECT_EQ(SteppedValues(0.0F, -1.0F, -0.5F), (std::vector{0.0F, -0.5F, -1.0F}));
  EXPECT_EQ(SteppedValues(2.0, 1.0, 1.0), std::vector<double>{});
  EXPECT_FALSE(SteppedValues(0.0F, 1.0F, 0.0F));
  EXPECT_FALSE(SteppedValues(1e8F, 1e8F + 64, 1.0F));
  EXPECT_FALSE(SteppedValues(0.0, 1.0, 1e-7));
  // Each of these once took a million slow additions, and a script full of them seemed to hang.
  for (int i = 0; i < 1'000'000; ++i) ASSERT_FALSE(SteppedValues(0.0F, HUGE_VALF, 1e-45F));
}

}  // namespace
}  // namespace punkta
