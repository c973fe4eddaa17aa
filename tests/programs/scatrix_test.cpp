/*
 * Runs the scatrix program as a child process and compares its three kinds of output: a plot file,
 * a plot on a simulated plotter and a data base. `Drawing` strips the set-up commands so that file
 * and plotter can be compared directly. The plotter has to exist before CONFIG8.PLT is written,
 * because the file holds its device string. The last tests spoil the data or remove support files
 * and want a failing status together with the message in both the transcript and the error output.
 */
#include <gmock/gmock.h>

#include "platform/file_names.h"
#include "support/child_process.h"
#include "support/map_base_reader.h"
#include "support/stand_in_plotter.h"
#include "support/work_folder.h"

namespace punkta {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// The answers from the menu to the results line, for copper against zinc with each kind of axes.
const std::string kPlots[] = {"1\n1\n0,100,20\n3\n0,100,25\n2,2,50\n\n", "2\n1\n0,100,20\n3\n3,1,50\n\n",
                              "3\n1\n3\n0,100,25\n4,14,50\n\n", "4\n1\n3\n5,5,50\n\n"};

/// The commands of a plot from its first pen on.
std::vector<std::string> Drawing(std::vector<std::string> lines) {
  // The set-up before the first pen differs between a file and a plotter. Without "SP 1;" nothing
  // is left, so a caller should also check the length.
  lines.erase(lines.begin(), std::ranges::find(lines, "SP 1;"));
  return lines;
}

class ScatrixProgram : public testing::Test {
 protected:
  ScatrixProgram() {
    CopyProjectFiles("support");
    CopyProjectFiles("samples");
  }

  static ProgramRun Run(std::string_view file, const std::string& answers) {
    return RunExecutable("scatrix", file, answers, {{"KXFILES", std::nullopt}});
  }

