/*
 * Runs the whole posting program on small control, data, projection and exclusion files, and
 * checks which faults end a run, which are asked about again and what status remains. A test first
 * puts its files in place, then queues the keys that the user would type, with checks hooked in
 * between by Then, and only Run plays them. The outcome's status and message and the texts shown
 * on the screen are compared afterwards. Files stay between the runs of one test, so later steps
 * build on earlier ones.
 */
#include "platform/file_names.h"
#include "posting/valplot_run.h"

namespace punkta::posting {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// The poles lie outside a Mercator map.
void PutMercatorFiles(const std::string& north) {
  // The map spans one degree of longitude, and its upper corners lie at the given latitude: 40
  // gives a usable map, while 90 puts them on the pole. At a scale of 1E6, a kilometre on the
  // ground is a millimetre on paper.
  PutFile("MAP.PRJ", Contents(kSourceFolder / "samples" / "MERCATOR.PRJ"));
  PutFile("SITES.DAT", "1,1,0,GDD\nONE,39.5,-105.5,0,0,0,5\n");
  PutFile("MAP.CTL", "SITES.DAT\nN\n" + north + ",0,0,N,106,0,0,W\n39,0,0,N,106,0,0,W\n39,0,0,N,105,0,0,W\n" + north +
                         ",0,0,N,105,0,0,W\n1E6,1E6\n0,0\nN\n25,2\n0,0.05,0.1\nN,0,0,0\n" + std::string(kTwoClasses));
}

TEST_F(ValplotRun, AnInvalidVariableBlockIsFatal) {
  const std::pair<const char*, const char*> cases[]{
      {"2,0,X\n", "SELECTED COLUMN IS GREATER THAN NO. OF COLUMNS IN MATRIX"},
      {"-1,0,X\n", "SELECTED COLUMN IS NEGATIVE"},
      {"0,0,X\n", "COLUMN 0 NEEDS ONE CLASS"},
      {"1,26,X\n", "NUMBER OF CLASSES IS >25"},
      {"1,1,X\n2,1,1,1,50,Y\n", "LOW VALUE IS GREATER THAN HIGH VALUE FOR CLASS"},
      {"1,1,X\n1,1,0,1,50,Y\n", "INVALID PEN(COLOR) NUMBER <=0 OR >15"},
      {"1,1,X\n1,1,16,1,50,Y\n", "INVALID PEN(COLOR) NUMBER <=0 OR >15"},
      {"1,1,X\n1,1,15,99,50,Y\n", "SYMBOL  99  NOT FOUND"},
      {"1,1,X\n1,1,1,1,50,YES\n", "POSTING OPTION FOR A CLASS MUST BE Y OR N"},
      {"1,1,X\n1,1,1,11,1E30,Y\n", "TOO LARGE"},
      {"1,2,X\n1,1,1,1,50,Y\n", "LINE 14: EXPECTED THE LOW VALUE OF A CLASS, FOUND THE END OF THE FILE"},
  };
  // Each block breaks one rule, and its other entries are valid, so the message belongs to that
  // rule. Pens 0 and 16 are the nearest ones outside 1 to 15, while the unknown symbol 99 comes
  // with the valid pen 15. The last block announces two classes and holds one.
  for (const auto& [block, message] : cases) {
    PutControl(block);
    Load();
    const Outcome outcome = Run();
    EXPECT_EQ(outcome.status, 1) << block;
    EXPECT_THAT(outcome.message, HasSubstr(message));
  }
}

TEST_F(ValplotRun, GoesThroughTheBlocksAndThenThroughFurtherFiles) {
  PutControl(std::string(kTwoClasses) + "0,1,\"IDS, ALL\"\n0,0,1,1,50,Y\n\n\n");
  Load().Type("PRX\nn\n").Then([&] {
    EXPECT_THAT(host_.Row(2), HasSubstr("CURRENT CONTROL FILE= MAP.CTL"));
    EXPECT_THAT(host_.Row(7), HasSubstr("CURRENT VARIABLE    =  0 "));
    EXPECT_THAT(host_.Row(9), HasSubstr("COMMENT= IDS, ALL"));
  });
  host_.Type("N\n").Then([] { EXPECT_THAT(ListFiles("*.TMP"), IsEmpty()); });
  // NONE.CTL does not exist. The space before the next name is the key press that the error
  // message waits for, and the lower case name still finds MAP.CTL, whose map size is thus shown a
  // second time.
  host_.Type("y\n\nNONE.CTL\n map.ctl\nN\nY\nquit\n");
  EXPECT_EQ(Run().status, 0);
  EXPECT_EQ(TimesShown("ENTER CHOICE"), 3);
  EXPECT_EQ(TimesShown("MAP SIZE(X,Y)=   5.60   6.60\n"), 2);
  EXPECT_EQ(TimesShown("PLOTTING PARAMETERS FILE NONE.CTL"), 1);
}

TEST_F(ValplotRun, TheRunFailsWhenItsLastDataFileWasGivenUp) {
  PutFile("SIX.EXC", "0,0 0,1 1,1 1,0 2,2 3,3");
  // A missing exclusion file is asked for again, but one with six corners ends the data file,
  // since areas take four corners each.
  const std::string given_up = "\nY\nNONE.EXC\n SIX.EXC\n";
  for (const char* ending : {"N\n", "Y\nQUIT\n"}) {
    host_.Type(given_up + ending);
    const Outcome outcome = Run();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.message, "ERROR IN AREAL EXCLUSION FILE NOT MULTIPLE OF 4");
  }
  // The failure is not kept for good: a later data file that goes through brings the status back
  // to 0.
  host_.Type(given_up + "Y\nMAP.CTL\n\n\nQ\n\n");
  EXPECT_EQ(Run().status, 0);

