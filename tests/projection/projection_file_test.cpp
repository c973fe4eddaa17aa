/*
 * Feeds short projection texts to ReadProjectionParameters and checks the parameters it returns
 * for several projection codes, as well as the dialogue for a code that is not allowed. The
 * fixture connects the reader to a scripted host, so messages and key presses can be checked.
 */
#include "projection/projection_file.h"

#include <gmock/gmock.h>

#include "support/scripted_host.h"

namespace punkta {
namespace {

using testing::FieldsAre;

class ProjectionFile : public testing::Test {
 protected:
  std::optional<Projection> Read(const std::string& text, ProjectionOptions options = {}) {
    ItemReader file("A.PRJ", BytesOf(text));
    return ReadProjectionParameters(file, options, angles_, console_);
  }

  ScriptedHost host_;
  // Members are built in the order of declaration: console_ needs host_, and angles_ needs
  // console_.
  Console console_{host_};
  AngleReader angles_{console_};
};

TEST_F(ProjectionFile, EachCodeHasItsOwnItems) {
  const GeoPoint none{};
  // Reading stops after the last item of the code, so the text behind it does no harm. 105,30,0,W
  // becomes -105.5.
  EXPECT_THAT(Read("6\n9\n8\n105,30,0,W\n.5\nnot read")->parameters(),
              FieldsAre(6, 9, 8, -105.5, 0, .5, 0, 0, none, none));
  EXPECT_THAT(Read("3 9 8\n33 0\n0 N,45 0 0 n\n96 0 0 W")->parameters(),
              FieldsAre(3, 9, 8, -96, 0, 0, 33, 45, none, none));
  EXPECT_THAT(Read("4 9 8 20 0 0 E")->parameters(), FieldsAre(4, 9, 8, 20, 0, 0, 0, 0, none, none));
  EXPECT_THAT(Read("7 9 8 .5 1 0 0 N,2 0 0 E,3 0 0 S,4 0 0 W,5 0 0 N,6 0 0 E")->parameters(),
              FieldsAre(7, 9, 8, 2, 1, .5, 0, 0, GeoPoint{-3, -4}, GeoPoint{5, 6}));
  EXPECT_THAT(Read("12 9 9 40 0 0 S,20 0 0 E")->parameters(), FieldsAre(12, 9, 9, 20, -40, 0, 0, 0, none, none));
  EXPECT_THROW(Read("1 9 8 105 0 0 W"), InputError);
}

TEST_F(ProjectionFile, ACodeThatIsNotAllowedGetsAMessageAndAKey) {
  // The message is checked while the program waits for a key. Two refusals follow, and each uses
  // up one of the two typed keys.
  host_.Then([&] { EXPECT_EQ(host_.Row(25), "INVALID PROJECTION - HIT ANY KEY TO CONTINUE"); }).Type("ab");
  EXPECT_FALSE(Read("14 9 8"));
  // Code 9 is refused here because the caller's limit is 8.
  EXPECT_FALSE(Read("9 9 9 0 0 0 E", {.highest_code = 8}));
  EXPECT_TRUE(host_.script_used_up());
  // The key press also clears the message from its row.
  EXPECT_EQ(host_.Row(25), "");
}

}  // namespace
}  // namespace punkta
