/*
 * Runs coordex, tilebin and scatrix on point data files and compares the files by content: SitesOf
 * loads a file into a map by id, so neither the order of the records nor the notation of the
 * numbers matters. The tests chain the programs through files in the work folder, each reading
 * what the one before it wrote. They also check that failed runs leave the folder as it was.
 */
#include <gmock/gmock.h>

#include <map>

#include "platform/file_names.h"
#include "platform/files.h"
#include "shell/point_data.h"
#include "support/child_process.h"
#include "support/work_folder.h"

namespace punkta {
namespace {

struct Site {
  CoordinatePair position;
  std::vector<float> values;
  friend bool operator==(const Site&, const Site&) = default;
};

/// By id, through the reader that all programs load with.
std::map<std::string, Site> SitesOf(std::string_view name) {
  ItemReader file = ReadFile(name);
  const PointDataHeader header = ReadPointDataHeader(file);
  const LocationKind kind = CheckLocationFormat(header.location_type);
  SkipCommentLines(file, header);
  std::map<std::string, Site> sites;
  for (int i = 0; i < header.record_count; ++i) {
    const PointLocation location = ReadPointLocation(file, kind);
    // The values must have their full size before ReadPointValues fills them in place. A second
    // record with the same id would replace the first, so a lost record can hide behind a
    // duplicate unless the number of sites is checked too.
    Site& site =
        sites[std::string(Trimmed(location.id))] = {location.position, std::vector<float>(header.column_count)};
    ReadPointValues(file, site.values);
  }
  // Data after the last announced record means that the header count is too small.
  EXPECT_TRUE(file.AtEnd());
  return sites;
}

class Utilities : public testing::Test {
 protected:
  Utilities() { CopyProjectFiles("samples"); }

  static std::string RecordedAnswers(const std::string& program) {
    return Contents(kSourceFolder / "samples" / "answers" / (program + ".txt"));
  }

  WorkFolder folder_;
};

TEST_F(Utilities, TheSampleComesBackUnchangedFromMetresThroughASortAndDms) {
  // ASSERT, because each step reads the file that the step before it wrote.
  ASSERT_EQ(RunExecutable("coordex", "SOILS.DAT", RecordedAnswers("coordex")).status, 0);
  ASSERT_EQ(RunExecutable("tilebin", "SOILSUTM.DAT", RecordedAnswers("tilebin")).status, 0);
  ASSERT_EQ(RunExecutable("coordex", "", "SORTED.DAT\n6\nSOILS.PRJ\nY\nDMS.DAT\n").status, 0);
  ASSERT_EQ(RunExecutable("coordex", "DMS.DAT", "1\nBACK.DAT\n").status, 0);
  // The count rules out that two equally incomplete maps compare as equal.
  EXPECT_EQ(SitesOf("BACK.DAT").size(), 150);
  EXPECT_EQ(SitesOf("BACK.DAT"), SitesOf("SOILS.DAT"));
  EXPECT_THAT(ListFiles("*.TMP"), testing::IsEmpty());

  // Each intermediate file must also load in another program, not just in the next step.
  for (const char* name : {"SOILSUTM.DAT", "SORTED.DAT", "DMS.DAT", "BACK.DAT"}) {
    EXPECT_EQ(RunExecutable("scatrix", name, "5\n").status, 0) << name;
  }
}

TEST_F(Utilities, TilebinTakesMoreRecordsThanSixteenBitsCount) {
  std::string input = "70000 1 0 C\n";
  for (int i = 0; i < 70000; ++i) {
    // 263 and 271 are different primes with the product 71273, so the 70000 pairs of remainders
    // are all different and no two sites share a position.
    input += std::to_string(i) + ',' + std::to_string(i % 263) + ' ' + std::to_string(i % 271) + " 0 0 0 " +
             std::to_string(i) + "E-9\n";
  }
  PutFile("MANY.DAT", input);
  ASSERT_EQ(RunExecutable("tilebin", "MANY.DAT", "100\n100\nOUT.DAT\n").status, 0);
  // With EXPECT_TRUE a failure does not print two maps of 70000 sites.
  EXPECT_TRUE(SitesOf("OUT.DAT") == SitesOf("MANY.DAT"));
}

TEST_F(Utilities, ARunThatIsCutShortFailsAndLeavesNothingBehind) {
  // The header announces two records and one follows, so the input ends while the second is being
  // read.
  PutFile("SHORT.DAT", "2 1 0 GDD\nA,39 -105 0 0 0 1\n");
  const std::vector<std::string> before = ListFiles("*");
  const ProgramRun coordex = RunExecutable("coordex", "SHORT.DAT", "2\nOUT.DAT\n");
  EXPECT_EQ(coordex.status, 1);
  EXPECT_THAT(coordex.errors, testing::HasSubstr("FILE SHORT.DAT, LINE 2: "));
  // The answers end before the dialogue does, which must fail the run as well.
  EXPECT_NE(RunExecutable("tilebin", "SOILS.DAT", "4\n").status, 0);
  // Neither an unfinished output file nor a scratch file may remain.
  EXPECT_EQ(ListFiles("*"), before);
}

TEST_F(Utilities, AClosedStandardStreamFailsTheRunInsteadOfHangingIt) {
  for (const auto& [closing, complaint] : {std::pair{"<&-", "THE INPUT ENDED"}, {">&-", "WRITE STANDARD OUTPUT"}}) {
    // The shell gets the path of coordex as $0 and closes one stream before exec. As exec replaces
    // the shell, Wait returns the status of coordex itself.
    ChildProcess coordex({"sh", "-c", std::string("exec \"$0\" SOILS.DAT ") + closing, kBinaryFolder / "bin/coordex"},
                         {.environment = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}}});
    coordex.Send("2\nOUT.DAT\n");
    EXPECT_EQ(coordex.Wait(), 1) << closing;
    EXPECT_THAT(coordex.Errors(), testing::HasSubstr(complaint));
  }
}

}  // namespace
}  // namespace punkta
