#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "formats/text.h"

namespace punkta {

/// The line to a plotter. Every failure is a `FileError`, and every wait ends on an interrupt.
/// `Write` sends at once and honours flow control. A device that has gone away is error 68, not 57: asking again at
/// once would not help.
class Port : public TextSink {
 public:
  /// The plotter's next reply, without its CR. Error 57 when none comes in time.
  virtual std::string ReadReply() = 0;

  /// Drops whatever the plotter has sent and nobody has read, such as a late reply to an earlier request.
  virtual void DiscardReplies() = 0;

  /// Waits until everything written has left, and closes the port. A port that goes without this drops what is unsent.
  virtual void Close() = 0;
};

/// Opens `COMn:`, `LPTn:` or a device path, followed by speed, parity, data bits and stop bits: "COM1:9600,N,8,1",
/// "/dev/ttyUSB0:9600,N,8,1". Anything that is not a device is refused.
std::unique_ptr<Port> OpenPort(std::string_view device_string,
                               std::chrono::milliseconds reply_time = std::chrono::seconds(3));

}  // namespace punkta
