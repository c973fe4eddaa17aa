/*
 * Checks how sites are sorted into grid blocks, first through the block functions alone and then
 * through the whole program. The fixture writes IN.DAT, queues the typed answers, runs TilebinMain
 * and reads OUT.DAT back. Block counts have to be typed before the output name. A new host is made
 * for each run, so transcript and beeps belong to the last run only.
 */
#include "utilities/tilebin/tilebin.h"

#include <gmock/gmock.h>

#include "platform/file_names.h"
#include "support/scripted_run.h"
#include "utilities/tilebin/blocks.h"

namespace punkta::utilities {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

std::vector<int> RecordOrder(const std::vector<MapPoint>& sites, BlockCounts counts) {
  std::vector<BlockKey> keys = AssignBlockKeys(sites, counts);
  SortBlockKeys(keys);
  std::vector<int> records;
  records.reserve(keys.size());
  for (const BlockKey& key : keys) records.push_back(key.record);
  return records;
}

TEST(Blocks, ASiteGoesToTheNearestRowAndColumnAndAHalfToTheEvenOne) {
  // The extent of 40 by 100 gives blocks of 10 by 10. Rows count down from the top: y = 64 gives
  // 3.6, so row 4. Columns are rounded after one is added: x = 5 gives 1.5 and x = 15 gives 2.5,
  // and both become 2.
  const std::vector<MapPoint> sites{{0, 0}, {40, 100}, {14, 64}, {5, 75}, {15, 85}};
  EXPECT_THAT(
      AssignBlockKeys(sites, {.rows = 10, .columns = 4}),
      ElementsAre(FieldsAre(10, 1, 1), FieldsAre(0, 5, 2), FieldsAre(4, 2, 3), FieldsAre(2, 2, 4), FieldsAre(2, 2, 5)));
}

TEST(Blocks, GoByRowTimesColumnThenRowThenColumnThenInputOrder) {
  // Records 1 and 7 are opposite corners 100 units apart on both axes, so a block is one unit.
  // Records 2, 3, 5 and 8 share the product 6: row 2 goes before row 3, and equal blocks keep
  // input order, giving 3, 8, 2, 5.
  const auto at = [](int row, int column) { return MapPoint{column - 1.0, 100.0 - row}; };
  EXPECT_THAT(
      RecordOrder({at(100, 101), at(3, 2), at(2, 3), at(0, 101), at(3, 2), at(5, 1), at(0, 1), at(2, 3)}, {100, 100}),
      ElementsAre(7, 4, 6, 3, 8, 2, 5, 1));
}

TEST(Blocks, AnAxisWithoutExtentIsOneBlock) {
  EXPECT_THAT(RecordOrder({{7, 1}, {7, 3}, {7, 2}}, {10, 10}), ElementsAre(2, 3, 1));
  EXPECT_THAT(RecordOrder({{3, 7}, {1, 7}, {2, 7}}, {10, 10}), ElementsAre(2, 3, 1));
  EXPECT_THAT(RecordOrder({{7, 7}}, {10, 10}), ElementsAre(1));
  EXPECT_THAT(RecordOrder({}, {10, 10}), ElementsAre());
}

class Tilebin : public testing::Test {
 protected:
  Outcome Run(std::string_view input, const std::string& block_counts = "") {
    PutFile("IN.DAT", input);
    std::filesystem::remove("OUT.DAT");
    host_.emplace().Type(block_counts + "OUT.DAT\n");
    return RunScripted(*host_, TilebinMain, "IN.DAT");
  }

  /// The first letters of the ids, in the order written.
  std::string SortedIds(std::string_view input, const std::string& block_counts) {
    EXPECT_EQ(Run(input, block_counts).message, "");
    std::string ids;
    for (const std::string& line : Lines(Contents("OUT.DAT"))) {
      if (line.starts_with('"')) ids += line[1];
    }
    return ids;
  }

  WorkFolder folder_;
  std::optional<ScriptedHost> host_;
};

TEST_F(Tilebin, CopiesTheHeadAndWritesValuesThatReadBackTheSame) {
  // The second point is written first because it is the higher one: its row is 0, and so is its
  // product.
  Run("2, 2,1,c\n a comment \nlow,-1234567.5 2 30 3 4 1.2E-6\n-12345678\nA very long point id,5 6 0 0 0 1.5 0.123456\n",
      "1\n1\n");
  EXPECT_EQ(Contents("OUT.DAT"),
            "2, 2,1,c\r\n a comment \r\n"
            "\"A very long poi\"       5.00000       6.00000   0      0.00000      0.00000"
            "       1.50000     0.123456\r\n"
            "\"low            \" -1234567.50000       2.00000  30      3.00000      4.00000"
            "       1.2E-06 -12345678.00000\r\n");
  EXPECT_THAT(ListFiles("*"), ElementsAre("IN.DAT", "OUT.DAT"));
}

TEST_F(Tilebin, WritesEachDmsLocationAsItWasRead) {
  Run("2 0 0 GDMS\nS,10 30.5 0 S,20 75 0 w,0 0 0\nN,0 0 1.25 NORTH,5 6 7 E,0 1 2\n", "2\n2\n");
  EXPECT_THAT(
      Lines(Contents("OUT.DAT")),
      ElementsAre("2 0 0 GDMS", R"("N              "   0  0  1.250 "N"    5  6  7.000 "E"   0   1.00000    2.00000 )",
                  R"("S              "  10 30.5  0.000 "S"   20 75  0.000 "w"   0   0.00000    0.00000 )"));
  EXPECT_THAT(host_->transcript(), HasSubstr("INVALID CODE"));
}

TEST_F(Tilebin, AsksForTheRowsFirstOnlyOfAGeographicFile) {
  const std::string cartesian = "4 0 0 C\nA,0 0 0 0 0\nB,10 10 0 0 0\nC,0 7 0 0 0\nD,0 8 0 0 0\n";
  const std::string geographic = "4 0 0 GDD\nA,0 0 0 0 0\nB,10 10 0 0 0\nC,7 0 0 0 0\nD,8 0 0 0 0\n";
  // The cartesian answers mean one column and ten rows. B is in row 0, D in row 2, C in row 3 and
  // A in row 10. With one row instead, B, C and D all have product 0, and B goes last of them for
  // its column 11.
  EXPECT_EQ(SortedIds(cartesian, "1\n10\n"), "BDCA");
  EXPECT_EQ(SortedIds(cartesian, "10\n1\n"), "CDBA");
  EXPECT_EQ(SortedIds(geographic, "10\n1\n"), "BDCA");
  EXPECT_EQ(SortedIds(geographic, "1\n10\n"), "CDBA");

  // Too many are asked for again, and none means ten.
  EXPECT_EQ(SortedIds(geographic, "1\n101\n-3\n0\n"), "BDCA");
  // Refusing 101 leads back to the first question, so -3 and 0 answer rows and columns and both
  // become ten. Asking only for the columns again would keep one row and give CDBA.
  EXPECT_EQ(host_->beeps(), 1);
}

TEST_F(Tilebin, StopsOnAFileWithoutLocations) {
  EXPECT_EQ(Run("1 0 0 \"\"\nA\n").message, "ERROR IN SPECIFYING FORMAT FOR LAT/LON VALUES");
  EXPECT_THAT(Run("1 0 0 N\nA\n").message, HasSubstr("LINE 1: EXPECTED GDD, GDMS OR C"));
  EXPECT_FALSE(std::filesystem::exists("OUT.DAT"));
}

}  // namespace
}  // namespace punkta::utilities
