/*
 * Checks where the probability plot and the ternary diagram put their points, in inches on the
 * page and without drawing anything. The expected positions come from formulas written out in the
 * tests, independent of the code under test. Near compares both coordinates within a tolerance,
 * since the results are floats.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

#include "statistics/cumula/inverse_normal.h"
#include "statistics/cumula/probability_plot.h"
#include "statistics/ternax/ternary_diagram.h"

namespace punkta::statistics {
namespace {

using testing::ElementsAre;

MATCHER_P3(Near, x, y, tolerance, "") {
  return std::abs(double{arg.x} - x) <= tolerance && std::abs(double{arg.y} - y) <= tolerance;
}

ProbabilityPlot PlotOf(std::vector<float> values, ValueAxis axis) {
  return LayOutProbabilityPlot(SortedColumn({1, false}, std::move(values)), axis);
}

TEST(InverseNormal, IsWithinItsErrorOfTheTrueValue) {
  // Gives the share of a normal distribution below z. It rises with z, so if the shares at 4.5e-4
  // to either side of the result enclose p, the result is within that error.
  const auto share_below = [](double z) { return std::erfc(-z / std::sqrt(2.0)) / 2; };
  for (const float p : kTickProbabilities) {
    EXPECT_LT(share_below(InverseNormal(p) - 4.5e-4), p);
    EXPECT_GT(share_below(InverseNormal(p) + 4.5e-4), p);
  }
}

// Sorted, the values are 5, 5, 7. The fives share rank 2, with probability (2 - 0.5) / 3 = 1/2,
// and 7 gets (3 - 0.5) / 3 = 5/6. The x is 5 plus the normal deviate; the y is 1 + (value - 4) /
// 2, so 7 lies at 2.5.
TEST(ProbabilityPlot, PutsARunOfEqualValuesAtItsLastMember) {
  // Probabilities 1/2 and 5/6.
  EXPECT_THAT(PlotOf({7, 5, 5}, {4, 2}).points, ElementsAre(Near(5, 1.5, 5e-4), Near(5.9674, 2.5, 5e-4)));
}

TEST(ProbabilityPlot, EndsAtTheFirstWholeInchAboveTheMaximum) {
  // A maximum of 4 falls exactly on an inch and still gets another above it: 5 inches of axis and
  // 1 of margin make 6. A maximum of 4.9 ends at the same inch.
  EXPECT_EQ(PlotOf({1, 2, 3, 4}, {0, 1}).size(), (InchPoint{10, 6}));
  EXPECT_EQ(PlotOf({1, 4.9F}, {0, 1}).size(), (InchPoint{10, 6}));
  EXPECT_THAT(PlotOf({1, 4}, {4, 1}).tick_heights, ElementsAre(1, 2));
}

TEST(ProbabilityPlot, LimitsTheProbabilitiesOfALongColumn) {
  std::vector<float> values(200'000);
  std::iota(values.begin(), values.end(), 0.0F);
  const ProbabilityPlot plot = PlotOf(values, {0, 50'000});
  // The first probability would be 0.5 / 200000, but it is held at 0.00001, whose deviate is
  // -4.2649; the last is held at the matching upper end.
  EXPECT_NEAR(plot.points.front().x, 5 - 4.2649, 1e-3);
  EXPECT_NEAR(plot.points.back().x, 5 + 4.2649, 1e-3);
}

TEST(TernaryPosition, DependsOnTheSharesAlone) {
  const std::array<float, 3> cases[] = {{5, 0, 0}, {0, 2, 0},    {0, 0, 9},   {7, 7, 7},
                                        {2, 3, 5}, {-2, -3, -5}, {-1, 2, 4.5}};
  for (const auto& [a, b, c] : cases) {
    const double sum = a + b + c;
    // The triangle has sides of 6 inches and its A corner at (0.75, 1). For 2, 3, 5 the x is 0.75
    // + 6 * 5.5 / 10 = 4.05, and reversing all the signs leaves the point where it is.
    EXPECT_THAT(TernaryPosition(a, b, c).value(), Near(0.75 + 6 * (b + c / 2) / sum, 1 + std::sqrt(27) * c / sum, 1e-5))
        << a << ' ' << b << ' ' << c;
  }
  EXPECT_EQ(TernaryPosition(0, 0, 9)->x, 3.75F);
}

TEST(TernaryPosition, IsMissingWhenTheSumIsZero) {
  EXPECT_FALSE(TernaryPosition(0, 0, 0));
  EXPECT_FALSE(TernaryPosition(1, 2, -3));
}

TEST(TernaryGrid, HasElevenSegmentsForEachCorner) {
  const std::vector<GridSegment> grid = TernaryGrid();
  ASSERT_EQ(grid.size(), 33);
  const auto at = [](double b, double c) { return Near(0.75 + 6 * (b + c / 2), 1 + std::sqrt(27) * c, 1e-5); };
  // In the first eleven segments the share of A is constant, in the next eleven that of B, and in
  // the last eleven that of C. At i = 10 the rest is zero, and the segment shrinks to a point in
  // the corner.
  for (int i = 0; i <= 10; ++i) {
    const double share = i / 10.0, rest = 1 - share;
    EXPECT_THAT(grid[i], ElementsAre(at(0, rest), at(rest, 0))) << i;
    EXPECT_THAT(grid[11 + i], ElementsAre(at(share, rest), at(share, 0))) << i;
    EXPECT_THAT(grid[22 + i], ElementsAre(at(0, share), at(rest, share))) << i;
  }
}

}  // namespace
}  // namespace punkta::statistics
