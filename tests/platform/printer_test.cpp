/*
 * Checks PrintLines with shell scripts that play the lp command. The fixture points PATH at the
 * work folder, so a test without InstallSpooler has no spooler at all, and the lines then go to
 * PRINTER.TXT.
 */
#include "platform/printer.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/interrupt.h"
#include "support/file_failure.h"
#include "support/work_folder.h"

namespace punkta {
namespace {

namespace fs = std::filesystem;

/// PATH holds only the work folder, so that no test reaches a real printer.
class PrinterTest : public testing::Test {
 protected:
  // The members are ready before this body runs, so path already holds the old value.
  PrinterTest() { setenv("PATH", folder.path().c_str(), 1); }
  ~PrinterTest() override { setenv("PATH", path.c_str(), 1); }

  void InstallSpooler(const std::string& commands) const {
    // The script restores the old PATH for itself, since cat and sleep are not in the work folder.
    PutFile("lp", "#!/bin/sh\nPATH='" + path + "'\n" + commands + '\n');
    fs::permissions("lp", fs::perms::owner_all);
  }

  const std::string path = std::getenv("PATH");
  // A shell that got hold of the second line would replace $(id) by the output of a command.
  const std::vector<std::string> lines{"    1 W-1", "    2 $(id)"};
  WorkFolder folder;
  Files files;
};

TEST_F(PrinterTest, LinesGoToTheSpoolerWhichIsNotHeard) {
  InstallSpooler("cat >job; echo request id; echo warning >&2");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const Printed printed = PrintLines(files, lines);
  EXPECT_EQ(testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(printed, Printed::kOnPrinter);
  EXPECT_EQ(Contents("job"), "    1 W-1\n    2 $(id)\n");
  EXPECT_FALSE(fs::exists("PRINTER.TXT"));
}

TEST_F(PrinterTest, WithoutAWorkingSpoolerLinesAreAppendedToAFile) {
  EXPECT_EQ(PrintLines(files, lines), Printed::kToFile);
  InstallSpooler("exit 1");
  EXPECT_EQ(PrintLines(files, std::vector<std::string>{"more"}), Printed::kToFile);
  EXPECT_EQ(Contents("PRINTER.TXT"), "    1 W-1\r\n    2 $(id)\r\nmore\r\n");

  files.Protect("PRINTER.TXT");
  EXPECT_THAT([&] { return PrintLines(files, lines); }, FailsWith(55));
}

TEST_F(PrinterTest, AnInterruptEndsTheWaitForASpoolerThatHangs) {
  // With exec the sleep takes over the script's process, so no child of the shell is left running
  // behind it.
  InstallSpooler("exec sleep 600");
  RequestInterrupt(Interrupted::Cause::kBreak);
  EXPECT_THROW(static_cast<void>(PrintLines(files, lines)), Interrupted);
}

}  // namespace
}  // namespace punkta
