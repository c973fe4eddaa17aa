/*
 * Runs the line clipper, the polygon filler and the hatcher against a plotter in memory and
 * compares the pen movements as text. In those paths M moves with the pen up, D draws and U lifts
 * the pen. Inch coordinates come out at 1016 plotter units to the inch, while FinePoint
 * coordinates come out unchanged. The last test covers the limits on crossings, where a message
 * goes to the screen instead of strokes to the plot.
 */
#include "graphics/shading.h"

#include <gmock/gmock.h>

#include <limits>
#include <vector>

#include "recorded_plot.h"

namespace punkta {
namespace {

using testing::IsEmpty;

// The first corner is repeated at the end because a ring has to be closed: FillPolygon draws
// nothing for an open one.
const std::vector<InchPoint> kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
const Clipping kWideOpen{{{-500, -500}, {500, 500}}};

/// An open zigzag that every line between y = 0 and y = 10 crosses `edges` times.
template <class Point>
std::vector<Point> Zigzag(int edges) {
  // There is one point more than there are edges. The points alternate between y = 0 and y = 10,
  // so each edge spans the full height.
  std::vector<Point> points;
  for (int i = 0; i <= edges; ++i) points.push_back({static_cast<float>(i), i % 2 == 0 ? 0.0F : 10.0F});
  return points;
}

TEST(PlotPolyline, DrawsEachVisibleRunInItsOwnDirection) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  // The window is 2 by 2 inches. The line from (-1, 0) to (3, 2) rises half an inch per inch, so
  // it enters at (0, 0.5) and leaves at (2, 1.5), which gives 508 and 1524. A point that is not a
  // number drops both segments that touch it, and the next run starts at the following point.
  const std::pair<std::vector<InchPoint>, const char*> cases[] = {
      {{{0, 0}, {1, 0}, {1, 2}}, "M0,0 D1016,0 D1016,2032 U"},
      {{{-2, 0}, {-1, 1}}, "U"},
      {{{1.5F, 3}, {3, 1.5F}}, "U"},
      {{{3, 3}, {-1, -1}}, "M2032,2032 D0,0 U"},
      {{{-1, 0}, {3, 2}}, "M0,508 D2032,1524 U"},
      {{{1, 0.5F}, {3, 0.5F}, {3, 1.5F}, {1, 1.5F}}, "M1016,508 D2032,508 M2032,1524 D1016,1524 U"},
      {{{0, 0}, {kNan, 1}, {1, 1}, {2, 1}}, "M1016,1016 D2032,1016 U"},
      {{{1, 1}}, "U"},
  };
  for (const auto& [points, path] : cases) {
    RecordedPlot plot;
    PlotPolyline(plot.device, points, {{{0, 0}, {2, 2}}});
    EXPECT_EQ(plot.Path(), path);
  }

  RecordedPlot shifted;
  PlotPolyline(shifted.device, std::vector<InchPoint>{{1, 1}, {3, 1}}, {.window = {{0, 0}, {2, 2}}, .offset = {1, 2}});
  EXPECT_EQ(shifted.Path(), "M2032,3048 D3048,3048 U") << "clipped first, then shifted";
}

TEST(FillPolygon, SweepsToAndFroEveryEightUnits) {
  // The first line lies 4 units above the lowest point and the next 8 further up, drawn the other
  // way. Rings share one list: in the last case the jump from (0,0) to (10,14) is no edge, and the
  // second ring cuts a hole from x = 10 to x = 20.
  const std::pair<std::vector<FinePoint>, const char*> cases[] = {
      {{{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}, "M0,4 D20,4 U M20,12 D0,12 U"},
      {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, ""},             // not closed
      {{{0, 0}, {24, 0}, {12, 12}, {0, 0}}, "M4,4 D20,4 U"},  // its apex lies on the second line
      {{{0, 0}, {30, 0}, {30, 16}, {0, 16}, {0, 0}, {10, 14}, {20, 14}, {20, 2}, {10, 2}, {10, 14}},
       "M0,4 D10,4 U M20,4 D30,4 U M30,12 D20,12 U M10,12 D0,12 U"},
  };
  for (const auto& [rings, path] : cases) {
    RecordedPlot plot;
    FillPolygon(plot.device, rings);
    EXPECT_EQ(plot.Path(), path);
  }
}

TEST(HatchPolygon, StartsHalfASpacingInAndStaysInTheWindow) {
  const struct {
    std::vector<InchPoint> rings;
    Hatch hatch;
    Clipping clipping;
    const char* path;
  } cases[] = {
      {kSquare, {{0}, {0.5F}}, kWideOpen, "M0,254 D1016,254 U M1016,762 D0,762 U"},
      {kSquare, {{90}, {0.5F}}, kWideOpen, "M762,0 D762,1016 U M254,1016 D254,0 U"},
      {kSquare, {{45}, {1}}, kWideOpen, "M298,0 D1016,718 U"},  // the line y = x - (1 - 0.7071)
      {kSquare, {{0}, {0.5F}}, {{{0.25F, 0.5F}, {0.75F, 2}}}, "M254,762 D762,762 U"},
      {kSquare, {{0}, {0.5F}}, {{{2, 0}, {3, 1}}}, ""},
      {kSquare, {{0}, {0}}, kWideOpen, ""},
      {kSquare, {{0}, {-0.5F}}, kWideOpen, ""},
      // Three crossings: the first two on the way there, the last two on the way back.
      {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}},
       {{0}, {0.5F}},
       kWideOpen,
       "M0,254 D1016,254 U M2032,762 D1016,762 U"},
  };
  for (const auto& [rings, hatch, clipping, path] : cases) {
    RecordedPlot plot;
    HatchPolygon(plot.device, rings, hatch, clipping);
    EXPECT_EQ(plot.Path(), path);
  }
  RecordedPlot plot;
  // A positive spacing this small is a fatal error, unlike zero or a negative one, which are
  // passed over quietly.
  EXPECT_THROW(HatchPolygon(plot.device, kSquare, {{0}, {1e-7F}}, kWideOpen), Fatal);
}

TEST(Shading, GivesUpWithAMessageAtTooManyCrossings) {
  RecordedPlot within;
  // Exactly 200 crossings for a fill and 100 for a hatch are still accepted. Only the line at y =
  // 4 falls within the height of 10 in both calls, and crossings pair up into strokes, hence 100 +
  // 50.
  FillPolygon(within.device, Zigzag<FinePoint>(200));
  HatchPolygon(within.device, Zigzag<InchPoint>(100), {{0}, {8}}, kWideOpen);
  EXPECT_EQ(std::ranges::count(within.Path(), 'D'), 100 + 50);
  EXPECT_THAT(within.host.transcript(), IsEmpty());

  RecordedPlot beyond;
  FillPolygon(beyond.device, Zigzag<FinePoint>(201));
  // At a spacing of 1 many lines cross all 101 edges, yet the message comes once: the first line
  // over the limit ends the whole hatch.
  HatchPolygon(beyond.device, Zigzag<InchPoint>(101), {{0}, {1}}, kWideOpen);
  EXPECT_THAT(beyond.Path(), IsEmpty());
  EXPECT_EQ(beyond.host.transcript(),
            "MORE THAN 200 INTERSECTIONS - ABORTING HATCH\nMORE THAN 100 INTERSECTIONS-ABORTING HATCH\n");
}

}  // namespace
}  // namespace punkta
