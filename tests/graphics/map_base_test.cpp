/*
 * Checks the two files behind a map base byte for byte: NDX, which indexes the records, and LSF,
 * which holds the title, the corners and then the points of each record. A shared fixture writes
 * one line and one point. The tests then compare raw contents or read the pair back through
 * ReadMapBase. Records must be followed by Close, because the stored header counts nothing until
 * then.
 */
#include "graphics/map_base.h"

#include <gmock/gmock.h>

#include "support/file_failure.h"
#include "support/map_base_reader.h"
#include "support/work_folder.h"

namespace punkta {
namespace {

using testing::ElementsAre;

/// The stored bytes of small whole numbers: 1 is .1 × 2^1 in binary, 5 is .101 × 2^3, 91 is .1011011 × 2^7.
std::string Reals(std::initializer_list<int> numbers) {
  // These are the top two of four bytes: the last is 128 plus the exponent, and the one before
  // holds the mantissa with its leading 1 replaced by the sign. So 5, .101 × 2^3, gives 0x20 and
  // 0x83. A number not listed here makes at() throw.
  const std::map<int, std::pair<char, char>> high_bytes{
      {0, {0, 0}},         {1, {0, '\x81'}},    {-1, {'\x80', '\x81'}}, {2, {0, '\x82'}},    {5, {0x20, '\x83'}},
      {6, {0x40, '\x83'}}, {8, {0x00, '\x84'}}, {9, {0x10, '\x84'}},    {91, {0x36, '\x87'}}};
  std::string bytes;
  for (const int number : numbers) bytes += {0, 0, high_bytes.at(number).first, high_bytes.at(number).second};
  return bytes;
}

const std::string kHeaderEnd = std::string(7, '\0') + 'C';

class MapBaseTest : public testing::Test {
 protected:
  void WriteLineAndPoint() {
    MapBase base(files_, "MAP", "TEN LETTER", PlotCorners({8, 6}));
    base.WriteMapRecord({91}, {{1, 1}, {2, 1}, {2, -1}});
    base.WriteMapRecord({9, 2, 5}, {{5, 6}});
    base.Close();
  }

  WorkFolder folder_;
  Files files_;
};

TEST_F(MapBaseTest, StoresLinesAndPoints) {
  WriteLineAndPoint();
  // The header's 2, 5, 9 are two records, five leading LSF entries (title and four corners) and
  // the last entry in use. The line fills entries 6 to 8 with code 91; the point is entry 9 alone,
  // with codes 9, 2 and 5.
  EXPECT_EQ(Contents("MAP.NDX"), Reals({2, 5, 9}) + kHeaderEnd + Reals({6, 8, 91, 0, 0, 9, 9, 9, 2, 5}));
  EXPECT_EQ(Contents("MAP.LSF"), "TEN LETT" + Reals({0, 6, 0, 0, 8, 0, 8, 6, 1, 1, 2, 1, 2, -1, 5, 6}));
}

TEST_F(MapBaseTest, LeavesOldRecordsBeyondItsEnd) {
  WriteLineAndPoint();
  MapBase(files_, "map", "NEW", PlotCorners({2, 1})).Close();
  // Only the header changes: no records, and 5 as the last entry in use. The old index rows stay
  // but are no longer counted.
  EXPECT_EQ(Contents("MAP.NDX"), Reals({0, 5, 5}) + kHeaderEnd + Reals({6, 8, 91, 0, 0, 9, 9, 9, 2, 5}));
  EXPECT_EQ(Contents("MAP.LSF"), "NEW     " + Reals({0, 1, 0, 0, 2, 0, 2, 1, 1, 1, 2, 1, 2, -1, 5, 6}));
}

TEST_F(MapBaseTest, IsEmptyButValidUnlessClosed) {
  WriteLineAndPoint();
  // The temporary dies at the end of this statement without Close, so its record must not count,
  // and neither may the two from the earlier base.
  MapBase(files_, "MAP", "", PlotCorners({2, 1})).WriteMapRecord({91}, {{0, 0}});
  EXPECT_TRUE(ReadMapBase("MAP").lines.empty());
}

TEST_F(MapBaseTest, KeepsGeographicPositionsAsDoubles) {
  MapBase base(files_, "GEO", "A QUADRANGLE", {{{40, -106}, {39, -106}, {39, -105}, {40, -105}}},
               MapBaseForm::kGeographic);
  base.WriteMapRecord({1}, std::vector<MapBasePoint>{{39.123456789, -105.987654321}});
  base.Close();
  const StoredMapBase stored = ReadMapBase("GEO");
  EXPECT_EQ(stored.location, 'G');
  // A geographic title is padded to 16 characters, where the single-precision form above keeps 8.
  EXPECT_EQ(stored.title, "A QUADRANGLE    ");
  EXPECT_THAT(stored.lines.at(0).points, ElementsAre(StoredPoint{39.123456789, -105.987654321}));
}

TEST_F(MapBaseTest, TouchesNeitherFileWhenOneIsAnInput) {
  PutFile("MAP.LSF", "data");
  files_.OpenInput("MAP.LSF");
  EXPECT_THAT([&] { WriteLineAndPoint(); }, FailsWith(55));
  EXPECT_EQ(Contents("MAP.LSF"), "data");
  EXPECT_FALSE(FileExists("MAP.NDX"));
}

}  // namespace
}  // namespace punkta
