/*
 * Three corners fix the transformation from a recorded plot to the paper, and the tests judge it
 * by the northeast corner, which is not among the three.
 */
#include "posting/registration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace punkta::posting {
namespace {

constexpr RegistrationCorners kRecorded{{1000, 8000}, {1000, 2000}, {9000, 2000}};

TEST(Registration, TheCornersLandAtEveryAngle) {
  for (int degrees = 0; degrees < 360; degrees += 5) {
    SCOPED_TRACE(degrees);
    const double cosine = std::cos(degrees * std::numbers::pi / 180), sine = std::sin(degrees * std::numbers::pi / 180);
    // The two factors differ only near a quarter turn: at 65 degrees the cosine is 0.42 and y
    // shrinks to 0.97, at 60 degrees it is 0.5 and both are 1.02.
    const double stretch_x = 1.02, stretch_y = std::abs(cosine) < 0.45 ? 0.97 : stretch_x;
    const auto on_paper = [&](double east, double north) {
      const double x = east * 8000 * stretch_x, y = north * 6000 * stretch_y;
      return PlotterPoint{RoundToEven(300 + x * cosine - y * sine), RoundToEven(-200 + x * sine + y * cosine)};
    };
    const auto registration = Registration::Between(kRecorded, {on_paper(0, 1), on_paper(0, 0), on_paper(1, 0)});
    const PlotterPoint northeast = registration.value()({9000, 8000});
    EXPECT_NEAR(northeast.x, on_paper(1, 1).x, 3);
    EXPECT_NEAR(northeast.y, on_paper(1, 1).y, 3);
  }
}

TEST(Registration, ASmallTurnComesBeforeTheStretch) {
  // The turn has sine 0.28 and cosine 0.96, and takes (8000, 6000) to (6000, 8000). The factors are 1.1 and 0.9.
  const auto registration = Registration::Between(kRecorded, {{-1512, 5184}, {0, 0}, {8448, 2464}});
  // Turning first gives 6000 * 1.1 = 6600 and 8000 * 0.9 = 7200. Stretching first would give
  // {6936, 7648}.
  EXPECT_EQ(registration.value()({9000, 8000}), (PlotterPoint{6600, 7200}));
}

}  // namespace
}  // namespace punkta::posting
