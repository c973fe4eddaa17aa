/*
 * Traces contour lines through small grids and compares their points, order and number. GridOf
 * turns a map-like table into a Grid and LinesOf keeps just the points of one level; tests that
 * need the level, the changed grid or a failed result call ContourGridLevel directly. Tracing can
 * alter the grid, so a second call may meet other node values than the first.
 */
#include "contouring/grid_contours.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace punkta::contouring {
namespace {

using ::testing::ElementsAre;
using Points = std::vector<Location>;

/// A grid of unit cells from its rows as they lie on a map, the northern one first.
Grid GridOf(const std::vector<std::vector<float>>& rows) {
  // The table's last row becomes row 0, so y grows northwards from 0; the table must not be empty.
  const int last_row = static_cast<int>(rows.size()) - 1, last_column = static_cast<int>(rows[0].size()) - 1;
  Grid grid({{0, static_cast<float>(last_column), 1}, {0, static_cast<float>(last_row), 1}});
  for (int row = 0; row <= last_row; ++row) {
    for (int column = 0; column <= last_column; ++column) grid[{row, column}] = rows[last_row - row][column];
  }
  return grid;
}

// Takes a copy of the grid because tracing may raise its nodes, and the caller's grid has to stay
// as it was.
std::vector<Points> LinesOf(Grid grid, float level) {
  std::vector<Points> lines;
  const auto traced = ContourGridLevel(grid, level);
  for (const ContourLine& line : traced.value()) lines.push_back(line.points);
  return lines;
}

TEST(GridContours, ALineFromBorderToBorderComesOnceAndBeforeTheClosedLines) {
  const Grid grid = GridOf({{0, 0, 0, 4}, {0, 4, 0, 4}, {0, 0, 0, 4}});
  EXPECT_THAT(LinesOf(grid, 2), ElementsAre(Points{{2.5, 0}, {2.5, 1}, {2.5, 2}},
                                            Points{{0.5, 1}, {1, 0.5}, {1.5, 1}, {1, 1.5}, {0.5, 1}}));
}

TEST(GridContours, ASaddleCutsOffTheCornersOfTheLargerDiagonal) {
  // The southern row is 4, 0: going from a 4 to a 0, level 1 is crossed 0.75 of the way, and both
  // corners with 4 are cut off.
  EXPECT_THAT(LinesOf(GridOf({{0, 4}, {4, 0}}), 1),
              ElementsAre(Points{{0, 0.75}, {0.75, 0}}, Points{{1, 0.25}, {0.25, 1}}));
  EXPECT_THAT(LinesOf(GridOf({{4, 0}, {0, 4}}), 1),
              ElementsAre(Points{{0, 0.25}, {0.75, 1}}, Points{{1, 0.75}, {0.25, 0}}));
}

TEST(GridContours, NoNodeLiesOnALevel) {
  // A node equal to the level is raised by a millionth, which puts the crossing just west of x =
  // 1. No such proportional step moves a 0, and at level 0 the line comes back with 1e-12 as its
  // level.
  Grid grid = GridOf({{0, 10, 20}, {0, 10, 20}});
  const std::vector<ContourLine> at_ten = ContourGridLevel(grid, 10).value();
  ASSERT_EQ(at_ten.size(), 1);
  EXPECT_LT(at_ten[0].points[0].x, 1);
  EXPECT_FLOAT_EQ((grid[{0, 1}]), 10.00001F);

  const std::vector<ContourLine> at_zero = ContourGridLevel(grid, 0).value();
  ASSERT_EQ(at_zero.size(), 1);
  EXPECT_EQ(at_zero[0].level, 1e-12F);
}

TEST(GridContours, ALineThatStartsAtANodeIsNotTakenForClosed) {
  // So far from the origin, the two crossings beside a node round to one point.
  Grid grid({{5000, 5002, 1}, {5000, 5002, 1}});
  for (int node = 0; node < 9; ++node) grid[{node / 3, node % 3}] = static_cast<float>(10 + node % 3 - node / 3);
  EXPECT_EQ(LinesOf(grid, 10).size(), 1);
}

TEST(GridContours, EveryPairEndsUpInALineAmongNodesWithoutValue) {
  std::mt19937 random(5);
  std::vector<std::vector<float>> rows(30, std::vector<float>(30));
  for (auto& row : rows) {
    for (float& value : row) value = random() % 6 == 0 ? kNoValue : static_cast<float>(random() % 2);
  }
  std::size_t pairs = 0;
  for (int i = 0; i < 29 * 29; ++i) {
    const int row = i / 29, column = i % 29;
    const float a = rows[row][column], b = rows[row][column + 1], c = rows[row + 1][column + 1],
                d = rows[row + 1][column];
    // Corners are 0 or 1, so a sum above 4 means one without value. Round a cell the value changes
    // at 0, 2 or 4 sides, two for each pair.
    if (a + b + c + d <= 4) pairs += ((a != b) + (b != c) + (c != d) + (d != a)) / 2;
  }
  std::size_t pieces = 0;
  for (const Points& line : LinesOf(GridOf(rows), 0.5)) pieces += line.size() - 1;
  EXPECT_EQ(pieces, pairs);
}

TEST(GridContours, ALevelOf1600PairsOverflows) {
  const auto strip = [](int cells) {
    return GridOf({std::vector<float>(cells + 1, 2), std::vector<float>(cells + 1, 0)});
  };
  // 1599 cells side by side give 1599 pairs, joined into 1600 points.
  EXPECT_EQ(LinesOf(strip(1599), 1).at(0).size(), 1600);
  Grid too_long = strip(1600);
  EXPECT_FALSE(ContourGridLevel(too_long, 1));
}

}  // namespace
}  // namespace punkta::contouring
