/*
 * Checks Triangulate against exact whole-number geometry on awkward layouts, then its choice of
 * kept triangles and the signs of InCircle and Turn. The point makers feed ExpectDelaunay, which
 * rebuilds the super-triangle, checks that the triangles tile it and tests neighbours with
 * StrictlyInCircle. Kept returns just the sorted vertices of the kept triangles. Data point i is
 * vertex i + 3 throughout, as the corners of the super-triangle come first.
 */
#include "contouring/triangulation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "contouring/predicates.h"
#include "graphics/units.h"

namespace punkta::contouring {
namespace {

using ::testing::ElementsAre;
using Vertices = std::array<int, 3>;

// The checks below work on whole numbers, where 128 bits make them exact without any of the code under test.
__extension__ using Wide = __int128;

struct Whole {
  std::int64_t x, y;
  friend auto operator<=>(Whole, Whole) = default;
};

// Coordinates must stay within 2^24 = 16,777,216: beyond it float skips whole numbers, and
// Triangulate would see other points than the checks.
std::vector<Sample> SamplesAt(const std::vector<Whole>& points) {
  std::vector<Sample> samples;
  for (const Whole point : points) samples.push_back({{static_cast<float>(point.x), static_cast<float>(point.y)}, 0});
  return samples;
}

// Positive when a, b, c run counter-clockwise, 0 when they lie on one line.
Wide DoubleArea(Whole a, Whole b, Whole c) { return Wide{b.x - a.x} * (c.y - a.y) - Wide{b.y - a.y} * (c.x - a.x); }

// The sum is 0 on the circle: for (0, 0), (1, 0), (0, 1) and the point (1, 1) it is -2 + 1 + 1.
// Its sign turns with the order of the corners, hence the choice at the end. The areas leave out
// the stretch, which would only multiply them by a positive number.
bool StrictlyInCircle(Whole a, Whole b, Whole c, Whole point, Whole stretch) {
  const auto lifted = [&](Whole corner) {
    const Wide x = Wide{corner.x - point.x} * stretch.x, y = Wide{corner.y - point.y} * stretch.y;
    return x * x + y * y;
  };
  const Wide depth =
      lifted(a) * DoubleArea(point, b, c) + lifted(b) * DoubleArea(point, c, a) + lifted(c) * DoubleArea(point, a, b);
  return DoubleArea(a, b, c) > 0 ? depth > 0 : depth < 0;
}

/// Triangles tile the super-triangle when each inner side has one of them on either hand and their areas add up. All
/// circumcircles are then empty when none holds the vertex across one of its sides.
void ExpectDelaunay(const std::vector<Whole>& data) {
  const std::vector<TriangleEntry> table = Triangulate(SamplesAt(data));
  // One triangle to begin with and two more for each point, provided no point comes twice.
  ASSERT_EQ(table.size(), 2 * data.size() + 1);

  const auto [low, high] = BoxAround(data);
  // The data must spread along both axes. Taking out the common factor keeps the products in
  // StrictlyInCircle small enough for 128 bits.
  const std::int64_t width = high.x - low.x, height = high.y - low.y, common = std::gcd(width, height);
  std::vector<Whole> points{
      {low.x - width, low.y - height}, {low.x + 5 * width, low.y - height}, {low.x - width, low.y + 5 * height}};
  points.insert(points.end(), data.begin(), data.end());

  Wide total = 0;
  std::map<std::pair<int, int>, int> left_of;
  for (const TriangleEntry& entry : table) {
    auto [a, b, c] = entry.vertices;
    ASSERT_TRUE(a < b && b < c);
    // Counter-clockwise order puts the third vertex on the left of each side, so a side met twice
    // in one direction means overlapping triangles.
    if (DoubleArea(points[a], points[b], points[c]) < 0) std::swap(b, c);
    ASSERT_TRUE(DoubleArea(points[a], points[b], points[c]) > 0);
    total += DoubleArea(points[a], points[b], points[c]);
    ASSERT_TRUE(left_of.insert({{a, b}, c}).second && left_of.insert({{b, c}, a}).second &&
                left_of.insert({{c, a}, b}).second);
  }
  EXPECT_TRUE(total == DoubleArea(points[0], points[1], points[2]));
  for (const auto& [side, apex] : left_of) {
    if (std::max(side.first, side.second) < kFirstDataVertex) continue;
    const auto across = left_of.find({side.second, side.first});
    ASSERT_NE(across, left_of.end());
    // Multiplying x by the height and y by the width gives the same circles as dividing each by
    // its own extent, but stays whole.
    ASSERT_FALSE(StrictlyInCircle(points[side.first], points[side.second], points[apex], points[across->second],
                                  {height / common, width / common}));
  }
}

std::vector<Whole> Lattice(int size, Whole along, Whole up) {
  std::vector<Whole> points;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      points.push_back({column * along.x + row * up.x, column * along.y + row * up.y});
    }
  }
  return points;
}

