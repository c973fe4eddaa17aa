/*
 * Checks the numbers behind a histogram: moments, percentiles, the frequency table and the rules
 * for its class limits. Small helpers build a column from a list of values and return just what a
 * test compares. Most expected results can be worked out by hand, while two tests sweep many
 * inputs to catch rounding and ordering errors that single examples would miss. The percentiles
 * follow a rule of their own, so replacing it with plain interpolation would change expected
 * values here.
 */
#include "statistics/histova/column_statistics.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "statistics/histova/frequency_table.h"

namespace punkta::statistics {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

ColumnStatistics StatisticsOf(std::vector<float> values) {
  return ComputeColumnStatistics({1, false}, std::move(values));
}

// Returns 1, 2 and so on up to `last`, so that a value equals its rank, followed by the values in
// `more`.
std::vector<float> OneTo(int last, std::initializer_list<float> more = {}) {
  std::vector<float> values(last);
  std::iota(values.begin(), values.end(), 1.0F);
  values.insert(values.end(), more);
  return values;
}

std::vector<int> Frequencies(std::vector<float> values, ClassLimits limits) {
  std::vector<int> frequencies;
  // The loop reads a member of a temporary table directly, which keeps the whole table alive until
  // the loop ends; going through a function that returns a reference would not.
  for (const FrequencyClass& counted : BuildFrequencyTable({{1, false}, std::move(values)}, limits).classes) {
    frequencies.push_back(counted.frequency);
  }
  return frequencies;
}

// The deviations are -2, -1, -1 and 4 units: their squares sum to 22, their cubes to 54, their fourth powers to 274.
TEST(Moments, HoldForSkewedValuesOfAnySize) {
  // The squares of 1e30 and 1e-30 do not fit in a float, so the sums have to be kept in double.
  for (const float unit : {1.0F, 1e30F, 1e-30F}) {
    SCOPED_TRACE(unit);
    const Moments moments = StatisticsOf({2 * unit, 7 * unit, unit, 2 * unit}).moments.value();
    const double variance = 22.0 / 3, spread = std::sqrt(variance);
    // Divides by the unit twice, because the float product unit * unit would overflow or become
    // zero.
    EXPECT_NEAR(moments.variance / unit / unit, variance, 1e-5);
    EXPECT_NEAR(moments.standard_error / unit, spread / 2, 1e-5);
    EXPECT_NEAR(moments.coefficient_of_variation.value(), spread / 3, 1e-5);
    EXPECT_NEAR(moments.skewness, 54 / (4 * spread * variance), 1e-5);
    EXPECT_NEAR(moments.kurtosis, 274 / (4 * variance * variance) - 3, 1e-5);
    EXPECT_NEAR(moments.range / unit, 6, 1e-5);
    EXPECT_NEAR(moments.minimum_z, -2 / spread, 1e-5);
    EXPECT_NEAR(moments.maximum_z, 4 / spread, 1e-5);
  }
}

TEST(Moments, NeedTwoDifferentValues) {
  // The moments include quotients by the spread, such as the z scores, so they are missing for an
  // empty column, a single value and equal values alike.
  EXPECT_FALSE(StatisticsOf({}).moments);
  EXPECT_FALSE(StatisticsOf({3}).moments);
  EXPECT_FALSE(StatisticsOf({0.1F, 0.1F, 0.1F}).moments);
}

// 16777216 is 2 to the 24th, where adding 1 to a float changes nothing; a sum in single precision
// would lose all three ones.
TEST(Moments, SumInDoublePrecision) { EXPECT_EQ(StatisticsOf({16'777'216, 1, 1, 1}).moments->sum, 16'777'219); }

TEST(Percentiles, FollowTheLineThroughTheNearestValue) {
  // The percentiles are 5, 10, 25, 50, 75, 90 and 95, and the rank is the share times the count.
  // The line runs through the nearest value and the next one up, even when the rank lies below
  // both. For 75% of ten values the rank is 7.5 and the nearest even rank 8, giving 35 - 0.5 * (36
  // - 35) = 34.5, not the midpoint 34. For 95% of 28 values the rank is 26.6, giving 27 - 0.4 * 2
  // = 26.2. With 1000 at the end that line would fall below 26, so the result is 26.6.
  const struct {
    const char* what;
    std::vector<float> values;
    Percentiles expected;
  } cases[] = {
      {"on the values", OneTo(20), {1, 2, 5, 10, 15, 18, 19}},
      {"between them", OneTo(10), {1, 1, 2.5, 5, 7.5, 9, 9.5}},
      {"from the even one of two nearest", {0, 8, 15, 21, 26, 30, 33, 35, 36, 37}, {0, 0, 11.5F, 26, 34.5F, 36, 36.5F}},
      {"off both ends", {10, 20}, {10, 10, 10, 10, 20, 20, 20}},
      {"extended down from 27 towards 29", OneTo(27, {29}), {1.4F, 2.8F, 7, 14, 21, 25.2F, 26.2F}},
      {"not extended past 26", OneTo(27, {1000}), {1.4F, 2.8F, 7, 14, 21, 25.2F, 26.6F}},
      {"not extended past the minimum", {1, 100, 101, 102, 103, 104, 105, 106}, {1, 1, 100, 102, 104, 105.2F, 106}},
  };
  for (const auto& [what, values, expected] : cases) {
    EXPECT_THAT(StatisticsOf(values).percentiles, Pointwise(FloatNear(1e-4F), expected)) << what;
  }
}

TEST(Percentiles, RiseWithinTheRangeOfSmallSkewedSamples) {
  std::mt19937 random(2);
  std::lognormal_distribution<float> skewed(0, 2);
  for (int round = 0; round < 2000; ++round) {
    // Sizes run from 2 to 41. Small skewed samples have steep steps between neighbours, where an
    // extended line could leave the range or overtake the next percentile.
    std::vector<float> values(2 + round % 40);
    for (float& value : values) value = skewed(random);
    const Percentiles percentiles = StatisticsOf(values).percentiles;
    ASSERT_TRUE(std::ranges::is_sorted(percentiles)) << round;
    ASSERT_GE(percentiles.front(), std::ranges::min(values)) << round;
    ASSERT_LE(percentiles.back(), std::ranges::max(values)) << round;
  }
}

TEST(FrequencyTable, LeavesOutValuesBelowTheLowerLimitButNotFromThePercentages) {
  // Classes of 3 from 4 upwards hold 4 to 6, 7 to 9, and 10. The values 1 to 3 are not counted,
  // but the percentages still refer to all ten, so the last cumulative figure is 70.
  EXPECT_THAT(Frequencies(OneTo(10), {4, 3}), ElementsAre(3, 3, 1));
  EXPECT_EQ(BuildFrequencyTable({{1, false}, OneTo(10)}, {4, 3}).classes.back().cumulative_percent, 70);
}

TEST(FrequencyTable, LosesNoValueToRoundingAndEndsWithTheMaximum) {
  int above_last_class = 0, below_last_class = 0;
  for (int lower = 0; lower < 30; ++lower) {
    // At most 48 intervals separate the limit from the maximum, which keeps the table within fifty
    // classes. Since 0.1 has no exact float, the computed class bounds land slightly above or
    // below the tenths they stand for.
    for (int upper = lower; upper < lower + 49; ++upper) {
      const ClassLimits limits{static_cast<float>(lower) / 10, 0.1F};
      const float maximum = static_cast<float>(upper) / 10;
      const std::vector<int> counts = Frequencies({limits.lower_limit, maximum, maximum}, limits);
      ASSERT_EQ(std::reduce(counts.begin(), counts.end()), 3) << lower << ' ' << upper;
      // The maximum occurs twice, so the last class has to hold at least two values; an empty
      // class after it would fail here.
      ASSERT_GE(counts.back(), 2) << lower << ' ' << upper;
      const auto class_count = static_cast<float>(counts.size());
      above_last_class += limits.lower_limit + class_count * limits.interval <= maximum;
      below_last_class += limits.lower_limit + (class_count - 1) * limits.interval > maximum;
    }
  }
  // Shows that the sweep met both kinds of rounding: a last class whose computed upper bound does
  // not exceed the maximum, and one whose computed lower bound is above it. Without them the
  // checks in the loop would prove little.
  EXPECT_GT(above_last_class, 0);
  EXPECT_GT(below_last_class, 0);
}

TEST(ClassLimits, MustGiveOneToFiftyClasses) {
  // The maximum is 100 throughout. From 0.5 in steps of 2 it lies 49.75 steps up, in class 50;
  // from 0 it lies exactly 50 steps up and would need class 51. With 1e-38 the number of steps is
  // too large even for a float. 110 with -5 breaks two rules, and the negative interval is the one
  // reported.
  const std::pair<ClassLimits, std::optional<LimitsFault>> cases[] = {
      {{0.5, 2}, std::nullopt},
      {{100, 1}, std::nullopt},
      {{0, 2}, LimitsFault::kTooManyClasses},
      {{0, 1e-38F}, LimitsFault::kTooManyClasses},
      {{0, 0}, LimitsFault::kZeroInterval},
      {{110, -5}, LimitsFault::kNegativeInterval},
      {{100.5, 5}, LimitsFault::kAboveMaximum},
  };
  for (const auto& [limits, fault] : cases) {
    EXPECT_EQ(FindFault(limits, 100), fault) << limits.lower_limit << ' ' << limits.interval;
  }
}

}  // namespace
}  // namespace punkta::statistics
