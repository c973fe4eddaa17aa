/*
 * Checks the calculations behind a section without drawing one: the labels of its ends, the choice
 * of sites near its line, and the reading of its plan. Plans are parsed from strings in memory
 * through PlanOf, so no file is needed. A plan that cannot be drawn throws Fatal, whose text names
 * the line at fault.
 */
#include <gmock/gmock.h>

#include "sections/corridor.h"
#include "sections/end_labels.h"
#include "sections/section_plan.h"

namespace punkta::sections {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

TEST(FormatLatLon, CutsTheSecondsAndCarries) {
  // Seconds are cut to four characters, not rounded: 59.9999 gives 59.99. A value a hair below 40
  // must still carry to 40 0 0, and zero gets no hemisphere letter.
  const std::tuple<AngleKind, double, const char*> cases[] = {
      {AngleKind::kLatitude, 34.5, "34  30 0    N"},
      {AngleKind::kLatitude, -0.25, "0   15 0    S"},
      {AngleKind::kLongitude, -17.5, "17  30 0    W"},
      {AngleKind::kLongitude, 0, "0   0  0     "},
      {AngleKind::kLongitude, 105 + 59.9999 / 3600, "105 0  59.99E"},
      {AngleKind::kLatitude, 40 - 1e-12, "40  0  0    N"},
      {AngleKind::kLatitude, 40 + 0.00009 / 3600, "40  0  0    N"},
      {AngleKind::kLatitude, 40 + 0.0009876543 / 3600, "40  0  .0009N"},
      {AngleKind::kLatitude, 40 + 0.04567891 / 3600, "40  0  .0456N"},
  };
  for (const auto& [kind, degrees, label] : cases) EXPECT_EQ(FormatLatLon(kind, degrees), label);
  EXPECT_EQ(EndLabel(GeoPoint{39.125, -106}), "39  7  30   N 106 0  0    W");
}

TEST(Corridor, HoldsWhatIsNearTheLineAndWithinReachOfBothEnds) {
  const Corridor corridor({1, 1}, {9, 7}, 2);  // 10 long, in the direction (0.8, 0.6)
  // Turns a position along the line and an offset to its left into map coordinates: (4, 2) becomes
  // (1 + 3.2 - 1.2, 1 + 2.4 + 1.6), which is (3, 5).
  const auto at = [&](double along, double aside) {
    return corridor.PositionOf({1 + 0.8 * along - 0.6 * aside, 1 + 0.6 * along + 0.8 * aside});
  };
  EXPECT_THAT(at(4, 2), Optional(DoubleNear(4, 1e-9)));
  EXPECT_THAT(at(7, -2), Optional(DoubleNear(7, 1e-9)));
  EXPECT_THAT(corridor.PositionOf({1, 1}), Optional(0.0));
  EXPECT_THAT(corridor.PositionOf({9, 7}), Optional(10.0));
  EXPECT_FALSE(at(4, 2.001));
  EXPECT_FALSE(at(-0.01, 0));
  EXPECT_FALSE(at(10.01, 0));
  EXPECT_FALSE(at(0.1, 2));  // its foot is on the line, but it is over 10 from the far end
}

TEST(Corridor, RoundingNeitherLosesASiteNorSpoilsItsPosition) {
  // As a float, 0.7 is slightly less than the double 0.7, yet the site on the border is kept.
  EXPECT_THAT(Corridor({0, 0}, {10, 0}, 0.7F).PositionOf({5, 0.7}), Optional(DoubleNear(5, 1e-9)));
  for (int i = 1; i < 100; ++i) {
    const double aside = i * 1e-11;
    // The site moves squarely off the first end, by 5 * aside, so its position along the line
    // stays 0.
    EXPECT_THAT(Corridor({0, 0}, {3, 4}, 1).PositionOf({-4 * aside, 3 * aside}), Optional(DoubleNear(0, 1e-12)));
  }
  // A line without length takes no site, even one standing on it.
  EXPECT_FALSE(Corridor({2, 2}, {2, 2}, 1).PositionOf({2, 2}));
}

SectionPlan PlanOf(const std::string& text) {
  ItemReader items("A.CTL", BytesOf(text));
  return ReadSectionPlan(items, 3);
}

std::string Rows(int count) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += "1,1,0,0,0,0\n";
  return rows;
}

TEST(ReadSectionPlan, TakesADepthAxisAndAnyCountOfRowsUpToFifty) {
  // The height of -100 is (-100 - 0) / -50 = 2, and ticks stop at -80 because -120 is past the
  // end. Pen 2.5 becomes 2 and line type 17.6 becomes 18, as in rounding halves to even. The blank
  // line ends the table.
  const SectionPlan plan = PlanOf("layers,0,-100,-50,-40\n3,2.5,17.6,1.5,0.1,30\n1,1,0,3,0.1,30\n\n");
  EXPECT_EQ(plan.type, SectionType::kProfile);
  EXPECT_EQ(plan.scale.HeightOf(-100), 2);
  EXPECT_THAT(plan.scale.TickValues(), Optional(ElementsAre(0, -40, -80)));
  ASSERT_EQ(plan.rows.size(), 2U);
  EXPECT_EQ(plan.rows[0].pen, 2);
  EXPECT_EQ(plan.rows[0].line_type, 18);
  EXPECT_EQ(plan.rows[0].hatching, Hatching::kCross);
  EXPECT_EQ(plan.rows[1].hatching, Hatching::kNone);

  EXPECT_EQ(PlanOf("c,0,1,1,1").type, SectionType::kStacked);
  EXPECT_EQ(PlanOf("C,0,1,1,1\n" + Rows(50)).rows.size(), 50U);
}

TEST(ReadSectionPlan, NamesTheLineOfWhatCannotBeDrawn) {
  const std::pair<std::string, const char*> cases[] = {
      {"C,5,5,1,1", "LINE 1: VERTICAL MINIMUM, MAXIMUM AND SCALE GIVE THE SECTION NO HEIGHT"},
      {"C,0,5,0,1", "NO HEIGHT"},
      {"C,0,5,-1,1", "NO HEIGHT"},
      {"C,0,5,1,0", "LINE 1: TICK STEP IS ZERO"},
      {"C,0,5,1,1E-6", "MORE THAN 1000000"},
      {"C,0,5,1,1\n4,1,0,0,0,0", "LINE 2: COLUMN 4 IS NOT ONE OF THE 3 COLUMNS"},
      {"C,0,5,1,1\n0,1,0,0,0,0", "LINE 2: COLUMN 0"},
      {"C,0,5,1,1\n1,1,19,0,0,0", "LINE 2: LINE TYPE MUST BE BETWEEN 0 AND 18"},
      {"C,0,5,1,1\n1,1,-1,0,0,0", "LINE 2: LINE TYPE"},
      {"C,0,5,1,1\n1,1,0", "THE HATCH CODE"},
      {"C,0,5,1,1\n" + Rows(51), "LINE 52: SECTION TABLE HAS TOO MANY ROWS"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { PlanOf(fault.first); }, ThrowsMessage<Fatal>(HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace punkta::sections
