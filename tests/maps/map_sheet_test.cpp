/*
 * Covers the geometry of a map sheet: its scales and limits, where sites are placed, and the nodes
 * of Cartesian grids and of graticules. The helpers build sheets from a southwest and a northeast
 * corner, either Cartesian or projected on a sphere, with SetMapLimits supplying the limits.
 * Expected values follow from plain formulas on that sphere. Its radius is in kilometres, so
 * projected positions are kilometres too.
 */
#include "maps/map_sheet.h"

#include <gmock/gmock.h>

#include <numbers>

#include "maps/grid_nodes.h"
#include "maps/site_placing.h"
#include "support/scripted_run.h"

namespace punkta {
namespace {

using testing::HasSubstr;

constexpr double kRadius = 6371;
constexpr double kDegree = std::numbers::pi / 180;

Projection OnTheSphere(ProjectionParameters parameters) {
  // Equal axes make the ellipsoid a sphere, which keeps the expected values simple enough to work
  // out by hand.
  parameters.semi_major_axis = parameters.semi_minor_axis = kRadius;
  return {parameters, kMapProjections};
}

MapSheet SheetOf(const MapArea& area, MapScale scale) { return {area, SetMapLimits(area).point, scale}; }

MapCorners Between(GeoPoint southwest, GeoPoint northeast) {
  const auto [south, west] = southwest;
  const auto [north, east] = northeast;
  // The corners must run northwest, southwest, southeast, northeast, the same order Cartesian
  // uses.
  return {{{north, west}, {south, west}, {south, east}, {north, east}}};
}

MapSheet Cartesian(MapPoint low, MapPoint high, MapScale scale) {
  return SheetOf({{{{low.x, high.y}, {low.x, low.y}, {high.x, low.y}, {high.x, high.y}}}}, scale);
}

MapSheet Mercator(GeoPoint southwest, GeoPoint northeast) {
  return SheetOf({Between(southwest, northeast), OnTheSphere({.code = 4})}, {1e6, 1e6});
}

TEST(MapSheet, ConvertsEachAxisAtItsOwnScale) {
  const MapSheet sheet = Cartesian({100, -40}, {140, 0}, {0.5, 0.25});
  // (110 - 100) × 0.5 and (-20 + 40) × 0.25 are both 5. A length has no direction and goes by the
  // x scale here, so 8 gives 4.
  EXPECT_EQ(sheet.MapToInches({110, -20}), (InchPoint{5, 5}));
  EXPECT_EQ(sheet.InchesToMap({5, 5}), (MapPoint{110, -20}));
  EXPECT_EQ(sheet.LengthInInches(8).value, 4);
  EXPECT_FLOAT_EQ(Mercator({0, 0}, {1, 1}).LengthInInches(25.4).value, 1.0000006F);
}

TEST(MapSheet, ACurvedParallelCountsOnlyWhereTheReferenceLongitudeCrossesTheMap) {
  // On an equidistant cone that touches at 45°, a parallel is an arc of radius R (cot 45° + 45° - latitude).
  const Projection cone = OnTheSphere({.code = 8, .first_parallel = 45, .second_parallel = 45});
  const auto height = [&](double west, double east) {
    const Box<MapPoint> box = SetMapLimits({Between({40, west}, {50, east}), cone}).point.box;
    return box.high.y - box.low.y;
  };
  const auto below_apex = [](double latitude, double longitude) {
    return kRadius * (1 + (45 - latitude) * kDegree) * std::cos(longitude * kDegree * std::sin(45 * kDegree));
  };
  // The arcs sag lowest at longitude 0. From -10 to 20 the map contains it, so the lower edge is
  // taken there and not at a corner; from 10 to 20 the lowest point is the corner at 10. The top
  // is the corner at 20 in both.
  EXPECT_NEAR(height(-10, 20), below_apex(40, 0) - below_apex(50, 20), 1e-6);
  EXPECT_NEAR(height(10, 20), below_apex(40, 10) - below_apex(50, 20), 1e-6);
}

TEST(PlaceSite, KeepsWhatLiesOnTheMapAndCanBeProjected) {
  ScriptedHost host;
  RunScripted(host, [](Shell& shell) {
    const auto place = [&](const MapSheet& sheet, CoordinatePair position, CoordinatePair alternate) {
      return PlaceSite(shell, sheet, {.id = "S1", .position = position, .alternate = alternate},
                       LocationKind::kDecimalDegrees);
    };
    const MapSheet sheet = Mercator({0, 10.1}, {1, 11});
    // A site exactly on the southwest corner counts as on the map, while one 0.00001° further west
    // does not.
    EXPECT_NEAR(place(sheet, {0, 10.1}, {}).value().position.x, kRadius * 10.1 * kDegree, 1e-6);
    EXPECT_FALSE(place(sheet, {0.5, 10.09999}, {}));
    // The alternate position may lie off the map: longitude 2 is kept although the sheet starts at
    // 10.1. One that cannot be projected becomes (0, 0), and the site itself stays.
    EXPECT_NEAR(place(sheet, {1, 11}, {0, 2}).value().alternate.x, kRadius * 2 * kDegree, 1e-6);
    EXPECT_EQ(place(sheet, {1, 11}, {90, 2}).value().alternate, (MapPoint{0, 0}));

    // On the equator, 90° from its central meridian, a transverse Mercator map is infinite.
    const MapSheet wide =
        SheetOf({Between({-10, 80}, {10, 100}), OnTheSphere({.code = 6, .scale_factor = 1})}, {1e8, 1e8});
    EXPECT_FALSE(place(wide, {0, 90}, {}));
    EXPECT_EQ(place(wide, {5, 85}, {}).value().alternate, (MapPoint{0, 0}));
  });
  EXPECT_THAT(host.transcript(), HasSubstr("THE ALTERNATE POSITION OF SITE S1 IS NOT USED"));
  EXPECT_THAT(host.transcript(), HasSubstr("SITE S1 CANNOT BE PROJECTED AND IS LEFT OUT"));
}

TEST(GridNodes, RunFromTheMultipleBelowToTheOneAbove) {
  // The multiples of 100 around -130 to -30 are -200, -100 and 0, which lie at -70, 30 and 130
  // from the left edge. In y the upper edge is itself a multiple, and the grid still goes one
  // further, to 200.
  const auto nodes = GridNodes(Cartesian({-130, 0}, {-30, 100}, {1, 1}), 100.0).value();
  const std::vector<InchPoint> expected{{-70, 0},  {-70, 100}, {-70, 200}, {30, 0},   {30, 100},
                                        {30, 200}, {130, 0},   {130, 100}, {130, 200}};
  EXPECT_EQ(nodes, expected);
}

TEST(GraticuleNodes, StartAtTheMultiplesBelowAndLeaveOutThePole) {
  const MapSheet sheet = Mercator({37.875, -0.25}, {38, 0});
  const auto nodes = GraticuleNodes(sheet, 1800).value();
  ASSERT_EQ(nodes.size(), 4U);  // 37°30' and 38°, by 0°30' W and 0°
  // The first node is half a degree west on a map a quarter degree wide that ends at 0°, so it
  // lies one full width left of the edge. Nodes run along one latitude before the next.
  EXPECT_NEAR(nodes[0].x, -sheet.window().high.x, 1e-6);
  EXPECT_LT(nodes[1].y, 0);
  EXPECT_EQ(nodes[3], sheet.window().high);

  // The multiple of 10° below -85° is the pole, which is left out. That leaves -80° at longitude 0
  // as the only node.
  EXPECT_EQ(GraticuleNodes(Mercator({-85, 0}, {-75, 5}), 10 * 3600).value().size(), 1U);
}

TEST(AskGridNodes, AsksAgainForAStepThatIsNoneOrTooFine) {
  const std::tuple<MapSheet, const char*, std::size_t> cases[] = {
      {Cartesian({0, 0}, {10, 10}, {1, 1}), "0\n-1\n0.001\n5\n", 16},
      {Mercator({0, 0}, {1, 1}), "0,0,0.4\n0,-1,0\n0,0,1\n0,29,60\n", 9},
  };
  for (const auto& [sheet, answers, count] : cases) {
    ScriptedHost host;
    Console console(host.Type(answers));
    EXPECT_EQ(AskGridNodes(console, sheet, GridPrecision::kDouble).size(), count);
    EXPECT_EQ(host.beeps(), 3);
  }
}

}  // namespace
}  // namespace punkta
