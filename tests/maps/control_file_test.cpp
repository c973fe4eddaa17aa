/*
 * Drives the dialogue that opens a plot control file, reads its head and works out the map sheet.
 * The fixture writes small data, projection and control files to a work folder, types scripted
 * answers and keeps the result, which is either a complete head or the reason it was abandoned.
 * Invalid values end the run with a message, whereas abandoning is an ordinary return without one.
 * The last two tests cover the prompts for projection and control files on their own.
 */
#include "maps/control_file.h"

#include <gmock/gmock.h>

#include <map>

#include "shell/projection_prompt.h"
#include "support/scripted_run.h"

namespace punkta {
namespace {

using testing::HasSubstr;
using testing::Not;
using Reason = AbandonedHead::Reason;

// The order is that of the items in the control file, as Read uses these values as indexes into
// its array of texts.
enum Item { kDataFile, kCorners, kScale, kOffset, kRotate, kPen, kLettering };
using Changes = std::map<Item, std::string>;

// The N says that the corners follow in the file. They run northwest, southwest, southeast,
// northeast, each as degrees, minutes, seconds and hemisphere for latitude and then longitude.
constexpr const char* kQuadrangle =
    "N\n39,7,30,N,106,0,0,W\n39,0,0,N,106,0,0,W\n39,0,0,N,105,52,30,W\n39,7,30,N,105,52,30,W";

class ControlHeadTest : public testing::Test {
 protected:
  ControlHeadTest() {
    PutFile("C.DAT", "3,2,0,c\n");
    PutFile("G.DAT", "3,2,0,gdms\n");
    PutFile("MAP.PRJ", "4\n6371\n6371\n0,0,0,E\n");  // Mercator on a sphere
  }

  /// Reads the head of a map of 100 by 20 units at half an inch each, with some of its items changed.
  Outcome Read(const Changes& changes, std::string_view answers) {
    // The defaults describe a Cartesian map that passes each check, so a test has to name only
    // what it changes.
    std::array<std::string, 7> items{"C.DAT", "n\n0,20 0,0 100,0 100,20", "0.5,0.5", "1,2", "y", "80,8", "3,0.1,0.25"};
    for (const auto& [item, text] : changes) items[item] = text;
    std::string text;
    for (const std::string& item : items) text += item + "\n";
    PutFile("MAP.CTL", text);

    // Results of the last call are dropped first, so a run that ends early leaves no head behind.
    // The new host starts with an empty transcript and no beeps, which tests that call Read in a
    // loop depend on.
    head_.reset();
    host_.emplace().Type(answers);
    return RunScripted(*host_, [&](Shell& program_shell) {
      PlotShell shell(program_shell);
      ControlFile control = AskPlotControlFile(shell, "map.ctl");
      head_.emplace(ReadPlotControlFile(shell, control, {true, true, "SIZE ##.## ##.##", "EXCESS ##.# ##.#"}));
    });
  }

  // Throws if the last run left no result or left an abandoned head, so a wrong outcome fails the
  // test here.
  const ControlHead& head() const { return std::get<ControlHead>(head_.value()); }
  Reason reason() const { return std::get<AbandonedHead>(head_.value()).reason; }

