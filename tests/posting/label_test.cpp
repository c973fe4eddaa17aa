/*
 * Checks where a label starts and how its text is turned for a given angle, so that it stays
 * readable on the left side of its symbol.
 */
#include "posting/label.h"

#include <gtest/gtest.h>

namespace punkta::posting {
namespace {

TEST(PlaceLabel, RunsAwayFromItsAnchorOrEndsThere) {
  struct Case {
    int angle;
    std::optional<PlotterPoint> alternate;
    PlotterPoint start;
    float text_angle;
  };
  // Three characters 40 wide, at a symbol of 100: 50 + 50 away on the right half, 180 + 50 + 30 on the left.
  const Case cases[]{
      {0, {}, {1100, 2000}, 0},
      {90, {}, {1000, 2100}, 90},
      {91, {}, {995, 2260}, -89},
      {180, {}, {740, 2000}, 0},
      {269, {}, {995, 1740}, 89},
      {270, {}, {1000, 1900}, 270},
      {360, {}, {1100, 2000}, 360},
      {361, {}, {1260, 2005}, 181},
      {-10, {}, {1256, 1955}, -190},
      {45, PlotterPoint{500, 600}, {500, 600}, 45},
      {135, PlotterPoint{500, 600}, {373, 727}, -45},
  };
  for (const Case& expected : cases) {
    const LabelPlace place = PlaceLabel({"123", {1000, 2000}, 100, expected.alternate, expected.angle}, {40});
    EXPECT_EQ(place.start, expected.start) << expected.angle;
    EXPECT_EQ(place.text_angle.value, expected.text_angle) << expected.angle;
  }
}

}  // namespace
}  // namespace punkta::posting