  WorkFolder folder_;
};

TEST_F(ScatrixProgram, DrawsEveryOptionAlikeIntoAFileThatRendersAndOnAPlotter) {
  for (const std::string& plot : kPlots) {
    SCOPED_TRACE(plot);
    StandInPlotter plotter;
    PutFile("CONFIG8.PLT", '"' + plotter.DeviceString() + '"');
    // One run sends the same plot to a file and then to the plotter. The paper limits typed for
    // the file match those that the plotter reports, or the coordinates would differ.
    const ProgramRun run = Run("SOILS.DAT", plot + "Y\nD\nA.HPG\n250,596,10250,7796\n\nY\nP\nk\nN\nN\n5\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    const std::vector<std::string> drawing = Drawing(Lines(Contents("A.HPG")));
    // Keeps two empty or broken-off drawings from passing as equal.
    ASSERT_GT(drawing.size(), 150 * 3U);
    EXPECT_EQ(drawing.back(), "SP 0;");
    EXPECT_TRUE(Drawing(plotter.Received()) == drawing);

    // Rendering by a separate program shows that the file is valid on its own, not just equal to
    // what the plotter got.
    ChildProcess renderer({"hp2xx", "-m", "pbm", "-f", "A.PBM", "A.HPG"});
    ASSERT_EQ(renderer.Wait(), 0) << renderer.Errors();
    // The pen force is the one command that means nothing in a picture.
    EXPECT_THAT(renderer.Errors(), AllOf(HasSubstr("ignored: 1\n"), HasSubstr("Unexpected event(s):  0")));
    EXPECT_GT(Contents("A.PBM").size(), 10000U);
    // The next plot must make its own picture and not pass on this one.
    std::filesystem::remove("A.PBM");
  }
  EXPECT_TRUE(ListFiles("*.TMP").empty());
}

TEST_F(ScatrixProgram, RepeatsTheHandshakeUntilThePlotterAnswers) {
  // The plotter leaves one request unanswered, so the first handshake fails and the program has to
  // ask again.
  StandInPlotter plotter({.papers = {{-5000, -4000, 5000, 4000}}, .silent_requests = 1});
  PutFile("CONFIG8.PLT", '"' + plotter.DeviceString() + '"');
  const ProgramRun run = Run("SOILS.DAT", kPlots[3] + "y\np\nk\n\n\n5\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_THAT(run.transcript, HasSubstr("HIT ANY KEY WHEN READY\nDEVICE I/O ERROR ON PLOTTER - RETRYING\n"));

  const std::vector<std::string> received = plotter.Received();
  EXPECT_THAT(received, Contains("IN;\x1B.L").Times(3)) << "unanswered, answered, and once more in the set-up";
  // An inch is 1016 units: -5000 + 1016 = -3984 and -4000 + 1016 = -2984.
  EXPECT_EQ(Drawing(received).at(3), "PA-3984,-2984;") << "an inch from the corner of the paper";
  EXPECT_EQ(received.back(), "SP 0;");
}

TEST_F(ScatrixProgram, WritesADataBaseThatReadsBack) {
  std::string data = "10,2,0,N\n";
  // The points (1, 10), (2, 9) and so on to (10, 1) lie exactly on y = 11 - x, so the fitted line
  // can be worked out by hand.
  for (int i = 1; i <= 10; ++i) data += "P," + std::to_string(i) + ',' + std::to_string(11 - i) + '\n';
  PutFile("A.DAT", data);
  const ProgramRun run = Run("", "a.dat\n1\n1\n0,2,.5\n2\n0,2,.5\n1,4,62.5\n\n\ny\nBASE\nA LONG TITLE\n5\n");
  ASSERT_EQ(run.status, 0) << run.errors;

  const StoredMapBase base = ReadMapBase("BASE");
  EXPECT_EQ(base.title, "A LONG T");
  EXPECT_EQ(base.corners, (std::array<StoredPoint, 4>{{{0, 8}, {0, 0}, {8, 0}, {8, 8}}}));
  ASSERT_EQ(base.lines.size(), 143U);
  EXPECT_EQ(base.last_record, 281);
  // The first of the ten points. Two data units make an inch and the axes start an inch in, so (1,
  // 10) lands on 1 / 2 + 1 = 1.5 and 10 / 2 + 1 = 6. The 4 and the 62.5 are the values typed for
  // the symbol.
  EXPECT_THAT(base.lines[132], testing::FieldsAre(270, 270, 300, 4, 62.5, std::vector<StoredPoint>{{1.5, 6}}));
  // The fitted line comes last and takes two records, one for each end. At x = 0 it has y = 11,
  // which gives (1, 6.5), and at x = 10 it has y = 1, which gives (6, 1.5).
  EXPECT_THAT(base.lines[142], testing::FieldsAre(280, 281, 94, 0, 0, std::vector<StoredPoint>{{1, 6.5}, {6, 1.5}}));
}

TEST_F(ScatrixProgram, FailsClearlyOnBadData) {
  // The cases break off within a record, put text in place of a value and of a count, and give a
  // file without records. A message about a value names the line where reading stopped.
  const std::pair<const char*, const char*> cases[] = {
      {"2,2,0,N\nP,1,2\nQ,3", "FILE A.DAT, LINE 3: EXPECTED A COLUMN VALUE, FOUND THE END OF THE FILE"},
      {"1,2,0,N\nP,1,n.d.\n", "FILE A.DAT, LINE 2: EXPECTED A NUMBER FOR A COLUMN VALUE, FOUND \"n.d.\""},
      {"1,two,0,N\n", "FILE A.DAT, LINE 1: EXPECTED A NUMBER FOR THE COLUMN COUNT, FOUND \"two\""},
      {"0,2,0,N\n", "FILE A.DAT HAS NO RECORDS TO PLOT"},
  };
  for (const auto& [data, message] : cases) {
    PutFile("A.DAT", data);
    EXPECT_THAT(Run("A.DAT", "5\n"), testing::FieldsAre(1, HasSubstr(message), HasSubstr(message)));
  }
}

TEST_F(ScatrixProgram, FailsClearlyWithoutASupportFile) {
  // Each is needed earlier in the run than those before it.
  const std::pair<const char*, const char*> cases[] = {
      {"CONFIG8.PLT", "CONFIG8.PLT: FILE NOT FOUND"},
      {"0.FNT", "STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING"},
      {"CONFIG8.SYM", "CONFIG8.SYM: FILE NOT FOUND"},
      {"CONFIG8.SCR", "AN ERROR HAS OCCURRED OPENING SCREEN CONFIGURATION FILE\n(CONFIG8.SCR)"},
  };
  for (const auto& [file, message] : cases) {
    // Files removed in earlier rounds stay away. The order of the table therefore matters: each
    // round must report the file just removed, although the ones before it are missing too.
    std::filesystem::remove(file);
    EXPECT_THAT(Run("SOILS.DAT", kPlots[3] + "Y\nP\n"), testing::FieldsAre(1, HasSubstr(message), HasSubstr(message)));
  }
}

}  // namespace
}  // namespace punkta
