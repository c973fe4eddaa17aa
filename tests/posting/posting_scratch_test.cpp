/*
 * Pins the bytes that `PostingScratch` keeps in its temporary file. One site is written and
 * flushed, then its angle and alternate position are changed by record number, counted from 1,
 * which must replace the sevens in place.
 */
#include "posting/posting_scratch.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/file_names.h"
#include "support/scripted_run.h"

namespace punkta::posting {
namespace {

using namespace std::string_literals;

TEST(PostingScratch, KeepsItsLayoutThroughEdits) {
  const WorkFolder folder;
  ScriptedHost host;
  const Outcome outcome = RunScripted(host, [](Shell& shell) {
    PostingScratch scratch(shell, 2);
    scratch.PostingScratchWrite({"  SIXTEEN LETTERS!", {1, -2}, {7, 7}, 7, true}, std::array{10.0F, 0.0F});
    scratch.Flush();
    scratch.SetAngle(1, -2);
    scratch.SetAlternate(1, {0.5, 0});
    // Read while `scratch` is still alive. The name has lost its leading blanks and is cut to 15
    // characters.
    EXPECT_EQ(Contents(ListFiles("*.TMP").at(0)),
              "SIXTEEN LETTERS"s
              "\0\0\0\0\0\0\0\x81\0\0\0\0\0\0\x80\x82"
              "\0\0\0\0\0\0\0\x80\0\0\0\0\0\0\0\0"
              "\xFE\xFF"
              "\0\0\x20\x84\0\0\0\0"
              "\xFF\xFF\0\0");
  });
  EXPECT_EQ(outcome.status, 0);
}

}  // namespace
}  // namespace punkta::posting