std::vector<Whole> Shuffled(std::vector<Whole> points) {
  std::ranges::shuffle(points, std::mt19937(7));
  return points;
}

/// All 180 whole points on a circle of radius 5525, enlarged until plain doubles cannot tell that they are on it.
std::vector<Whole> Circle() {
  constexpr std::int64_t kRadius = 5525, kScale = 1499;
  std::set<Whole> points;
  for (std::int64_t x = -kRadius; x <= kRadius; ++x) {
    const std::int64_t y = std::llround(std::sqrt(kRadius * kRadius - x * x));
    if (x * x + y * y == kRadius * kRadius) points.insert({{x * kScale, y * kScale}, {x * kScale, -y * kScale}});
  }
  return {points.begin(), points.end()};
}

// There must be `count` distinct points to find, or the loop never ends: three clusters of 20 by
// 20 offer 1200 for the 600 wanted. Offsets lead from the outer centres inwards, so those remain
// the corners of the box.
std::vector<Whole> Scattered(std::size_t count, const std::vector<Whole>& centres, int spread) {
  std::mt19937 random(3);
  std::set<Whole> points(centres.begin(), centres.end());
  while (points.size() < count) {
    const Whole centre = centres[random() % centres.size()];
    const auto offset = [&] { return static_cast<std::int64_t>(random() % spread) * (centre.x > 0 ? -1 : 1); };
    points.insert({centre.x + offset(), centre.y + offset()});
  }
  return Shuffled({points.begin(), points.end()});
}

std::vector<Whole> CollinearRuns() {
  std::vector<Whole> points;
  for (int i = 1; i <= 200; ++i) points.insert(points.end(), {{7 * i, 3 * i}, {7 * i, 0}, {0, 3 * i}});
  return points;
}

