/*
 * Checks the way from column statistics through an axis setting to its ticks and title. Statistics
 * supply the extremes, LinearAxis or LogarithmicAxis turns them into a start and a whole number of
 * inches, and TicksOf places ticks from position 1. A linear range is tested for faults separately
 * with FaultOf.
 */
#include "xyplot/axis.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace punkta::xyplot {
namespace {

using testing::FieldsAre;

ColumnStatistics Between(float minimum, float maximum) { return {0, minimum, maximum}; }

std::vector<float> Positions(const AxisSetting& axis, TickKind kind) {
  std::vector<float> positions;
  for (const AxisTick& tick : TicksOf(axis)) {
    if (tick.kind == kind) positions.push_back(tick.position);
  }
  return positions;
}

TEST(ColumnStatistics, CountZerosAndNegativesAndKeepTheExtremes) {
  std::vector<ColumnStatistics> columns(2);
  for (const float value : {3.0F, 0.0F, -2.0F}) UpdateColumnStatistics(columns, std::array{value, value + 5});
  // The second column holds 8, 5 and 3. Its minimum of 3 shows that the first value replaces the
  // initial extremes, since a minimum starting at zero would stay there.
  EXPECT_THAT(columns, testing::ElementsAre(FieldsAre(2, -2, 3), FieldsAre(0, 3, 8)));
}

TEST(LinearAxis, EndsOnAMajorTickWhateverTheSteps) {
  const struct {
    float maximum;
    LinearRange range;
    int inches;
    std::size_t minor_ticks;
    float last_minor;
  } cases[] = {
      {10, {0, 2, 0.5F}, 6, 25, 7},
      {3, {0, 2, 0.75F}, 2, 6, 2.875F},       // 2.5 inches go to the even number
      {0.9F, {0, 0.1F, 0.01F}, 10, 101, 11},  // steps that no single holds exactly
      {2.1F, {0, 0.7F, 0.1F}, 4, 29, 5},
      {4500001, {4500000, 0.2F, 0.1F}, 6, 13, 7},  // steps that are lost when added to the start
      {10, {0, 2, 100}, 6, 1, 1},
  };
  // The length is (maximum - start) / scale + 1, rounded: 3 / 2 + 1 = 2.5 gives 2 inches. These
  // span 4 units, which hold five whole steps of 0.75, so there are six minor ticks and the last
  // is at 1 + 5 * 0.375 = 2.875. Near 4500000 singles are 0.5 apart, so a step of 0.1 would
  // vanish.
  for (const auto& [maximum, range, inches, minor_ticks, last_minor] : cases) {
    SCOPED_TRACE(maximum);
    const AxisSetting axis = LinearAxis(1, Between(0, maximum), range);
    EXPECT_EQ(axis.whole_inches, inches);
    EXPECT_EQ(Positions(axis, TickKind::kMinor).size(), minor_ticks);
    EXPECT_FLOAT_EQ(Positions(axis, TickKind::kMinor).back(), last_minor);
    EXPECT_EQ(std::ssize(Positions(axis, TickKind::kMajor)), inches + 1);
    EXPECT_EQ(Positions(axis, TickKind::kMajor).back(), static_cast<float>(inches + 1));
  }
}

TEST(LinearAxis, IsRefusedWhenItCannotBeDrawn) {
  const LinearRange bad[] = {{0, 0, 1},  {20, -1, 1},   {0, 1, 0},     {0, 1, -1},
                             {11, 1, 1}, {0, 1e-4F, 1}, {0, 1, 1e-5F}, {-3e38F, 1e-30F, 1}};
  for (const LinearRange& range : bad) EXPECT_TRUE(FaultOf(range, Between(0, 10))) << &range - bad;
  // A start equal to the maximum still gives one inch. The same tiny tick step is refused above,
  // where the axis is 11 inches long and would need over a million ticks.
  EXPECT_FALSE(FaultOf({10, 1, 1e-5F}, Between(0, 10)));
}

TEST(LogarithmicAxis, CoversWholeDecades) {
  const AxisSetting wide = LogarithmicAxis(1, Between(0.05F, 500));
  EXPECT_EQ(wide.start, -2);
  EXPECT_EQ(wide.whole_inches, 5);

  const AxisSetting exact = LogarithmicAxis(1, Between(10, 100));
  EXPECT_EQ(exact.start, 1);
  const std::vector<float> ticks = Positions(exact, TickKind::kMinor);
  // A maximum on a decade boundary gets one more decade, so 10 to 100 takes two inches. Each
  // decade has ten ticks including both its ends, which is why position 2 occurs twice.
  ASSERT_EQ(ticks.size(), 20U);
  EXPECT_FLOAT_EQ(ticks[1], 1.30103F);
  EXPECT_EQ(std::ranges::count(ticks, 2), 2);
  EXPECT_EQ(ticks.back(), 3);

  EXPECT_EQ(TicksOf(LogarithmicAxis(1, Between(1, 3e38F))).back().position, 40) << "10^39 is no single";
}

TEST(TitleOf, NamesTheColumnAndTheScale) {
  EXPECT_EQ(TitleOf(LinearAxis(12, Between(0, 1), {-2, 0.5F, 1})), "COLUMN 12 START=-2 SCALE= .5");
  EXPECT_EQ(TitleOf(LogarithmicAxis(3, Between(1, 2))), "COLUMN 3 LOGARITHMIC");
}

}  // namespace
}  // namespace punkta::xyplot