  PutFile("SITES.DAT", "0,0,0,N\n");
  host_.Type(" MAP.CTL\nq\n");  // a retry goes straight to the prompt
  EXPECT_EQ(Run().message, "INVALID UNIT TYPE SPECIFIED.");

  RemoveFile("SITES.DAT");
  host_.Type(" \n");
  EXPECT_THAT(Run().message, HasSubstr("TABLE FILE : SITES.DAT"));
}

TEST_F(ValplotRun, WhatCannotBeProjectedEndsTheDataFile) {
  PutMercatorFiles("90");
  host_.Type("\n \n");
  EXPECT_THAT(Run().message, HasSubstr("A CORNER OF THE MAP CANNOT BE PROJECTED"));
  EXPECT_EQ(TimesShown("Hit any key to continue."), 1);

  PutMercatorFiles("40");
  PutFile("POLE.EXC", "39,0,0,N,106,0,0,W\n90,0,0,N,106,0,0,W\n");
  host_.Type("\n\nY\nPOLE.EXC\n\n");
  EXPECT_THAT(Run().message, HasSubstr("POLE.EXC, LINE 2: A CORNER OF AN EXCLUDED AREA CANNOT BE PROJECTED"));
}

TEST_F(ValplotRun, ASecondFileHasItsOwnProjection) {
  PutMercatorFiles("40");
  PutFile("UTM.PRJ", Contents(kSourceFolder / "samples" / "SOILS.PRJ"));
  host_.Type("\nN\nY\nMAP.CTL\nUTM.PRJ\nN\n\n");
  EXPECT_EQ(Run().status, 0);
  // A degree of longitude is 111.3 km wide on the Mercator map, and 86.6 km at 39 degrees north.
  EXPECT_EQ(TimesShown("MAP SIZE(X,Y)=   4.38"), 1);
  // On paper, 111.3 km become 111.3 mm or 4.38 inches, and 86.6 km become 3.41 inches. Had the
  // second file kept the first projection, 4.38 would appear twice.
  EXPECT_EQ(TimesShown("MAP SIZE(X,Y)=   3.41"), 1);
}

TEST_F(ValplotRun, ASiteThatCannotBeProjectedIsLeftOutWithTimeToReadThat) {
  // On a sphere's Transverse Mercator, the equator a quarter of the way round lies at infinity.
  PutFile("MAP.PRJ", "1\n6370\n6370\n0,0,0,E\n1\n");
  // FAR lies on the equator at 90 degrees east of the central meridian. The map's corners are at
  // 30 degrees north and south, so they can be projected although this point between them cannot.
  PutFile("SITES.DAT", "2,1,0,GDD\nFAR,0,90,0,0,0,5\nNEAR,20,40,0,0,0,5\n");
  PutFile("MAP.CTL",
          "SITES.DAT\nN\n30,0,0,N,10,0,0,E\n30,0,0,S,10,0,0,E\n30,0,0,S,95,0,0,E\n30,0,0,N,95,0,0,E\n"
          "1E8,1E8\n0,0\nN\n25,2\n0,0.05,0.1\nN,0,0,0\n" +
              std::string(kTwoClasses));
  host_.Type("\n\n\nS\nXQ\n\n");
  EXPECT_EQ(Run().status, 0);
  EXPECT_EQ(TimesShown("SITE FAR CANNOT BE PROJECTED"), 1);
  EXPECT_THAT(host_.waits(), testing::ElementsAre(std::chrono::seconds(5)));
  EXPECT_EQ(TimesShown("   1 FAR"), 0);
  // NEAR keeps its record number 2, although the site before it is left out.
  EXPECT_EQ(TimesShown("   2 NEAR"), 1);
}

}  // namespace
}  // namespace punkta::posting
