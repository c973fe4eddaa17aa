/*
 * Drives valplot through its dialogue, including the cursor keys, and checks the data file it
 * saves and the maps it plots. RecordsOf splits each record into what an edit of a label may
 * change and what it must leave alone, and CountEdited compares two files on that basis. The
 * longer test ties both together: an edit has to look the same on the map before saving and after
 * loading.
 */
#include <gmock/gmock.h>

#include "platform/file_names.h"
#include "platform/files.h"
#include "shell/point_data.h"
#include "support/child_process.h"
#include "support/work_folder.h"

namespace punkta {
namespace {

/// Everything but the posting angle and the alternate position, and those two.
struct Records {
  std::vector<std::vector<double>> fixed, labels;
};

Records RecordsOf(std::string_view name) {
  ItemReader file = ReadFile(name);
  const PointDataHeader header = ReadPointDataHeader(file);
  SkipCommentLines(file, header);
  Records records;
  for (int i = 0; i < header.record_count; ++i) {
    const PointLocation site = ReadPointLocation(file, CheckLocationFormat(header.location_type));
    std::vector<double>& fixed = records.fixed.emplace_back(std::vector{site.position.first, site.position.second});
    // Degrees, minutes, seconds and letter are kept as plain numbers, so a change of notation is
    // noticed even where the angle stays equal.
    for (const DmsGroup& angle : {site.dms.latitude, site.dms.longitude}) {
      fixed.insert(fixed.end(), {angle.degrees, angle.minutes, angle.seconds, static_cast<double>(angle.letter)});
    }
    for (int column = 0; column < header.column_count; ++column) fixed.push_back(file.Double(""));
    records.labels.push_back({static_cast<double>(site.posting_angle), site.alternate.first, site.alternate.second});
  }
  return records;
}

// Requires equal fixed parts in equal order and returns how many labels differ. If the saved file
// has fewer records, at() throws instead of reading past the end.
int CountEdited(const std::string& original_name, const std::string& saved_name) {
  const Records original = RecordsOf(original_name), saved = RecordsOf(saved_name);
  EXPECT_EQ(saved.fixed, original.fixed);
  int edited = 0;
  for (std::size_t i = 0; i < original.labels.size(); ++i) edited += saved.labels.at(i) != original.labels[i];
  return edited;
}

class Valplot : public testing::Test {
 protected:
  Valplot() { CopyProjectFiles("samples"); }

  WorkFolder folder_;
};

TEST_F(Valplot, TheRecordedRunEditsTwoLabelsAndPlotsTwoMaps) {
  // The recorded answers hold the edits, so the 2 below has to follow any change to that script.
  const std::string answers = Contents(kSourceFolder / "samples" / "answers" / "valplot.txt");
  const ProgramRun run = RunExecutable("valplot", "SOILS.CTL", answers);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(CountEdited("SOILS.DAT", "SOILSNEW.DAT"), 2);
  EXPECT_THAT(ListFiles("*.HPG"), testing::ElementsAre("COPPER.HPG", "LEAD.HPG"));
  EXPECT_THAT(ListFiles("*.TMP"), testing::IsEmpty());
}

TEST_F(Valplot, AFileEditedWithTheCursorKeysShowsTheSameMapWhenLoaded) {
  struct Case {
    std::string data, area, projection_answer;
  };
  const std::string quadrangle =
      "39,7,30,N,106,0,0,W\n39,0,0,N,106,0,0,W\n39,0,0,N,105,52,30,W\n39,7,30,N,105,52,30,W\n24000,24000\n";
  // The escape sequences that a terminal sends for these keys.
  const std::string up = "\x1B[A", right = "\x1B[C", page_up = "\x1B[5~", end = "\x1B[F";
  // Three kinds of input with the same edits: one that needs no projection file and two
  // quadrangles given in degrees, each with its own projection file as the first answer.
  for (const Case& sample :
       {Case{"WATER.DAT", "0,9\n0,0\n12,0\n12,9\n2,2\n", ""}, Case{"SOILS.DAT", quadrangle, "SOILS.PRJ\n"},
        Case{"SOILSDMS.DAT", quadrangle, "LAMBERT.PRJ\n"}}) {
    SCOPED_TRACE(sample.data);
    // Writes a control file for the given data, runs the program with the edits placed between the
    // fixed opening and closing answers, and returns the plot as text.
    const auto run = [&](const std::string& data, const std::string& edits, const std::string& plot) {
      PutFile("MAP.CTL", data + "\nN\n" + sample.area + "1,1\nN\n25,2\n0,.1,.15\nN,0,0,0\n1,1,X\n0,1E9,2,1,90,Y\n");
      const std::string answers = sample.projection_answer + "\n\n" + edits + "D\n" + plot + "\n0,0,9,9\n\n\nQ\n\n";
      EXPECT_EQ(RunExecutable("valplot", "MAP.CTL", answers).status, 0);
      return Contents(plot);
    };
    const std::string saved = "NEW" + sample.data;
    const std::string zoom = "B" + page_up + "\n" + end + "\n";
    const std::string edit = "F99\nA\nAA135\nB" + up + right + right + "\nXX";

    const std::string edited = run(sample.data, "S\n" + zoom + edit + "H" + saved + "\nX", sample.data + ".1");
    // The saved file, loaded without edits, must give the same plot byte for byte. The next check
    // plots the original data without edits and expects a difference; without it, an edit that
    // never showed on the map would pass.
    EXPECT_TRUE(run(saved, "", sample.data + ".2") == edited);
    EXPECT_FALSE(run(sample.data, "", sample.data + ".3") == edited);
    // Several keystrokes, but all for one label.
    EXPECT_EQ(CountEdited(sample.data, saved), 1);
  }
}

}  // namespace
}  // namespace punkta