  WorkFolder folder_;
  std::optional<ScriptedHost> host_;
  std::optional<std::variant<ControlHead, AbandonedHead>> head_;
};

TEST_F(ControlHeadTest, IsEchoedAndKept) {
  ASSERT_EQ(Read({}, "\n").status, 0);
  EXPECT_EQ(host_->transcript(),
            "C.DAT\n 3  2  0 \n .5  .5 \n 1  2 \ny\n 80  8 \n 3  .1  .25 \nSIZE 51.00 12.00\n"
            "DO YOU WANT TO CONTINUE?(Y/n): \n");
  EXPECT_EQ(head().sheet.window().high, (InchPoint{50, 10}));
  EXPECT_EQ(head().offset, (InchPoint{1, 2}));
  EXPECT_TRUE(head().plotter.rotate);
  EXPECT_EQ(head().font_number, 3);
  // Lettering sizes become whole plotter units at 1016 to the inch: 0.1 gives 101.6, rounded to
  // 102, and 0.25 gives 254.
  EXPECT_EQ(head().posting_style.width.value, 102);
  EXPECT_EQ(head().posting_style.height.value, 254);
}

TEST_F(ControlHeadTest, InvalidValuesEndTheRunWithABeep) {
  PutFile("WIDE.DAT", "1,51,0,C\n");
  PutFile("GD.DAT", "1,1,0,GD\n");
  // Speeds and forces are compared as fractions, so 80.5 and 8.1 are already too much. The two
  // cases without extent have a height of zero and a negative x scale, which would put the right
  // edge left of the left one.
  const std::pair<Changes, std::string> cases[] = {
      {{{kDataFile, "WIDE.DAT"}}, "INPUT MATRIX HAS TOO MANY COLUMNS- 50 MAX"},
      {{{kDataFile, "GD.DAT"}}, "ERROR IN SPECIFYING FORMAT FOR LAT/LON VALUES"},
      {{{kScale, "0.5,0"}}, "BAD SCALE VALUE FOR X OR Y EQUALS 0.0"},
      {{{kRotate, "YES"}}, "ROTATE INDICATOR NOT EQUAL TO Y OR N"},
      {{{kPen, "80.5,9"}}, "SPEED MUST BE BETWEEN 1 AND 80"},
      {{{kPen, "0.5,1"}}, "SPEED MUST BE BETWEEN 1 AND 80"},
      {{{kPen, "1,8.1"}}, "FORCE MUST BE BETWEEN 1 AND 8"},
      {{{kLettering, "0,0.1,0"}}, "SIZE OF POSTING CHARACTERS ERROR X OR Y SIZE <=0.0"},
      {{{kCorners, "N\n0,5 0,5 9,5 9,5"}}, "THE MAP HAS NO EXTENT - CHECK ITS CORNERS AND SCALES"},
      {{{kScale, "-0.5,0.5"}}, "THE MAP HAS NO EXTENT - CHECK ITS CORNERS AND SCALES"},
  };
  for (const auto& [changes, message] : cases) {
    EXPECT_EQ(Read(changes, "Y\n").message, message);
    EXPECT_EQ(host_->beeps(), 1) << message;
  }
}

TEST_F(ControlHeadTest, SixtyInchesIsTheMostWithTheOffset) {
  // Here both sides reach the limit exactly: 50 + 10 and 10 + 50 inches. With an offset of 10.5
  // the width becomes 60.5 and the map is refused after a key press.
  EXPECT_EQ(Read({{kOffset, "10,50"}}, "\n").status, 0);
  const Outcome outcome = Read({{kOffset, "10.5,0"}}, " ");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.message, HasSubstr("EXCESS 60.5 10.0\n\nYOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED"));
  EXPECT_EQ(host_->beeps(), 2);
  EXPECT_TRUE(host_->script_used_up());
}

TEST_F(ControlHeadTest, SaysWhyItWasAbandoned) {
  PutFile("N.DAT", "1,1,0,N\n");
  // The letter N is no known unit type, and the key pressed then decides between quitting and
  // retrying. The last case puts two corners at the pole, which a Mercator projection cannot show.
  const std::tuple<Changes, const char*, Reason> cases[] = {
      {{}, "n\n", Reason::kDeclined},
      {{{kDataFile, "NONE.DAT"}}, " ", Reason::kNoDataFile},
      {{{kDataFile, "N.DAT"}}, "q", Reason::kInvalidUnitTypeQuit},
      {{{kDataFile, "N.DAT"}}, "r", Reason::kInvalidUnitTypeRetry},
      {{{kDataFile, "G.DAT"}, {kCorners, "N\n90,0,0,N,1,0,0,E,80,0,0,N,1,0,0,E,80,0,0,N,2,0,0,E,90,0,0,N,2,0,0,E"}},
       "\n",
       Reason::kUnprojectableCorner},
  };
  for (const auto& [changes, answers, expected] : cases) {
    ASSERT_EQ(Read(changes, answers).message, "") << host_->transcript();
    EXPECT_EQ(reason(), expected);
  }
}

TEST_F(ControlHeadTest, GeographicCornersComeFromTheFileOrTheKeyboard) {
  const std::pair<const char*, const char*> cases[] = {
      {kQuadrangle, "\n\n"},
      {"Y", "5\n\n39,7,30,N,106,0,0,W\n39,0,0,N,106,0,0,W\n39,0,0,N,105,52,30,W\n39,7,30,N,105,52,30,W\n\n"},
  };
  for (const auto& [corners, answers] : cases) {
    ASSERT_EQ(Read({{kDataFile, "G.DAT"}, {kCorners, corners}, {kScale, "24000,24000"}}, answers).message, "");
    EXPECT_THAT(host_->transcript(), HasSubstr(" 3  2  0 \nDMS\n"));
    EXPECT_EQ(head().sheet.geographic_box(), (Box<GeoPoint>{{39, -106}, {39.125, -105.875}}));
    // An eighth of a degree on this sphere is 13.899 km, which is 57.91 cm or 22.80 inches at
    // 1:24,000.
    EXPECT_NEAR(head().sheet.window().high.x, 22.8008, 1e-3);  // 6371 km × 0.125° at 1:24,000
  }
}

TEST_F(ControlHeadTest, TypedCartesianCornersAreAllEnclosed) {
  // With K the corners come from the keyboard. They need not form a rectangle: the box takes the
  // lowest and highest x and y of all four, here -2 to 10 and -1 to 9.
  ASSERT_EQ(Read({{kCorners, "K"}}, "1,9\n-2,1\n10,-1\n8,7\n\n").message, "");
  EXPECT_EQ(head().sheet.limits().box, (Box<MapPoint>{{-2, -1}, {10, 9}}));
}

TEST_F(ControlHeadTest, AQuadrangleLiesOnItsGridAndInItsOwnZone) {
  struct Case {
    const char* answers;
    Box<GeoPoint> box;
    double central_meridian;
  };
  const Case cases[] = {
      {"1\n34,10,0,N,118,15,0,W\n34,7,30,N,118,15,0,W\n\n", {{34, -118.25}, {34.125, -118.125}}, -117},
      {"2\n20,0,0,S,6,7,30,E\n20,0,0,S,5,45,0,E\n\n", {{-20.25, 5.75}, {-20, 6}}, 3},
      {"3\n47,30,0,N,12,30,0,E\n47,30,0,N,12,0,0,E\n\n", {{47, 12}, {47.5, 13}}, 15},
      {"4\n52,0,0,N,1,0,0,W\n52,0,0,N,2,0,0,W\n\n", {{51, -2}, {52, 0}}, -3},
  };
  for (const auto& [answers, box, central_meridian] : cases) {
    ASSERT_EQ(Read({{kDataFile, "G.DAT"}, {kCorners, "Y"}, {kScale, "250000,250000"}}, answers).message, "");
    EXPECT_THAT(host_->transcript(), HasSubstr("INVALID COORDINATE FOR THIS TYPE OF MAP\nCHECK AND RE-ENTER\n"));
    EXPECT_THAT(host_->transcript(), Not(HasSubstr("PROJECTION PARAMETERS")));
    EXPECT_EQ(head().sheet.geographic_box(), box);
    EXPECT_EQ(head().sheet.projection()->parameters().reference_longitude, central_meridian);
  }
}

TEST_F(ControlHeadTest, AnInvalidMapTypeBringsTheListBack) {
  // The answers end with the key press, so the list shown again gets no choice, and only the
  // transcript is checked.
  Read({{kDataFile, "G.DAT"}, {kCorners, "Y"}}, "6\n ");
  EXPECT_THAT(host_->transcript(),
              HasSubstr(" 5 -  OTHER\n\nENTER TYPE: 6\nINVALID TYPE OF MAP - HIT ANY KEY TO CONTINUE\n"
                        "TYPES OF MAPS\n\n 1 -  7 1/2 MINUTE\n"));
}

TEST(AskProjectionFile, ProposesTheControlFilesNameAndAsksUntilAFileServes) {
  const WorkFolder folder;
  PutFile("SITES.PRJ", "4\n6371\n6371\n0,0,0,E\n");
  PutFile("CONIC.PRJ", "9 6371 6371 0 0 0 E\n");  // a code that the map programs do not know
  ScriptedHost host;
  // The first name cannot be opened and the second holds an unknown code; the space after each
  // answers its message. The empty line then accepts the proposed SITES.PRJ, which makes three
  // prompts in all.
  host.Type("none.prj\n conic.prj\n \n");
  std::optional<Projection> projection;
  const Outcome outcome =
      RunScripted(host, [&](Shell& shell) { projection.emplace(AskProjectionFile(shell, kMapProjections, "SITES")); });
  ASSERT_EQ(outcome.message, "");
  ASSERT_TRUE(projection);
  EXPECT_EQ(projection->parameters().code, 4);
  EXPECT_EQ(host.TimesShown("ENTER FILENAME OF PROJECTION PARAMETERS(SITES.PRJ): ? "), 3);
  EXPECT_THAT(host.transcript(), HasSubstr("AN ERROR HAS OCCURRED IN OPEN OF PROJECTION PARAMETERS FILE NONE.PRJ\n"
                                           "HIT ANY KEY TO RETRY\n"));
  EXPECT_THAT(host.transcript(), HasSubstr("INVALID PROJECTION - HIT ANY KEY TO CONTINUE"));
  EXPECT_TRUE(host.script_used_up());
}

TEST(AskPlotControlFile, AsksUntilAFileOpensOrTheUserQuits) {
  const WorkFolder folder;
  ScriptedHost host;
  // The QUIT passed in is tried as a file name and does not end anything. The space retries, the
  // empty answer is asked again, and only quit typed at the prompt leaves, in lower case too.
  host.Type(" \nquit\n");
  EXPECT_EQ(RunScripted(host, [](Shell& shell) { AskPlotControlFile(shell, "QUIT"); }).status, 0);
  EXPECT_EQ(host.transcript(),
            "AN ERROR HAS OCCURRED IN OPEN OF PLOTTING PARAMETERS FILE QUIT\nHIT ANY KEY TO RETRY\n"
            "ENTER PLOT CONTROL FILENAME(QUIT TO EXIT): \nENTER PLOT CONTROL FILENAME(QUIT TO EXIT): quit\n");
}

}  // namespace
}  // namespace punkta
