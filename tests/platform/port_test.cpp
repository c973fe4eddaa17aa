/*
 * Tests ports against StandInPlotter, which records the lines it receives and answers requests,
 * and against /dev/null and plain files. ParseDeviceString turns a device string into
 * PortSettings, and OpenPort takes the same strings with an optional patience for its waits. The
 * flow control tests first call HoldUp, so that writing blocks until XON, an interrupt or the end
 * of the patience.
 */
#include "platform/port.h"

#include <gmock/gmock.h>
#include <termios.h>

#include <future>

#include "platform/device_string.h"
#include "platform/interrupt.h"
#include "platform/open_file.h"
#include "support/child_process.h"
#include "support/file_failure.h"
#include "support/stand_in_plotter.h"
#include "support/work_folder.h"

namespace punkta {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kHandshake = "IN;\x1b.L";

/// Has the plotter send XOFF. The reply behind it shows that it has arrived.
void HoldUp(StandInPlotter& plotter, Port& port) {
  // A failed ASSERT leaves only this helper, and the calling test runs on.
  plotter.Send("\x13held\r");
  ASSERT_EQ(port.ReadReply(), "held");
}

TEST(DeviceStringTest, NamesThePortAndItsSettings) {
  // The path has colons of its own, so the settings can't simply begin at the first colon.
  const std::string by_path = "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0";
  // COM ports count from 1 and ttyS devices from 0, so com12 is ttyS11. Empty or absent fields
  // take 9600, no parity, 8 data bits and 1 stop bit, and the fields after the stop bits change
  // nothing here.
  const std::vector<std::pair<std::string, PortSettings>> cases{
      {"COM1:9600,N,8,1", {"/dev/ttyS0", 9600, Parity::kNone, 8, 1}},
      {"com12: 2400, e, 7, 2", {"/dev/ttyS11", 2400, Parity::kEven, 7, 2}},
      {"COM2:1200,S,7,1,RS,CS65535,DS,CD", {"/dev/ttyS1", 1200, Parity::kSpace, 7, 1}},
      {"COM2:,O,,CS0", {"/dev/ttyS1", 9600, Parity::kOdd, 8, 1}},
      {"COM1:300", {"/dev/ttyS0", 300}},
      {"LPT1:", {"/dev/lp0"}},
      {by_path + ":4800,M,8,1", {by_path, 4800, Parity::kMark}},
      {by_path, {by_path}},
  };
  for (const auto& [text, settings] : cases) EXPECT_EQ(ParseDeviceString(text), settings) << text;
  for (const char* text : {"", "COM1:96O0", "COM1:9600,X,8,1", "COM1:9600,N,9,1", "COM1:9600,N,8,3"}) {
    EXPECT_THAT([&] { ParseDeviceString(text); }, FailsWith(64)) << text;
  }
}

TEST(PortTest, TalksToAPlotterAgainAfterEveryOpening) {
  StandInPlotter plotter({.papers = {{0, 0, 100, 200}, {-5, -4, 5, 4}}, .digitised = {{7, 8}, {9, 10}}});
  std::vector<std::string> replies;
  // The plotter lives through both openings and moves on to its next paper and point, so replies
  // from the second opening can't be mistaken for those of the first.
  for (const char* settings : {":9600,N,8,1", ":9600,E,7,1"}) {
    const std::unique_ptr<Port> port = OpenPort(plotter.path() + settings, kPatience);
    port->WriteLine("OP;");
    port->WriteLine("OD;");
    replies.push_back(port->ReadReply());
    replies.push_back(port->ReadReply());
    port->WriteLine("SP 0;");
    port->Close();
  }
  EXPECT_THAT(replies, ElementsAre("0,0,100,200", "7,8,0", "-5,-4,5,4", "9,10,0"));
  EXPECT_THAT(plotter.Received(), ElementsAre("OP;", "OD;", "SP 0;", "OP;", "OD;", "SP 0;"));
}

TEST(PortTest, SetsTheLineButDoesNotWaitForAnAbsentClearToSend) {
  const StandInPlotter plotter;
  const std::unique_ptr<Port> port = OpenPort(plotter.path() + ":2400,O,8,2");
  termios line{};
  // Line settings belong to the device and not to a descriptor, so a second opening can read what
  // the port has set.
  ASSERT_EQ(tcgetattr(OpenFile(plotter.path(), Opening::kDevice).descriptor(), &line), 0);
  EXPECT_EQ(cfgetospeed(&line), B2400);
  // CRTSCTS is in the mask but not in the expected value, so hardware flow control must be off.
  // CLOCAL has the modem lines ignored.
  EXPECT_EQ(line.c_cflag & (PARODD | CSTOPB | CLOCAL | CRTSCTS), PARODD | CSTOPB | CLOCAL);
  EXPECT_THAT([&] { OpenPort(plotter.path() + ":9601"); }, FailsWith(64));
}

TEST(PortTest, SilenceIsError57AndALateReplyCanBeDropped) {
  StandInPlotter plotter({.silent_requests = 1});
  const std::unique_ptr<Port> port = OpenPort(plotter.DeviceString(), 100ms);
  port->WriteLine(kHandshake);
  EXPECT_THAT([&] { port->ReadReply(); }, FailsWith(57));

  // Without the discarding, this answer to the first request would be read as the answer to the
  // second.
  plotter.Send("late\r");
  port->DiscardReplies();
  port->WriteLine(kHandshake);
  EXPECT_THAT(plotter.Received(), ElementsAre(kHandshake, kHandshake));
  EXPECT_EQ(port->ReadReply(), "1024");

  // The line feed after a carriage return must not turn up as an empty reply or at the head of the
  // next one.
  plotter.Send("1\r\n2\r\n");
  EXPECT_EQ(port->ReadReply(), "1");
  EXPECT_EQ(port->ReadReply(), "2");
}

TEST(PortTest, SendsNothingBetweenXoffAndXonAndLosesNothing) {
  StandInPlotter plotter;
  const std::unique_ptr<Port> port = OpenPort(plotter.DeviceString(), kPatience);
  HoldUp(plotter, *port);
  std::vector<std::string> plot;
  // The lines run from 7 to 10 characters and come to 98,890 in all.
  for (int i = 0; i < 10000; ++i) plot.push_back("PA " + std::to_string(i) + ",0;");
  // WriteLine blocks while the plotter holds the line, so it needs a thread of its own; this one
  // has to send the XON.
  const std::future<void> plotting = std::async(std::launch::async, [&] {
    for (const std::string& line : plot) port->WriteLine(line);
    port->Close();
  });
  EXPECT_EQ(plotting.wait_for(100ms), std::future_status::timeout);
  EXPECT_THAT(plotter.Received(), IsEmpty());
  plotter.Send("\x11");
  plotting.wait();
  EXPECT_EQ(plotter.Received(), plot);
}

TEST(PortTest, AnInterruptEndsEveryWait) {
  StandInPlotter plotter;
  const std::unique_ptr<Port> port = OpenPort(plotter.DeviceString(), kPatience);
  HoldUp(plotter, *port);
  // The thread is returned and kept in a variable by the caller. A discarded jthread would be
  // joined on the spot, and the request would be made before the wait had begun.
  const auto interrupt_soon = [] {
    return std::jthread([] {
      std::this_thread::sleep_for(30ms);
      RequestInterrupt(Interrupted::Cause::kWindowClosed);
    });
  };
  const std::jthread first = interrupt_soon();
  EXPECT_THROW(port->ReadReply(), Interrupted);
  const std::jthread second = interrupt_soon();
  // This write has to wait because the XOFF from HoldUp is still in force.
  EXPECT_THROW(port->WriteLine("PU;"), Interrupted);
}

TEST(PortTest, AVanishedDeviceIsNotTheErrorThatIsRetriedAtOnce) {
  StandInPlotter plotter;
  const std::unique_ptr<Port> port = OpenPort(plotter.DeviceString(), kPatience);
  // From here on each call reports 68 and not the 57 of a plotter that is merely silent.
  plotter.Unplug();
  EXPECT_THAT([&] { port->WriteLine(kHandshake); }, FailsWith(68));
  EXPECT_THAT([&] { port->ReadReply(); }, FailsWith(68));
  EXPECT_THAT([&] { port->Close(); }, FailsWith(68));
}

TEST(PortTest, ADeviceThatCannotReplyTakesItsTimeToSaySo) {
  const std::unique_ptr<Port> port = OpenPort("/dev/null", 50ms);
  port->WriteLine(kHandshake);
  // Reading /dev/null reports the end of the file immediately. The port must still use up its 50
  // ms, or a caller that tries again would spin.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THAT([&] { port->ReadReply(); }, FailsWith(57));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
  port->Close();
}

TEST(PortTest, NeitherOverwritesNorCreatesAFile) {
  const WorkFolder folder;
  PutFile("WELLS.DAT", "data");
  // An existing plain file is refused with 75, and a name that doesn't exist with 68 instead of
  // being created.
  EXPECT_THAT([] { OpenPort("WELLS.DAT:9600,N,8,1"); }, FailsWith(75));
  EXPECT_THAT([] { OpenPort("PLOTTER"); }, FailsWith(68));
  EXPECT_EQ(Contents("WELLS.DAT"), "data");
  EXPECT_FALSE(std::filesystem::exists("PLOTTER"));
}

}  // namespace
}  // namespace punkta
