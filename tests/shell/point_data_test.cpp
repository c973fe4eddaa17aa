/*
 * Covers point data files in both directions, from text to records and from records back to text.
 * RecordsOf takes a text through the reading functions in the order they depend on, and the writer
 * tests collect their output in a StringSink. One test sends the writer's output through
 * RecordsOf, so what is written is held to what can be read. Faults come out as Fatal, with a
 * message that names the item and often the line.
 */
#include "shell/point_data.h"

#include <gmock/gmock.h>

#include "shell/point_data_writer.h"
#include "support/pen_path.h"
#include "support/work_folder.h"

namespace punkta {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

struct Record {
  PointLocation location;
  std::vector<float> values;
};

// All steps share one reader and its position, so their order is fixed: the header gives the
// counts and the kind of location, the comment lines come next, and only then do the records
// start. Each record's values are sized to the column count beforehand, which tells
// ReadPointValues how many to read.
std::vector<Record> RecordsOf(const std::string& text) {
  ItemReader file("A.DAT", BytesOf(text));
  const PointDataHeader header = ReadPointDataHeader(file);
  const LocationKind kind = CheckLocationFormat(header.location_type);
  SkipCommentLines(file, header);
  std::vector<Record> records(header.record_count, {{}, std::vector<float>(header.column_count)});
  for (Record& record : records) {
    record.location = ReadPointLocation(file, kind);
    ReadPointValues(file, record.values);
  }
  return records;
}

TEST(PointData, ReadsEveryKindOfLocation) {
  // The two comment lines are skipped as whole lines, so neither the empty one nor the unmatched
  // quote in the other disturbs the records.
  const Record decimal = RecordsOf("1,2,2,gdd\r\n\r\n1,\"2\r\n\"A, B\" 39.5 -105.25 30 39.6 -105.3 1.5 -2\r\n").at(0);
  EXPECT_THAT(decimal.location, FieldsAre("A, B", FieldsAre(39.5, -105.25), testing::_, 30, FieldsAre(39.6, -105.3)));
  EXPECT_THAT(decimal.values, ElementsAre(1.5, -2));

  // Blanks separate numbers, but the unquoted id runs on to its comma and keeps its blank: P 1.
  // Alternate coordinates of 0 and 0 count as none.
  const Record dms = RecordsOf("1 1 0 GDMSX\nP 1,39,30,1.5,N,105 15 0 \"w\" 0 0 0 7\n").at(0);
  EXPECT_EQ(dms.location.id, "P 1");
  EXPECT_THAT(dms.location.dms, FieldsAre(FieldsAre(39, 30, 1.5, 'N', false), FieldsAre(105, 15, 0, 'w', false)));
  EXPECT_FALSE(dms.location.has_alternate());
  EXPECT_THAT(dms.values, ElementsAre(7));

  // The coordinate needs double precision: near 4500000 floats are 0.5 apart, so the .125 would be
  // lost. The values may continue on further lines.
  const Record spread = RecordsOf("1,2,0,Cartesian\nP,4500000.125,2,0,0,0\n8\n9").at(0);
  EXPECT_THAT(spread.location.position, FieldsAre(4500000.125, 2));
  EXPECT_THAT(spread.values, ElementsAre(8, 9));

  // What is left on a line after the last value is not skipped: it becomes the id of the next
  // record.
  const Record second = RecordsOf("2,1,0,n\nP,1 surplus\n2\n").at(1);
  EXPECT_EQ(second.location.id, "surplus");
  EXPECT_THAT(second.values, ElementsAre(2));
}

TEST(PointData, SaysWhatIsWrongAndWhere) {
  // The cases with a record count of 0 fail in the header or the comments, before any record is
  // needed. 51 columns are refused for their number, while 50 get past that check and fail on the
  // format. GDDX is an error although GDMSX is accepted above, and nan is refused although
  // standard parsers take it as a number.
  const std::pair<const char*, const char*> cases[] = {
      {"", "FILE A.DAT, LINE 1: EXPECTED THE RECORD COUNT, FOUND THE END OF THE FILE"},
      {"Soil data\n", "LINE 1: EXPECTED A NUMBER FOR THE RECORD COUNT, FOUND \"Soil\""},
      {"1,-1,0,N\n", "LINE 1: THE COLUMN COUNT IS NEGATIVE"},
      {"0,51,0,N\n", "INPUT MATRIX HAS TOO MANY COLUMNS- 50 MAX"},
      {"0,50,0,G DD\n", "ERROR IN SPECIFYING FORMAT FOR LAT/LON VALUES"},
      {"0,50,0,GDDX\n", "ERROR IN SPECIFYING FORMAT FOR LAT/LON VALUES"},
      {"1,1,0,X\nP,1\n", "EXPECTED GDD, GDMS, C OR N"},
      {"0,1,2,N\none\n", "LINE 2: EXPECTED A COMMENT LINE"},
      {"2,1,0,N\nP,1\n", "EXPECTED THE POINT ID OF ANOTHER RECORD, FOUND THE END OF THE FILE"},
      {"1,2,0,N\nP,1\n<5\n", "LINE 3: EXPECTED A NUMBER FOR A COLUMN VALUE, FOUND \"<5\""},
      {"1,1,0,N\nP,nan\n", "LINE 2: EXPECTED A NUMBER FOR A COLUMN VALUE"},
      {"1,0,0,C\nP,1,2,40000,0,0\n", "LINE 2: NUMBER TOO LARGE FOR THE POSTING ANGLE"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { RecordsOf(bad.first); }, testing::ThrowsMessage<Fatal>(HasSubstr(bad.second)));
  }
}

TEST(PointDataWriter, FillsTheTemplateOfEachKind) {
  const PointLocation site{"SIXTEEN LETTERS!", {39.5, -105.25}, {{39, 30, 1.5, 'N'}, {105, 15, 0, 'W'}}, 45, {1, -2}};
  StringSink output;
  // The default template cuts the id of 16 characters to 15, and the custom one, whose id field is
  // four characters wide, to SIXT. The values are passed as text and come out unchanged, inner
  // blanks included; nullopt adds nothing after the location.
  PointDataWriter(output, {LocationKind::kDecimalDegrees}).WriteRecord(site, "1.50  2e3");
  PointDataWriter(output, {LocationKind::kDms}).WriteRecord(site, std::nullopt);
  PointDataWriter(output, {LocationKind::kCartesian, R"(!\  \! ##.# ####.## ## # ##)"}).WriteRecord(site, "7");
  EXPECT_EQ(output.text,
            "\"SIXTEEN LETTERS\"  39.50000 -105.25000  45      1.00000     -2.00000 1.50  2e3\r\n"
            "\"SIXTEEN LETTERS\"  39 30  1.500 \"N\"  105 15  0.000 \"W\"  45   1.00000   -2.00000\r\n"
            "\"SIXT\" 39.5 -105.25 45 1 -2 7\r\n");
}

TEST(PointDataWriter, WritesOnlyWhatReadsBack) {
  // The id contains a quote, and the latitude has more decimals than the five of the usual
  // template. Both have to survive writing and reading unchanged, which is why the position is
  // compared exactly.
  const PointLocation awkward{.id = "6\" CORE", .position = {1.2345678, -12345.5}, .posting_angle = -180};
  StringSink output;
  WritePointDataHeader(output, {1, 1, 0, "GDD"});
  PointDataWriter(output, {.kind = LocationKind::kDecimalDegrees, .exact = true}).WriteRecord(awkward, "3");
  const Record record = RecordsOf(output.text).at(0);
  EXPECT_EQ(record.location.id, awkward.id);
  EXPECT_EQ(record.location.position, awkward.position);
  EXPECT_EQ(record.location.posting_angle, -180);
  EXPECT_THAT(record.values, ElementsAre(3));
}

TEST(PointDataWriter, CopiesHeaderCommentsAndValuesAsTheyWereWritten) {
  WorkFolder folder;
  // Blanks, quotes and commas in the header and comments are kept, and only the line ends become
  // CR LF. The reader that comes back stands at the first record. In the values, a line break
  // turns into one blank while the blanks within a line stay, and 2D0 is not converted.
  PutFile("A.DAT", " 2 , 3,1,n\n  \"a\", comment \nP,1.50  2D0\n+3\nQ,4,5,6\n");
  StringSink output;
  ItemReader file = CopyHeaderAndComments("A.DAT", output);
  EXPECT_EQ(output.text, " 2 , 3,1,n\r\n  \"a\", comment \r\n");
  for (const char* values : {"1.50  2D0 +3", "4,5,6"}) {
    ReadPointLocation(file, LocationKind::kNone);
    EXPECT_EQ(ReadPointValuesAsText(file, 3, ItemReader::Surplus::kLeave), values);
  }
}

}  // namespace
}  // namespace punkta
