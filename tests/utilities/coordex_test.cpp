/*
 * Runs the whole program on a scripted host: a test writes IN.DAT, types the answers and looks at
 * OUT.DAT, the transcript or the outcome. `Converted` builds on `Run`, expects an empty message
 * and returns the output's lines. Each run makes a new host, so the transcript and the beeps
 * belong to the latest run alone.
 */
#include "utilities/coordex/coordex.h"

#include <gmock/gmock.h>

#include "support/scripted_run.h"

namespace punkta::utilities {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Coordex : public testing::Test {
 protected:
  // `folder_` is constructed before this body runs, so both files land in the temporary folder.
  Coordex() {
    PutFile("UTM.PRJ", "1\n6378.137\n6356.752314\n105,0,0,W\n0.9996\n");
    PutFile("MERCATOR.PRJ", "4\n6378.137\n6356.752314\n0,0,0,E\n");
  }

  /// `answers` go up to the name of the output, which is OUT.DAT.
  Outcome Run(std::string_view input, const std::string& answers) {
    PutFile("IN.DAT", input);
    // Output from an earlier run in the same test must not pass for the output of this one.
    std::filesystem::remove("OUT.DAT");
    host_.emplace().Type(answers + "OUT.DAT\n");
    return RunScripted(*host_, CoordexMain, "IN.DAT");
  }

  std::vector<std::string> Converted(std::string_view input, const std::string& answers) {
    const Outcome outcome = Run(input, answers);
    EXPECT_EQ(outcome.message, "");
    return Lines(Contents("OUT.DAT"));
  }

  WorkFolder folder_;
  std::optional<ScriptedHost> host_;
};

// The metres in these tests were worked out apart from the program.
TEST_F(Coordex, MakesAllSixConversionsOnBothSidesOfTheEquator) {
  struct Site {
    std::string degrees, dms, metres, north;
  };
  // Metres alone do not tell the hemisphere, so choices 5 and 6 ask for it with UTM: `north` is a
  // bare Enter for the northern site A and "n" for the southern site B. A has no alternate
  // position, and its zeros must stay zeros; B has one, which stays in decimal degrees even in the
  // GDMS form.
  const Site sites[] = {
      {R"("A              "  39.50000 -104.25000  45      0.00000      0.00000)",
       R"("A              "  39 30  0.000 "N"  104 15  0.000 "W"  45   0.00000    0.00000)",
       R"("A              "   564484.6160  4372532.9553  45        0.0000        0.0000)", "\n"},
      {R"("B              " -10.00000 -106.00000 -90    -10.50000   -106.50000)",
       R"("B              "  10  0  0.000 "S"  106  0  0.000 "W" -90 -10.50000 -106.50000)",
       R"("B              "   390399.2275  8894421.3920 -90   335846.6486  8838913.2391)", "n\n"},
  };
  // The choices in turn: 1 and 2 go between GDMS and GDD, 3 and 4 from these to metres, 5 and 6
  // back from metres. Comparing all of them with the same three texts also checks the round trips.
  for (const auto& [degrees, dms, metres, north] : sites) {
    EXPECT_THAT(Converted("1 0 0 GDMS\n" + dms, "1\n"), ElementsAre("     1   0  0 GDD ", degrees));
    EXPECT_THAT(Converted("1 0 0 GDD\n" + degrees, "2\n"), ElementsAre("     1   0  0 GDMS", dms));
    // The type and the file name are in small letters here, and must still be recognised without a
    // warning.
    EXPECT_THAT(Converted("1 0 0 gdms\n" + dms, "3\nutm.prj\n"), ElementsAre("     1   0  0 C   ", metres));
    EXPECT_THAT(host_->transcript(), Not(HasSubstr("WARNING")));
    EXPECT_EQ(Converted("1 0 0 GDD\n" + degrees, "4\nUTM.PRJ\n").back(), metres);
    EXPECT_EQ(Converted("1 0 0 C\n" + metres, "5\nUTM.PRJ\n" + north).back(), degrees);
    EXPECT_EQ(Converted("1 0 0 C\n" + metres, "6\nUTM.PRJ\n" + north).back(), dms);
  }
}

TEST_F(Coordex, AnAlternatePositionAcrossTheEquatorKeepsTheSitesFalseNorthing) {
  // The site lies south of the equator, where UTM adds 10,000,000 m to the northing. The alternate
  // position is 0.001 degrees north of it, about 110.5 m, and must come out as 10000110.5470 and
  // not as 110.5470.
  EXPECT_THAT(Converted("1 0 0 GDD\nA,-10 -106 0 0.001 -106", "4\nUTM.PRJ\n").back(),
              testing::EndsWith("388719.3491 10000110.5470"));
}

TEST_F(Coordex, OnlyUtmHasAFalseOriginAndAWideEastingReadsBack) {
  // 120 degrees west of the central meridian at 0, on a radius of 6378137 m, is -13358338.8952 m,
  // with no 500,000 added. The number is one character too wide for its column and shifts the rest
  // of the line, which must still be read correctly below.
  const std::string metres = Converted("1 0 0 GDD\nA,10 -120 0 0 0", "4\nMERCATOR.PRJ\n").back();
  EXPECT_EQ(metres, R"("A              " -13358338.8952  1111475.1028   0        0.0000        0.0000)");
  // Choice 5 asks for the hemisphere to no effect; choice 6 does not ask.
  EXPECT_THAT(Converted("1 0 0 C\n" + metres, "5\nMERCATOR.PRJ\nN\n").back(), HasSubstr(" 10.00000 -120.00000 "));
  EXPECT_THAT(Converted("1 0 0 C\n" + metres, "6\nMERCATOR.PRJ\n").back(),
              HasSubstr(R"( 10  0  0.000 "N"  120  0  0.000 "W")"));
}

TEST_F(Coordex, CopiesCommentsAndValuesAsTextEvenWhenTheyContinueOnLaterLines) {
  // The header announces two records with three values each, after one comment line. A's values
  // keep their commas and blanks as typed; B's stand on two later lines and are joined with a
  // blank.
  Run("2,3,1,GDMS\n  a, \"comment\" \nA,1 0 0 N,2 0 0 E,0 0 0 1.2E-6,  2,3\nB,3 0 0 s,4 0 0 w,0 0 0\n4\n5 6\n", "1\n");
  EXPECT_EQ(Contents("OUT.DAT"),
            "     2   3  1 GDD \r\n"
            "  a, \"comment\" \r\n"
            "\"A              \"   1.00000    2.00000   0      0.00000      0.00000 1.2E-6,  2,3\r\n"
            "\"B              \"  -3.00000   -4.00000   0      0.00000      0.00000 4 5 6\r\n");
}

TEST_F(Coordex, ARecordThatCannotBeConvertedStopsTheRunAndLeavesNoOutput) {
  PutFile("CONE.PRJ", "8 6371 6371 30 0 0 N,40 0 0 N,0 0 0 E");
  const struct {
    const char *input, *answers, *reason;
  } cases[] = {
      {"2 0 0 GDD\nA,1 1 0 0 0\nBAD,90.5 1 0 0 0", "2\n", "LATITUDE BEYOND 90 DEGREES"},
      {"2 0 0 GDMS\nA,1 0 0 N,1 0 0 E,0 0 0\nBAD,1 0 0 N,1 0 0 X,0 0 0", "1\n", "INVALID HEMISPHERE LETTER"},
      {"2 0 0 GDD\nA,1 1 0 0 0\nBAD,90 1 0 0 0", "4\nMERCATOR.PRJ\n", "TRANSFORMATION CANNOT BE COMPUTED AT THE POLES"},
      {"2 0 0 GDD\nA,1 1 0 0 0\nBAD,1 1 0 -91 0", "4\nUTM.PRJ\n", "LATITUDE BEYOND 90 DEGREES"},
      {"2 0 0 C\nA,1 1 0 0 0\nBAD,0 11E6 0 0 0", "6\nCONE.PRJ\n", "LATITUDE BEYOND 90 DEGREES"},
  };
  for (const auto& [input, answers, reason] : cases) {
    const Outcome outcome = Run(input, answers);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.message, std::string("FILE IN.DAT, LINE 3: CANNOT CONVERT RECORD \"BAD\"\n") + reason);
    EXPECT_FALSE(std::filesystem::exists("OUT.DAT"));
  }
}

