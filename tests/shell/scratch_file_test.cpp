/*
 * Tests the temporary files in which programs keep their values while they run: how they are
 * named, when they are deleted and what they hold. The wrappers for values and for sites write
 * records in sequence and read them back by number, counting from 1. Each test runs in a
 * WorkFolder, so a search for *.TMP finds only its own files. What happens inside the program is
 * checked there, and what stays behind is checked after RunScripted returns.
 */
#include "shell/scratch_file.h"

#include <gmock/gmock.h>

#include "charts/value_scratch.h"
#include "platform/file_names.h"
#include "shell/logarithm.h"
#include "shell/site_scratch.h"
#include "support/file_failure.h"
#include "support/scripted_run.h"

namespace punkta {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::MatchesRegex;

TEST(ScratchFile, StaysOnlyAfterAFatalStop) {
  // Each ending runs while the scratch file is open. A normal return, ExitProgram and the end of
  // the input all delete it, although the last gives status 1; only the fatal stop leaves one
  // file.
  const struct {
    Program ending;
    Outcome outcome;
    std::size_t files_left;
  } cases[] = {
      {[](Shell&) {}, {0, ""}, 0},
      {[](Shell&) { ExitProgram(); }, {0, ""}, 0},
      {[](Shell& shell) { shell.console.WaitForKey(); }, {1, Interrupted(Interrupted::Cause::kEndOfInput).what()}, 0},
      {[](Shell&) { SafeLog10(0); }, {1, "LOG OF ZERO OR NEGATIVE NUMBER"}, 1},
  };
  for (const auto& run : cases) {
    // A new folder for each case keeps a file left by one from being counted in the next.
    WorkFolder folder;
    ScriptedHost host;
    const Outcome outcome = RunScripted(host, [&](Shell& shell) {
      const ScratchFile scratch(shell, 4);
      run.ending(shell);
    });
    EXPECT_THAT(outcome, FieldsAre(run.outcome.status, run.outcome.message));
    EXPECT_EQ(ListFiles("*.TMP").size(), run.files_left) << outcome.message;
  }
}

TEST(ScratchFile, HasANameOfItsOwnThatNoOutputCanTake) {
  WorkFolder folder;
  ScriptedHost host;
  const Outcome outcome = RunScripted(host, [](Shell& shell) {
    // The names are made from the time of day to the second, so three in quick succession would
    // collide if they were not kept apart. The files are on the disk as soon as the names exist,
    // and even kReplace cannot open one as an output.
    const ScratchName first(shell), second(shell), third(shell);
    const auto time_of_day = MatchesRegex("[0-2][0-9][0-5][0-9][0-5][0-9]\\.TMP");
    EXPECT_THAT(ListFiles("*"), ElementsAre(time_of_day, time_of_day, time_of_day));
    EXPECT_THAT([&] { shell.files.OpenOutput(second.path(), Opening::kReplace); }, FailsWith(55));
  });
  EXPECT_EQ(outcome.message, "");
}

TEST(ValueScratch, HoldsNothingButTheSingles) {
  WorkFolder folder;
  ScriptedHost host;
  const Outcome outcome = RunScripted(host, [](Shell& shell) {
    ValueScratch scratch(shell, 2);
    for (int record = 1; record <= 40000; ++record) scratch.ScratchWrite(std::array{static_cast<float>(record), -1.0F});
    EXPECT_EQ(scratch.ScratchRead(2, 1), 2);
    EXPECT_EQ(scratch.ScratchRead(40000, 1), 40000);
    // The file is read next by its name, outside the scratch object, so what is still buffered has
    // to be written out first.
    scratch.Flush();
    const std::string bytes = Contents(ListFiles("*.TMP").at(0));
    EXPECT_EQ(bytes.size(), 320000U);
    // Each record is two floats of 4 bytes, so 40000 records take 320000 bytes and record 2 starts
    // at byte 8 with 2.0 and -1.0, low byte first. The explicit length keeps the zero bytes in the
    // expected string.
    EXPECT_EQ(bytes.substr(8, 8), std::string("\0\0\0\x40\0\0\x80\xBF", 8));
  });
  EXPECT_EQ(outcome.message, "");
}

TEST(SiteScratch, GivesBackEachSiteWithItsIdTrimmedAndCut) {
  WorkFolder folder;
  ScriptedHost host;
  const Outcome outcome = RunScripted(host, [](Shell& shell) {
    SiteScratch scratch(shell, 2);
    scratch.SiteScratchWrite({"A"}, std::array{1.0F, 2.0F});
    // The blanks have to be trimmed before the id is cut to 15 characters; the other way round,
    // only SIXTEEN LETTE would be left.
    scratch.SiteScratchWrite({"  SIXTEEN LETTERS!", {0.1, 0.2}, {0.3, 0.4}, 45}, std::array{3.0F, 4.0F});
    EXPECT_THAT(scratch.SiteScratchRead(2), FieldsAre("SIXTEEN LETTERS", FieldsAre(0.1, 0.2), FieldsAre(0.3, 0.4), 45));
    EXPECT_EQ(scratch.SiteScratchRead(1).id, "A");
    EXPECT_EQ(scratch.Value(2, 2), 4);
  });
  EXPECT_EQ(outcome.message, "");
}

}  // namespace
}  // namespace punkta
