/*
 * Checks how contour parameters are proposed, judged and turned into levels, with worked cases and
 * with random ranges. The functions are also held against each other: a proposal must pass
 * IsWholeMultiple, and its levels must end exactly on the maximum.
 */
#include "contouring/contour_levels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace punkta::contouring {
namespace {

using ::testing::ElementsAre;

TEST(ContourLevels, AutomaticValuesAreRoundAndInsideTheData) {
  const struct {
    float low, high;
    ContourParameters expected;
  } cases[] = {
      {12.3F, 87.9F, {13, 87, 7.4F}},
      {0, 1000, {10, 1000, 99}},
      {-5.5F, 4.2F, {-5.4F, 4.2F, 0.96F}},
      {-2350, -120, {-2300, -200, 210}},
  };
  for (const auto& [low, high, expected] : cases) {
    const ContourParameters found = AutomaticParameters(low, high);
    EXPECT_EQ(found.minimum, expected.minimum);
    EXPECT_EQ(found.maximum, expected.maximum);
    EXPECT_FLOAT_EQ(found.interval, expected.interval);
  }
}

TEST(ContourLevels, AutomaticValuesAlwaysPassTheCheckAndReachTheTopContour) {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> share(0.01F, 1);
  for (int i = 0; i < 5000; ++i) {
    // Runs through the powers of ten from -8 to 8, so that tiny and huge data are both tried.
    const auto scale = static_cast<float>(std::pow(10, i % 17 - 8));
    const float low = (share(random) - 0.5F) * scale;
    const ContourParameters parameters = AutomaticParameters(low, low + share(random) * scale);
    ASSERT_TRUE(IsWholeMultiple(parameters)) << i;
    const std::vector<float> levels = ContourLevels(parameters);
    // Ten intervals make eleven levels.
    ASSERT_EQ(levels.size(), 11) << i;
    ASSERT_EQ(levels.back(), parameters.maximum) << i;
  }
}

TEST(ContourLevels, TheIntervalMustLeadFromTheMinimumToTheMaximum) {
  // A falling run needs a negative interval, equal limits need no step at all, and decimal
  // fractions that a single cannot hold exactly must still pass.
  for (const ContourParameters good :
       {ContourParameters{100, 10, -10}, {10, 100, 15}, {0.1F, 0.7F, 0.1F}, {5, 5, 1}, {250.1F, 250.9F, 0.2F}}) {
    EXPECT_TRUE(IsWholeMultiple(good)) << good.minimum << " by " << good.interval;
  }
  // In turn: 90 / 14 is not whole, the sign leads away from the maximum, three steps of 0.333 stop
  // short of 1, one step of 50 overshoots, and the span of 6e38 is too large for a single.
  for (const ContourParameters bad :
       {ContourParameters{10, 100, 14}, {10, 100, -10}, {0, 1, 0.333F}, {0, 1, 50}, {-3e38F, 3e38F, 1e38F}}) {
    EXPECT_FALSE(IsWholeMultiple(bad)) << bad.minimum << " by " << bad.interval;
  }
}

TEST(FracPart, IsNegativeBelowZeroEvenForAWholeNumber) {
  for (const auto& [x, part] : {std::pair{7.0, 0.0}, {2.25, 0.25}, {-2.25, -0.25}, {-7.0, -1.0}}) {
    EXPECT_EQ(FracPart(x), part) << x;
  }
}

TEST(ContourLevels, RunEitherWayAndMeetZeroExactly) {
  EXPECT_THAT(ContourLevels({100, 50, -10}), ElementsAre(100, 90, 80, 70, 60, 50));
  EXPECT_THAT(ContourLevels({5, 5, 1}), ElementsAre(5));
  // Compared without tolerance: three steps of 0.3 from -0.9 must give 0 itself, not a tiny
  // remainder.
  EXPECT_EQ(ContourLevels({-0.9F, 0.9F, 0.3F}).at(3), 0);
}

}  // namespace
}  // namespace punkta::contouring
