/*
 * Checks how the shell deals with file names it cannot use: it says why, asks again, and leaves
 * the existing files as they were. Each test types its answers into the ScriptedHost first, runs a
 * small program through RunScripted inside a WorkFolder, and then compares the transcript and the
 * files left behind. The answers are used up in the order typed, so they have to match the order
 * in which the program asks.
 */
#include "shell/guards.h"

#include <gmock/gmock.h>

#include "shell/map_base_prompt.h"
#include "support/scripted_run.h"

namespace punkta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Guards : public testing::Test {
 protected:
  Guards() { PutFile("A.DAT", "data"); }

  WorkFolder folder_;
  ScriptedHost host_;
};

// NONE.DAT does not exist and FOLDER exists but is a directory, yet both get the same message.
// Each k answers a retry pause, and the last newline is the empty name that ends the run with
// status 0 before ADD_FAILURE is reached.
TEST_F(Guards, AnyFailureToOpenTheDataFileLeadsToThePromptAndAnEmptyAnswerEnds) {
  std::filesystem::create_directory("FOLDER");
  host_.Type("kFOLDER\nk\n");
  const auto program = [](Shell& shell) {
    PromptPointDataFile(shell);
    ADD_FAILURE() << "the run went on";
  };
  EXPECT_EQ(RunScripted(host_, program, "NONE.DAT").status, 0);
  EXPECT_THAT(Lines(host_.transcript()),
              ElementsAre("CANNOT FIND DATA FILE REQUESTED", "HIT ANY KEY TO RETRY", "ENTER PUNKTA FILENAME: FOLDER",
                          "CANNOT FIND DATA FILE REQUESTED", "HIT ANY KEY TO RETRY", "ENTER PUNKTA FILENAME: "));
}

TEST_F(Guards, ABadNameForANewOutputShowsItsErrorNumber) {
  // One name of 300 characters is longer than the 255 bytes that common file systems allow.
  host_.Type(std::string(300, 'X') + '\n').Then([&] {
    EXPECT_THAT(host_.Row(22), testing::StartsWith("AN ERROR       64            HAS OCCURRED"));
    EXPECT_EQ(host_.Row(23), "HIT ANY KEY TO RETRY");
  });
  host_.Type("kNEW\n");
  EXPECT_EQ(RunScripted(host_, [](Shell& shell) { AskNewOutputFile(shell).Close(); }).status, 0);
  EXPECT_EQ(Contents("NEW"), "");
}

TEST_F(Guards, ANewOutputReplacesNothingAndGoesUnlessItIsClosed) {
  // Case does not count, so a.dat is refused because of A.DAT. B.DAT is closed and stays, while
  // C.DAT is dropped unclosed and disappears although a line was written to it.
  host_.Type("a.dat\nB.DAT\nC.DAT\n");
  const Outcome outcome = RunScripted(host_, [](Shell& shell) {
    AskNewOutputFile(shell).Close();
    AskNewOutputFile(shell).WriteLine("half");
  });
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(host_.transcript(), HasSubstr("A FILE WITH THE NAME OF a.dat ALREADY EXISTS"));
  EXPECT_EQ(Contents("A.DAT"), "data");
  EXPECT_TRUE(FileExists("B.DAT"));
  EXPECT_FALSE(FileExists("C.DAT"));
}

TEST_F(Guards, ADataBaseWithoutANameOrThatWouldReplaceAnInputIsAskedForAgain) {
  PutFile("IN.NDX", "data");
  // The answer in would lead to IN.NDX, which the program has open as an input; only OUT is
  // accepted, and TITLE is then padded with blanks in OUT.LSF.
  host_.Type("\n./\nin\nOUT\nTITLE\n");
  const Outcome outcome = RunScripted(host_, [](Shell& shell) {
    shell.files.OpenInput("IN.NDX");
    AskMapBase(shell, {1, 1}).Close();
  });
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(Contents("IN.NDX"), "data");
  EXPECT_THAT(Contents("OUT.LSF"), testing::StartsWith("TITLE   "));
  EXPECT_THAT(host_.transcript(), HasSubstr("CANNOT CREATE ./.NDX: BAD FILE NAME (ERROR 64)"));
  EXPECT_FALSE(std::filesystem::exists(".NDX") || std::filesystem::exists(".LSF"));
}

}  // namespace
}  // namespace punkta
