/*
 * Checks the conversion between decimal degrees and degrees, minutes and seconds, in both
 * directions.
 */
#include "projection/dms.h"

#include <gmock/gmock.h>

#include "support/scripted_host.h"

namespace punkta {
namespace {

using testing::FieldsAre;

TEST(AngleReader, TheLetterGivesTheSignAndAnInvalidOneKeepsTheLast) {
  ScriptedHost host;
  Console console(host);
  AngleReader angles(console);
  // No letter has been accepted yet, so the result is 0. After the W below, the same invalid
  // letter gives -40.5.
  EXPECT_EQ(angles.DmsToDegrees(DmsGroup{40, 30, 0, 'X'}), 0);
  // The letter decides the sign; the minus of the degrees is dropped.
  EXPECT_EQ(angles.DmsToDegrees(DmsGroup{-40, 30, 0, 'n'}), 40.5);
  EXPECT_DOUBLE_EQ(angles.DmsToDegrees(DmsGroup{105, 15, 36, 'W'}), -105.26);
  EXPECT_EQ(angles.DmsToDegrees(DmsGroup{40, 30, 0, 'X'}), -40.5);
  EXPECT_EQ(host.transcript(), "INVALID CODE \nINVALID CODE \n");

  // The first line has too few items and is discarded as a whole.
  host.Type("45,0,0,N\n45,0,0,N,120,30,0,W\n");
  EXPECT_EQ(angles.ReadLatLonDms(), (GeoPoint{45, -120.5}));
}

TEST(DegreesToDms, RoundsToThousandthsAndCarries) {
  EXPECT_THAT(DegreesToDms(-8.25, 'N', 'S'), FieldsAre(8, 15, 0, 'S', false));
  EXPECT_THAT(DegreesToDms(0.001, 'E', 'W'), FieldsAre(0, 0, 3.6, 'E', false));
  // The seconds would round to 60.000, which carries through the minutes to 11 degrees.
  EXPECT_THAT(DegreesToDms(10.9999999, 'N', 'S'), FieldsAre(11, 0, 0, 'N', false));
}

}  // namespace
}  // namespace punkta