TEST(Triangulation, TilesTheSuperTriangleWithEmptyCircumcircles) {
  std::vector<Whole> circle_then_centre = Circle();
  // Added last and not shuffled: it lies inside the circumcircle of every triangle that the
  // circle's points form.
  circle_then_centre.push_back({0, 0});
  const std::map<std::string, std::vector<Whole>> cases{
      {"lattice in order", Lattice(50, {1, 0}, {0, 1})},
      {"lattice shuffled", Shuffled(Lattice(50, {1, 0}, {0, 1}))},
      {"oblong lattice", Shuffled(Lattice(30, {250, 0}, {0, 7}))},
      {"tilted lattice", Shuffled(Lattice(50, {86603, 50001}, {-50001, 86603}))},
      {"circle", Shuffled(Circle())},
      {"a cavity of 180 edges", circle_then_centre},
      {"collinear runs", CollinearRuns()},
      {"collinear runs shuffled", Shuffled(CollinearRuns())},
      {"one slanting line", {{0, 0}, {9, 3}, {3, 1}, {6, 2}}},
      {"tight clusters", Scattered(600, {{-8'000'000, -8'000'000}, {0, 40}, {8'000'000, 8'000'000}}, 20)},
      {"3001 at random", Scattered(3001, {{0, 0}}, 50'000)},
  };
  for (const auto& [name, points] : cases) {
    SCOPED_TRACE(name);
    ExpectDelaunay(points);
  }
}

std::vector<Vertices> Kept(const std::vector<Sample>& samples) {
  std::vector<Vertices> kept;
  for (const TriangleEntry& entry : Triangulate(samples)) {
    if (entry.kept()) kept.push_back(entry.vertices);
  }
  std::ranges::sort(kept);
  return kept;
}

// In both orders the last point breaks the diagonal of the first three and gets its own, so vertex
// 6 is in both triangles.
TEST(Triangulation, APointOnACircumcircleCountsAsInside) {
  EXPECT_THAT(Kept(SamplesAt({{0, 0}, {1, 0}, {0, 1}, {1, 1}})), ElementsAre(Vertices{3, 4, 6}, Vertices{3, 5, 6}));
  EXPECT_THAT(Kept(SamplesAt({{0, 0}, {1, 0}, {1, 1}, {0, 1}})), ElementsAre(Vertices{3, 4, 6}, Vertices{4, 5, 6}));
}

TEST(Triangulation, KeepsOnlyTrianglesOfDataPointsWithARadiusUpToOne) {
  // Over a base of 1, an apex at height h gives the radius (h² + 1/4) / 2h: 0.998 for 0.134375, 1.018 for 0.13125.
  EXPECT_EQ(Kept(SamplesAt({{0, 0}, {320, 0}, {160, 43}, {160, 320}})).size(), 3);
  EXPECT_THAT(Kept(SamplesAt({{0, 0}, {320, 0}, {160, 42}, {160, 320}})),
              ElementsAre(Vertices{3, 5, 6}, Vertices{4, 5, 6}));
}

TEST(Triangulation, NormalisesEachAxisByItself) {
  const std::vector<Whole> points = Scattered(200, {{0, 0}}, 1000);
  std::vector<Whole> stretched = points;
  for (Whole& point : stretched) point.x = point.x * 100 + 450'000;
  EXPECT_EQ(Kept(SamplesAt(points)), Kept(SamplesAt(stretched)));
}

TEST(Triangulation, TellsApartPointsThatNormalisingWouldMerge) {
  // Divided by a box 2e20 wide, 1e-30 becomes 5e-51, which is lost when added to 0.5.
  const std::vector<Sample> samples{{{-1e20F, -1e20F}}, {{1e20F, 1e20F}}, {{0, 0}}, {{1e-30F, 0}}, {{0, 1e-30F}}};
  const std::vector<TriangleEntry> table = Triangulate(samples);
  EXPECT_EQ(table.size(), 11);
  EXPECT_THAT(Kept(samples), testing::Contains(Vertices{5, 6, 7}));
}

TEST(Predicates, DecideWhatDoublesCannot) {
  const MapPoint a{-1e18F, 0}, b{0, -1e18F}, c{1e18F, 0};
  EXPECT_EQ(InCircle(a, b, c, {0, 1e18F}, {1, 1}), 0);
  // A point 1e-30 beside the top of the circle is just outside: -1 for corners in
  // counter-clockwise order, 1 for the reverse.
  EXPECT_EQ(InCircle(a, b, c, {1e-30F, 1e18F}, {1, 1}), -1);
  EXPECT_EQ(InCircle(c, b, a, {1e-30F, 1e18F}, {1, 1}), 1);
  EXPECT_EQ(Turn({-1e18F, -1e18F}, {1e18F, 1e18F}, {0, 1e-30F}), 1);
  EXPECT_EQ(Turn({-1e18F, -1e18F}, {1e18F, 1e18F}, {1e-30F, 1e-30F}), 0);
}

}  // namespace
}  // namespace punkta::contouring
