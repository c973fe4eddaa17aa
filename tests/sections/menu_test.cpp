/*
 * Plays whole sessions of the program through a scripted host: typed keys, clicks and pauses go
 * in, and pixels, screen rows and message counts are checked. A state that passes during the
 * session has to be checked by a step queued in the script with Then or Expect. Totals such as
 * TimesShown are read after Finish. A test may replace its input files and start a further session
 * with Script.
 */
#include "platform/file_names.h"
#include "sectrix_fixture.h"

namespace punkta::sections {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Pointer = ScriptedHost::Pointer;

constexpr const char* kMapDrawn = "F9 TO PAUSE THEN Q TO EXIT,RET TO CONT";
constexpr const char* kNoSites = "NO SITES SELECTED CHANGE DISTANCE- TRY AGAIN.";
constexpr const char* kNoSection = "THERE IS NO SECTION TO PLOT";
constexpr int kSiteColour = 4;

class Menu : public SectrixTest {
 protected:
  int ColourAt(Pixel at) { return static_cast<int>(host().screen().frame().PixelAt(at)); }

  /// Expects these colours when the script has come this far.
  ScriptedHost& Expect(int colour, const std::vector<Pixel>& pixels) {
    // The pixels are captured by value because the step runs after this function has returned,
    // when a braced list passed by the caller is gone.
    return host().Then([this, colour, pixels] {
      for (const Pixel at : pixels) EXPECT_EQ(ColourAt(at), colour) << at.x << ',' << at.y;
    });
  }
};

TEST_F(Menu, ZoomsInAndOutAndBack) {
  Script(Pointer::kMouse);
  // The window from (4, 6) to (8, 10) puts 4 map units on 460 pixels, so x = 5 falls 115 pixels
  // from the left edge at 29, and heights 7 and 9 fall on rows 345 and 115.
  Expect(kSiteColour, {At(2, 5), At(5, 7), At(8, 4)}).Type("B").Click(At(4, 6)).Click(At(8, 10));
  Expect(kSiteColour, {{29 + 115, 345}, {29 + 115, 115}}).Type("B").Click(At(1, 1)).Click({}, MouseButton::kRight);
  host().Type("C");  // 3 to 9 across, and 5 to 10 up: 519 by 432 pixels from row 14
  // The point (5, 7) is a third of 519 across, column 173, and three fifths of 432 down, 259 rows.
  Expect(kSiteColour, {{173, 14 + 259}}).Type("D");
  Expect(kSiteColour, {At(2, 5)});
  Finish("CEX");
  EXPECT_EQ(host().TimesShown("WINDOW IS AT PLOT LIMITS."), 1);
  // The start, the first B, the first C, D and E each draw the map. The abandoned B and the C
  // refused at the limits do not.
  EXPECT_EQ(host().TimesShown(kMapDrawn), 5);
  EXPECT_THAT(ListFiles("*.TMP"), IsEmpty());
}

TEST_F(Menu, MarksTheGridInMapUnitsUntilTheMapIsRefreshed) {
  host().Type("G4\n");
  Expect(1, {At(4, 4), At(8, 8), At(0, 4)}).Type("E");
  Expect(0, {At(4, 4)});
  Finish("X");
}

TEST_F(Menu, IdentifiesTheNearestSiteEvenOffTheMap) {
  Script(Pointer::kMouse).Type("G4\nH").Then([&] { EXPECT_EQ(host().Row(30), "LOCATE SITE"); });
  host().Click(At(7, 3)).Then([&] { EXPECT_EQ(host().Row(30), "SITE C               HIT ANY KEY TO CONTINUE"); });
  Expect(15, {At(8, 4)}).Type(" ");
  // The right button leaves the search without naming a site, so the count of the message stays at
  // one.
  Expect(kSiteColour, {At(8, 4)}).Type("H").Click({}, MouseButton::kRight);
  Finish("X");
  EXPECT_EQ(host().TimesShown("HIT ANY KEY TO CONTINUE"), 1);

  // WEST and EAST are both 10 from the centre at (5, 5), and the earlier record wins.
  PutSites({"FAR,50,50,0,0,0,1,1", "WEST,-5,5,0,0,0,1,1", "EAST,15,5,0,0,0,1,1"});
  Script();
  Finish("H\n X");
  EXPECT_EQ(host().TimesShown("SITE WEST "), 1);

  PutSites({});
  Script();
  Finish("HX");
  EXPECT_EQ(host().TimesShown("THERE ARE NO SITES"), 1);
}

TEST_F(Menu, ASectionLineCanBePointedAt) {
  Script(Pointer::kMouse).Type("Az\n \n").Click(At(0, 5)).Click(At(10, 5));
  Finish(" \nX");
  EXPECT_EQ(host().TimesShown("INVALID CHOICE -HIT ANY KEY TO TRY AGAIN"), 1);
  EXPECT_EQ(host().TimesShown("   3 SITES SELECTED"), 1);

  // The other two sites stand 3 to either side of this line, too far to be taken.
  Script().Type("Ag\n").Press(kDownKey).Type("\n").Press(kUpKey, 12).Type("\n");  // northwards from the centre, past B
  Finish(" \nX");
  EXPECT_EQ(host().TimesShown("   1 SITES SELECTED"), 1);
}

TEST_F(Menu, TheDistanceDecidesWhichSitesAreTaken) {
  host().Type("F0.5\n").Type(kSection).Type(" \nF\n").Type("AK\n0,2\n10,2\n");
  Expect(15, {At(3, 2), {At(10, 2).x - 1, At(10, 2).y}});
  Finish("AK\n2,5\n2,5\nIX");
  EXPECT_EQ(host().TimesShown("   1 SITES SELECTED"), 1);
  EXPECT_EQ(host().TimesShown(kNoSites), 2);
  EXPECT_EQ(host().TimesShown(kNoSection), 1);
  EXPECT_EQ(host().TimesShown(kMapDrawn), 2);
}

TEST_F(Menu, AnAbandonedSectionLeavesTheLastOne) {
  host().Type("I").Type(kSection).Type(" \nA\n").Press(kEscapeKey).Type("A\n\n").Press(kEscapeKey);
  Finish("I\nIs\nIx\n");  // an answer that is no device ends the program
  EXPECT_EQ(host().TimesShown(kNoSection), 1);
  EXPECT_EQ(host().TimesShown(kNoSites), 0);
  EXPECT_EQ(host().TimesShown(kMapDrawn), 2);
  EXPECT_THAT(ListFiles("*.TMP"), IsEmpty());
}

TEST_F(Menu, F9PausesEveryLongLoopAndQEndsIt) {
  // Enter resumes a pause, while q ends the drawing: two positions are on the map and (5, 9) is
  // still in colour 0.
  host().Press(kPauseKey).Type("\n").Press(kPauseKey).Type("q");
  Expect(kSiteColour, {At(8, 4), At(2, 5)});
  Expect(0, {At(5, 9)}).Type("H\n").Press(kPauseKey).Type("Q");
  host().Type(kSection).Press(kPauseKey).Type("Q").Type(kSection);
  for (int site = 0; site < 5; ++site) host().Press(kPauseKey).Type("\n");
  host().Press(kPauseKey).Type("Q");
  Finish("X");
  EXPECT_EQ(host().TimesShown("HIT ANY KEY TO CONTINUE"), 0);
  EXPECT_EQ(host().TimesShown(kNoSites), 1);
  EXPECT_EQ(host().TimesShown("FUNCTION KEY 9 TO PAUSE"), 1);
  EXPECT_EQ(host().TimesShown("DO YOU WANT TO SAVE"), 0);
}

TEST_F(Menu, GeographicSitesAreKeptOnlyOnTheMapAndAnEndMustBeProjectable) {
  PutFile("MAP.PRJ", "4\n6371\n6371\n0,0,0,E\n");
  PutPlan("P,0,50,10,25\n", "N\n1,0,0,N,0,0,0,E,0,0,0,N,0,0,0,E,0,0,0,N,1,0,0,E,1,0,0,N,1,0,0,E\n1E6,1E6");
  // OUT is on the section line but west of the map, and ASIDE is 2 minutes, about 3.7 km, off the
  // line. IN and EDGE remain, so a site on the border counts as on the map.
  PutSites({"IN,0,30,0,N,0,15,0,E,0,0,0,1,1", "OUT,0,30,0,N,0,15,0,W,0,0,0,1,1", "EDGE,0,30,30,N,1,0,0,E,0,0,0,1,1",
            "ASIDE,0,32,0,N,0,30,0,E,0,0,0,1,1"},
           "GDMS");
  Script(Pointer::kNone, "\n\n");
  // The first end is a pole, which code 4 cannot project, so the end is asked for again.
  Finish("G0,30,0\nAK\n90,0,0,N,0,0,0,E\n0,30,0,N,1,0,0,W\n0,30,0,N,2,0,0,E\n \nX");
  EXPECT_EQ(host().TimesShown("POINT CANNOT BE PROJECTED"), 1);
  EXPECT_EQ(host().TimesShown("   2 SITES SELECTED"), 1);
}

TEST_F(Menu, AMessageThatWouldBeWipedAtOnceGetsTimeToBeRead) {
  PutFile("MAP.PRJ", "4\n6371\n6371\n0,0,0,E\n");
  PutPlan("P,0,50,10,25\n", "N\n1,0,0,N,0,0,0,E,0,0,0,N,0,0,0,E,0,0,0,N,1,0,0,E,1,0,0,N,1,0,0,E\n1E6,1E6");
  const auto waits = [&](const char* site, const char* keys) {
    PutSites({site}, "GDMS");
    Script(Pointer::kNone, "\n\n");
    Finish(keys);
    return host().waits();
  };
  const char* sound = "A,0,30,0,N,0,15,0,E,0,0,0,1,1";
  EXPECT_THAT(waits(sound, "X"), IsEmpty());
  EXPECT_THAT(waits("A,0,30,0,Q,0,15,0,Q,0,0,0,1,1", "X"), ElementsAre(5s));
  EXPECT_THAT(waits("A,0,30,0,N,0,15,0,E,0,90,0,1,1", "X"), ElementsAre(5s));  // its alternate position is the pole
  EXPECT_THAT(waits(sound, "AK\n0,30,0,N,0,0,0,Q\n0,30,0,N,1,0,0,E\n \nX"), ElementsAre(3s));

  PutFile("MAP.PRJ", "4\n6371\n6371\n0,0,0,Q\n");
  // The changed MAP.PRJ stays in place for later sessions, so this case comes last.
  EXPECT_THAT(waits(sound, "X"), ElementsAre(5s));
}

TEST_F(Menu, IsNotReachedAfterAFaultWhichLeavesNoScratchFile) {
  std::vector<int> statuses;
  // Uses Run instead of Finish, because the exit status and the message are what is tested. Each
  // session must also leave no scratch file.
  const auto run = [&](const char* answers) {
    Script(Pointer::kNone, answers);
    const Outcome outcome = Run();
    statuses.push_back(outcome.status);
    EXPECT_THAT(ListFiles("*.TMP"), IsEmpty());
    return outcome.message;
  };
  EXPECT_EQ(run("n\n"), "");
  PutPlan("C,0,50,10,0\n");
  EXPECT_THAT(run("\n"), HasSubstr("TICK STEP"));
  PutSites({}, "N");
  // The r retries and meets the same fault again, hence two prompts before q gives up.
  EXPECT_EQ(run("rq"), "INVALID UNIT TYPE SPECIFIED.");
  EXPECT_EQ(host().TimesShown("HIT ANY KEY TO RETRY  OR Q TO QUIT"), 2);
  RemoveFile("SITES.DAT");
  EXPECT_THAT(run(" "), HasSubstr("OPEN OF TABLE FILE : SITES.DAT"));
  EXPECT_THAT(statuses, ElementsAre(0, 1, 1, 1));
}

}  // namespace
}  // namespace punkta::sections