TEST_F(Coordex, SaysWhenTheHeaderContradictsTheChoiceAndGoesOn) {
  // Choice 2 settles how the numbers are read, so -33.5 is taken as degrees in spite of the C in
  // the header.
  EXPECT_THAT(Converted("1 0 0 C\nA,-33.5 1 0 0 0", "2\n").back(), HasSubstr(R"( 33 30  0.000 "S")"));
  EXPECT_THAT(host_->transcript(), HasSubstr("WARNING: THE FILE'S LOCATION TYPE IS C, BUT IT WILL BE READ AS GDD\n"));
  Converted("1 0 0 \"\"\nA,-33.5 1 0 0 0", "2\n");
  EXPECT_THAT(host_->transcript(),
              HasSubstr("WARNING: THE FILE'S LOCATION TYPE IS EMPTY, BUT IT WILL BE READ AS GDD\n"));
}

TEST_F(Coordex, AsksAgainForAChoiceAProjectionOrAnOutputThatWillNotDo) {
  PutFile("WORLD.PRJ", "9 6371 6371 0 0 0 E");
  // 0 and 7 are no choices, NONE.PRJ is not there, WORLD.PRJ names a projection that is refused,
  // and IN.DAT is the input itself. The answers that count are 4, UTM.PRJ despite its leading
  // blank, and the OUT.DAT that `Run` adds. With no records in the input, the output is the header
  // alone.
  EXPECT_THAT(Converted("0 0 0 GDD\n", "0\n7\n4\nNONE.PRJ\nWORLD.PRJ\n UTM.PRJ\nIN.DAT\n"),
              ElementsAre("     0   0  0 C   "));
  EXPECT_THAT(host_->transcript(), HasSubstr("UTM.PRJ           WORLD.PRJ"));
  EXPECT_THAT(host_->transcript(), HasSubstr(" BYTES FREE\n"));
  EXPECT_THAT(host_->transcript(),
              HasSubstr("PARAMETERS: NONE.PRJ\nAN ERROR HAS OCCURRED OPENING PROJECTION PARAMETERS FILE\n"
                        "RETURNING TO ALLOW RE-ENTRY.\nENTER FILENAME OF PROJECTION PARAMETERS: "));
  EXPECT_THAT(host_->transcript(), HasSubstr("INVALID PROJECTION"));
  EXPECT_EQ(host_->beeps(), 4);
  // Naming the input as the output must leave its contents as they were.
  EXPECT_EQ(Contents("IN.DAT"), "0 0 0 GDD\n");
}

}  // namespace
}  // namespace punkta::utilities
