/*
 * Follows a surface from samples to contours: Triangulate and KeptTriangles give triangles, which
 * are either contoured directly by ContourLevel or turned into grid nodes by InterpolateNodes and
 * then contoured by ContourGridLevel. SegmentEnds and Gridded collect what the callbacks deliver,
 * so that both ways can be held against shapes whose heights are known. The last test picks the
 * contour closest to a point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "contouring/grid_contours.h"
#include "contouring/gridding.h"
#include "contouring/nearest_contour.h"
#include "contouring/triangle_contours.h"
#include "contouring/triangulation.h"

namespace punkta::contouring {
namespace {

using Points = std::vector<Location>;

// Points are joined in the order of delivery, so for a single triangle the result is the two ends
// of its segment, or nothing.
Points SegmentEnds(const std::vector<Triangle>& triangles, float level, const Trim& trim = {}) {
  Points ends;
  ContourLevel(triangles, level, trim,
               [&](const ContourLine& line) { ends.insert(ends.end(), line.points.begin(), line.points.end()); });
  return ends;
}

// Nodes for which no value is delivered keep kNoValue, which a new grid holds throughout.
Grid Gridded(const std::vector<Triangle>& triangles, const GridLayout& layout, const Trim& trim = {}) {
  Grid grid(layout);
  InterpolateNodes(triangles, layout, trim, [&](GridNode node, float value) { grid[node] = value; });
  return grid;
}

// Legs of 8 keep the crossings whole: between heights 0 and 8, level 2 is met 2 units along.
Triangle RightTriangle(float z1, float z2, float z3) { return {{{{0, 0}, z1}, {{8, 0}, z2}, {{0, 8}, z3}}}; }

TEST(TriangleContours, FindTheSegmentOfEachKindOfCrossing) {
  const struct {
    float z1, z2, z3, level;
    Points ends;
  } cases[] = {
      {0, 4, 8, 2, {{4, 0}, {0, 2}}},
      {0, 8, 0, 2, {{2, 0}, {2, 6}}},
      {0, 0, 8, 2, {{0, 2}, {6, 2}}},
      {4, 0, 8, 4, {{0, 0}, {4, 4}}},  // from a vertex to the opposite side
      {0, 4, 8, 4, {{0, 4}, {8, 0}}},
      {0, 8, 4, 4, {{4, 0}, {0, 8}}},
      {4, 4, 8, 4, {{0, 0}, {8, 0}}},  // along a side
      {4, 8, 4, 4, {{0, 0}, {0, 8}}},
      {8, 4, 4, 4, {{0, 8}, {8, 0}}},
      {4, 4, 4, 4, {{0, 0}, {8, 0}}},
      {4, 5, 6, 4, {}},  // only touched
      {1, 4, 2, 4, {}},
      {1, 2, 4, 4, {}},
      {1, 2, 3, 4, {}},
      {0, 0, 0x8p-40F, 0x2p-40F, {{0, 2}, {6, 2}}},  // the unit of z does not matter
  };
  for (const auto& [z1, z2, z3, level, ends] : cases) {
    EXPECT_EQ(SegmentEnds({RightTriangle(z1, z2, z3)}, level), ends) << z1 << ' ' << z2 << ' ' << z3;
  }
}

TEST(Trim, ConfinesSegmentsAndNodes) {
  const Trim trim = MapPolygon({{0, 0}, {4, 0}, {4, 8}, {0, 8}});
  const std::vector<Triangle> triangles{RightTriangle(0, 0, 8)};
  EXPECT_EQ(SegmentEnds(triangles, 4, trim), (Points{{0, 4}, {4, 4}}));
  // At height 3 the segment would run to x = 5, past the polygon, and it is dropped whole instead
  // of being cut.
  EXPECT_EQ(SegmentEnds(triangles, 3, trim), Points{});
  // Values come column by column: heights 1 and 5 at x = 3, height 1 at x = 4, then (4, 5) beyond
  // the slanting side and both nodes at x = 5 outside the trim.
  EXPECT_THAT(Gridded(triangles, {{3, 5, 1}, {1, 5, 4}}, trim).values(),
              testing::ElementsAre(1, 5, 1, kNoValue, kNoValue, kNoValue));
}

/// A square of side `size`: 21 points along each side, so that no thin triangle is left out, and 1000 within.
struct TiltedPlane {
  Location origin;
  float size;

  double Height(Location at) const { return 100 + (30.0 * (at.x - origin.x) - 20.0 * (at.y - origin.y)) / size; }

  std::vector<Triangle> Triangles() const {
    std::vector<Sample> samples;
    const auto add = [&](float across, float up) {
      const Location at{origin.x + across * size, origin.y + up * size};
      // The height is taken at the point as rounded to float, which near y = 4,500,000 means steps
      // of 0.5; otherwise the samples would lie off the plane.
      samples.push_back({at, static_cast<float>(Height(at))});
    };
    for (int i = 0; i < 20; ++i) {
      const float along = static_cast<float>(i) / 20;
      // Each side leaves out its far corner, so no corner is added twice.
      add(along, 0), add(1, along), add(1 - along, 1), add(0, 1 - along);
    }
    std::mt19937 random(11);
    std::uniform_real_distribution<float> inside(0.01F, 0.99F);
    for (int i = 0; i < 1000; ++i) add(inside(random), inside(random));
    return KeptTriangles(Triangulate(samples), samples);
  }
};

TEST(Surface, DataOnAPlaneGiveThatPlaneAndStraightContoursInAnyUnit) {
  for (const TiltedPlane plane : {TiltedPlane{{0, 0}, 1}, {{0, 0}, 0x1p-20F}, {{500'000, 4'500'000}, 65'536}}) {
    const std::vector<Triangle> triangles = plane.Triangles();
    const auto axis = [&](float start) { return GridAxis{start, start + plane.size, plane.size / 64}; };
    Grid grid = Gridded(triangles, {axis(plane.origin.x), axis(plane.origin.y)});
    for (int i = 0; i < 65 * 65; ++i) {
      const GridNode node{i / 65, i % 65};
      // Nodes on the border count too: one left without value would fail here.
      ASSERT_NEAR(grid[node], plane.Height(grid.layout().At(node)), 2e-5) << plane.size;
    }

    // On the plane, level 105 runs from the southern side to the northern one, so the grid must
    // give one line.
    const Points ends = SegmentEnds(triangles, 105);
    const std::vector<ContourLine> lines = ContourGridLevel(grid, 105).value();
    ASSERT_GT(ends.size(), 50);
    ASSERT_EQ(lines.size(), 1);
    for (const Points& points : {ends, lines[0].points}) {
      for (const Location at : points) ASSERT_NEAR(plane.Height(at), 105, 3e-4) << plane.size;
    }
  }
}

TEST(Gridding, ANodeAtAVertexHasItsValueAndNoNodeLeavesTheRange) {
  std::mt19937 random(2);
  std::uniform_real_distribution<float> value(0, 300);
  for (int i = 0; i < 200; ++i) {
    const Triangle triangle{{{{0, 0}, value(random)}, {{7, 1}, value(random)}, {{3, 9}, 0}}};
    const Grid grid = Gridded({triangle}, {{0, 10, 1}, {0, 10, 1}});
    ASSERT_FLOAT_EQ((grid[{1, 7}]), triangle[1].z);
    // The third vertex is the lowest, so a rounding error downwards would show as a value below 0.
    ASSERT_THAT((grid[{9, 3}]), testing::AllOf(testing::Ge(0), testing::Le(1e-12)));
  }
}

TEST(Gridding, SkipsATriangleWithoutArea) {
  EXPECT_THAT(Gridded({{{{{0, 0}, 1}, {{1, 1}, 5}, {{2, 2}, 3}}}}, {{0, 2, 1}, {0, 2, 1}}).values(),
              testing::Each(kNoValue));
}

TEST(NearestContour, MeasuresAcrossASegmentOnlyBetweenItsEnds) {
  const auto level_at = [](MapPoint pick) {
    NearestContour nearest(pick);
    // The repeated point makes a segment of length 0, which has no direction to measure across.
    nearest.Consider({10, {{0, 0}, {0, 0}, {10, 0}}});
    nearest.Consider({20, {{5, 3}, {5, 4}, {18, 4}}});
    return nearest.level();
  };
  EXPECT_EQ(level_at({5, 1}), 10);   // 1 across the first, although its ends are farther than the second's
  EXPECT_EQ(level_at({18, 0}), 20);  // in line with the first, but 8 beyond its end
  EXPECT_EQ(level_at({12, 0}), 10);  // 2 beyond its second end, and 4 from the other line
  EXPECT_EQ(NearestContour({0, 0}).level(), std::nullopt);
}

}  // namespace
}  // namespace punkta::contouring
