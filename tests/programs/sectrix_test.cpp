/*
 * Runs the sectrix program as a child process and checks sections, plots and site lists through
 * the files it leaves. Two separate runs over the same sites are compared by turning their drawn
 * heights back into metres. Another run passes keys and escape sequences through a pipe, and the
 * last follows the site list to a file or to a printer command. Each test starts from a fresh copy
 * of the samples and may overwrite them.
 */
#include <gmock/gmock.h>

#include "platform/file_names.h"
#include "support/child_process.h"
#include "support/map_base_reader.h"
#include "support/work_folder.h"

namespace punkta {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Sectrix : public testing::Test {
 protected:
  Sectrix() { CopyProjectFiles("samples"); }

  WorkFolder folder_;
};

TEST_F(Sectrix, TheRecordedRunStacksTheBasinUpToTheLandSurface) {
  const ProgramRun run = RunExecutable("sectrix", "WELLS.CTL", Contents(kSourceFolder / "samples/answers/sectrix.txt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_THAT(Contents("SECTION.HPG"), EndsWith("SP 0;\r\n"));
  EXPECT_THAT(ListFiles("*.TMP"), IsEmpty());

  // The same sites' land surface, from column 8, on the profile's scale of 50 m to the inch above 200 m.
  ASSERT_EQ(RunExecutable("sectrix", "PROFILE.CTL", "\nF1.5\nAK\n0,7\n20,7\n Y\nPROFILE\n\nX").status, 0);
  const std::vector<StoredPoint> surface = ReadMapBase("PROFILE").LinesWithCode(8).at(0).points;
  const std::vector<StoredPoint> alluvium = ReadMapBase("SECTION").LinesWithCode(405).at(0).points;
  ASSERT_GT(surface.size(), 10U);
  // The layer is stored as an outline of twice the surface's points plus one. Its first half
  // follows the surface site by site, so equal indices can be compared.
  ASSERT_EQ(alluvium.size(), 2 * surface.size() + 1);
  // The section has 75 m to the inch above 150 m, the profile 50 m above 200 m. A height of 450 m
  // is therefore 4 inches up in one and 5 in the other.
  for (std::size_t i = 0; i < surface.size(); ++i) EXPECT_NEAR(150 + 75 * alluvium[i].y, 200 + 50 * surface[i].y, 0.3);
}

TEST_F(Sectrix, EveryFunctionWorksFromAPipeOnATypedQuadrangle) {
  PutFile("QUAD.CTL", "SOILS.DAT\nY\n90000,90000\n0,0\nY\n25,2\n0,0.05,0.07\nP,0,200,50,50\n1,2,0,0,0,0\n");
  // The arrows and F9 arrive as the escape sequences of a terminal, which the program must
  // recognise from a pipe as well.
  const std::string up = "\x1B[A", right = "\x1B[C", left = "\x1B[D", f9 = "\x1B[20~";
  const std::string answers = "quad.ctl\n1\n39,7,30,N,106,0,0,W\n\n" + f9 + "q" +    // the map, ended early
                              "B" + left + "\n" + up + right + "\nCDE" +             // its window
                              "F1\nG0,2,30\nH\n " +                                  // distance, grid, a site
                              "A\nkfkkkk\nmfmmmm\n \n" + "ID\nA.HPG\n0,0,9,9\n\nX";  // a section and its copy
  const ProgramRun run = RunExecutable("sectrix", "", answers);
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_THAT(run.transcript, HasSubstr("\nSITE S0"));
  // A refused answer would shift the meaning of those after it, so no prompt may be repeated.
  EXPECT_THAT(run.transcript, testing::Not(HasSubstr("TRY AGAIN")));
  EXPECT_THAT(Contents("A.HPG"), HasSubstr("RO 90;"));
}

TEST_F(Sectrix, TheSiteListGoesToThePrinterOrElseToAFile) {
  PutFile("WELLS.DAT",
          "2,9,0,C\nA VERY LONG NAME INDEED,9,7,0,0,0,1 2 3 4 5 6 7 8 9\nW,3,7,0,0,0,1 2 3 4 5 -.5 0 1E5 9");
  // The sites come in the order of the section, not of the file: W at 3 precedes the one at 9.
  // Names are cut to 15 characters, and 100000.00000 is too wide for its field of 11 and gets a
  // percent sign.
  const auto list = ElementsAre("    1 W                 -0.50000    0.00000%100000.00000",
                                "    2 A VERY LONG NAM    6.00000    7.00000    8.00000");
  // The path holds the work folder alone, so whether a printer is found depends on a file `lp`
  // being there. The first call has to come before that file is made.
  const auto print = [&] {
    return RunExecutable("sectrix", "PROFILE.CTL", "\nAK\n0,7\n20,7\np\nX", {{"PATH", folder_.path()}}).transcript;
  };
  EXPECT_THAT(print(), HasSubstr("NO PRINTER - THE LIST WAS ADDED TO PRINTER.TXT"));
  EXPECT_THAT(Lines(Contents("PRINTER.TXT")), list);

  // Stores what it is given in JOB. The full path to `cat` is needed because the search path does
  // not contain it.
  PutFile("lp", "#!/bin/sh\n/bin/cat >JOB\n");
  std::filesystem::permissions("lp", std::filesystem::perms::owner_all);
  EXPECT_THAT(print(), testing::Not(HasSubstr("NO PRINTER")));
  EXPECT_THAT(Lines(Contents("JOB")), list);
}

}  // namespace
}  // namespace punkta
