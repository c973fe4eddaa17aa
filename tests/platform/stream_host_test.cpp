/*
 * Tests StreamHost, which serves lines and keys from one input descriptor and writes a UTF-8
 * transcript to another. The fixture feeds it from a file, so the whole input is there from the
 * start and each call must take exactly its own part. The StreamProgram tests run the probe as a
 * child process to see prompts, signals and exit status from outside.
 */
#include "platform/hosts/stream_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "platform/file_error.h"
#include "platform/interrupt.h"
#include "platform/open_file.h"
#include "probe/probe.h"

namespace punkta {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using testing::HasSubstr;

class StreamHostTest : public testing::Test {
 protected:
  StreamHost& Start(std::string_view input, const std::string& output = "OUT") {
    PutFile("IN", input);
    // The host gets bare descriptors, so the two OpenFile members are declared before it and
    // outlive it.
    return host_.emplace(input_.emplace("IN", Opening::kRead).descriptor(),
                         output_.emplace(output, Opening::kAppend).descriptor());
  }

  WorkFolder folder_;
  std::optional<OpenFile> input_, output_;
  std::optional<StreamHost> host_;
};

TEST_F(StreamHostTest, LinesAndKeysTakeExactlyTheirShare) {
  const std::string long_line(10000, 'w');
  // The \r\n pairs count as one line end, and the unknown sequence before the down arrow is
  // skipped without yielding a key.
  StreamHost& host = Start("one\r\nk\r\n\33[24~\33[B" + long_line + "\n\nlast");
  EXPECT_EQ(host.TakeLine(), "one");
  // Discarding keys must not eat piped input, and the timed wait returns at once without taking
  // the k.
  host.DiscardKeys();
  host.WaitOrKey(1h);
  EXPECT_EQ(host.WaitKey(), Key{'k'});
  EXPECT_EQ(host.WaitKey(), kEnterKey);
  EXPECT_EQ(host.WaitKey(), kDownKey);
  EXPECT_EQ(host.TakeLine(), long_line);
  EXPECT_EQ(host.TakeLine(), "");
  EXPECT_NO_THROW(host.ThrowIfInputEnded());
  // A last line without a line end is still a line; the input counts as ended only after it.
  EXPECT_EQ(host.TakeLine(), "last");
  EXPECT_THROW(host.ThrowIfInputEnded(), Interrupted);
  EXPECT_THROW(host.TakeLine(), Interrupted);
  EXPECT_THROW(host.WaitKey(), Interrupted);
}

TEST_F(StreamHostTest, ThePauseTestTakesOnlyAnF9ThatIsNext) {
  // The filler and its line end take 4094 bytes, so the first 4096 end after \33[ and the 20~
  // comes later.
  const std::string filler(4093, 'w');  // the first F9 straddles two reads
  StreamHost& host = Start(filler + "\n\33[20~q\33[20~\33");
  // The F9 further on stays unnoticed while other input stands before it.
  EXPECT_FALSE(host.TakePauseKey());
  EXPECT_EQ(host.TakeLine(), filler);
  EXPECT_TRUE(host.TakePauseKey());
  EXPECT_FALSE(host.TakePauseKey());
  EXPECT_EQ(host.WaitKey(), Key{'q'});
  EXPECT_EQ(host.WaitKey(), kPauseKey);
  // The lone escape is not F9 and must stay in place for WaitKey.
  EXPECT_FALSE(host.TakePauseKey());
  EXPECT_EQ(host.WaitKey(), kEscapeKey);
  EXPECT_FALSE(host.TakePauseKey());
}

TEST_F(StreamHostTest, TheTranscriptIsUtf8WithoutControls) {
  StreamHost& host = Start("");
  // The sv suffix keeps the text whole beyond its zero byte. Each control byte comes out as its
  // code page sign or a blank, and Finish ends the open line.
  host.screen().WriteLine("\xC9\xCD 45\xF8 \33[2J\a\r\0!"sv);
  host.Beep();
  host.screen().Write("OPEN");
  host.Finish();
  EXPECT_EQ(Contents("OUT"), "╔═ 45° ←[2J•♪ !\nOPEN\n");
}

TEST_F(StreamHostTest, LostOutputIsAFault) {
  // The write to /dev/full fails, and the fault has to surface in Finish at the latest.
  StreamHost& host = Start("", "/dev/full");
  host.screen().WriteLine("RESULT");
  EXPECT_THROW(host.Finish(), FileError);
}

TEST(StreamProgram, ShowsEachPromptBeforeItWaitsAndOutlivesAnInterrupt) {
  const WorkFolder folder;
  ChildProcess probe({ProbePath()});
  ASSERT_TRUE(probe.AwaitOutput("COMMAND: "));
  // All of this is sent in one piece: the loop takes F9 and q, and hello is left for the next
  // prompt.
  probe.Send("loop\n\33[20~qhello\n");
  ASSERT_TRUE(probe.AwaitOutput("hello\nCOMMAND: "));
  probe.Signal(SIGINT);
  ASSERT_TRUE(probe.AwaitOutput("SAVE(y/N): "));
  probe.Send("y\n");
  // The interrupt is thrown on after the answer, so the status is 1 although the log says SAVED.
  EXPECT_EQ(probe.Wait(), 1);
  EXPECT_EQ(ProbeLog(), "LOOP LEFT\nUNKNOWN HELLO\nSTOPPED: INTERRUPTED\nSAVED\n");
  EXPECT_EQ(probe.Errors(), "STOPPED: INTERRUPTED\n");
}

TEST(StreamProgram, IsTheQuietLastResortWhenNoDisplayAnswers) {
  const WorkFolder folder;
  const OpenFile nothing("/dev/null", Opening::kUpdate);
  // With no display to be reached the probe falls back to its streams. /dev/null ends the input at
  // the first prompt, which gives one message and status 1.
  ChildProcess probe({ProbePath()}, {.environment = {{"DISPLAY", "/no/such:0"},
                                                     {"WAYLAND_DISPLAY", "no-such"},
                                                     {"XDG_RUNTIME_DIR", std::nullopt},
                                                     {"SDL_VIDEODRIVER", "dummy"},
                                                     {"ASAN_OPTIONS", "detect_leaks=0"}},
                                     .input = nothing.descriptor()});
  EXPECT_EQ(probe.Wait(), 1);
  EXPECT_THAT(probe.Output(), HasSubstr("COMMAND: "));
  EXPECT_EQ(probe.Errors(), "STOPPED: THE INPUT ENDED BEFORE THE DIALOGUE DID\n");
}

}  // namespace
}  // namespace punkta
