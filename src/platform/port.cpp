#include "platform/port.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/device_string.h"
#include "platform/interrupt.h"
#include "platform/open_file.h"

namespace punkta {
namespace {

using Clock = std::chrono::steady_clock;

/// The pause between two looks at something that cannot be waited for.
constexpr std::chrono::milliseconds kGlance{10};

speed_t SpeedCode(const PortSettings& settings) {
  constexpr std::array<std::pair<int, speed_t>, 14> kCodes{{{75, B75},
                                                            {110, B110},
                                                            {150, B150},
                                                            {300, B300},
                                                            {600, B600},
                                                            {1200, B1200},
                                                            {1800, B1800},
                                                            {2400, B2400},
                                                            {4800, B4800},
                                                            {9600, B9600},
                                                            {19200, B19200},
                                                            {38400, B38400},
                                                            {57600, B57600},
                                                            {115200, B115200}}};
  for (const auto& [speed, code] : kCodes) {
    if (speed == settings.speed) return code;
  }
  throw FileError("SET " + std::to_string(settings.speed) + " BAUD ON", settings.path, ErrorNumber::kBadFileName);
}

tcflag_t ParityFlags(Parity parity) {
  switch (parity) {
    case Parity::kEven:
      return PARENB;
    case Parity::kOdd:
      return PARENB | PARODD;
    case Parity::kSpace:
      return PARENB | CMSPAR;
    case Parity::kMark:
      return PARENB | CMSPAR | PARODD;
    case Parity::kNone:
      break;
  }
  return 0;
}

/// Bytes pass unchanged, but for the plotter's XOFF and XON. The line needs no carrier.
termios RawLine(termios line, const PortSettings& settings) {
  constexpr std::array<tcflag_t, 4> kSizes{CS5, CS6, CS7, CS8};
  line.c_iflag = IXON | IGNBRK;
  line.c_oflag = 0;
  line.c_lflag = 0;
  line.c_cflag = CLOCAL | CREAD | kSizes.at(settings.data_bits - 5) | ParityFlags(settings.parity) |
                 (settings.stop_bits == 2 ? CSTOPB : 0);
  line.c_cc[VSTART] = '\x11';
  line.c_cc[VSTOP] = '\x13';
  line.c_cc[VMIN] = 1;
  line.c_cc[VTIME] = 0;
  cfsetspeed(&line, SpeedCode(settings));
  return line;
}

OpenFile OpenDevice(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    throw FileError("OPEN", path, ErrorNumber::kDeviceUnavailable);
  }
  if (!error && !is_character_file(status)) throw FileError("OPEN", path, ErrorNumber::kAccessError);
  return {path, Opening::kDevice};
}

/// A serial line, or a parallel port, which has no settings and holds nothing back.
class DevicePort final : public Port {
 public:
  DevicePort(const PortSettings& settings, std::chrono::milliseconds reply_time);
  ~DevicePort() override;

  void Write(std::string_view text) override;
  std::string ReadReply() override;
  void DiscardReplies() override;
  void Close() override;

 private:
  void HonourClearToSend();
  bool Receive();
  bool IsSending() const;
  FileError Gone(std::string_view action) const { return {action, device_.path(), ErrorNumber::kDeviceUnavailable}; }

  OpenFile device_;
  std::chrono::milliseconds reply_time_;
  bool serial_ = false;
  std::string received_;
};

DevicePort::DevicePort(const PortSettings& settings, std::chrono::milliseconds reply_time)
    : device_(OpenDevice(settings.path)), reply_time_(reply_time) {
  termios line{};
  serial_ = tcgetattr(device_.descriptor(), &line) == 0;
  if (!serial_) {
    if (errno == EIO) throw Gone("OPEN");  // a serial port's name with no hardware behind it
    return;
  }
  line = RawLine(line, settings);
  // EINVAL only says that the device keeps a character size of its own, as a pseudo-terminal does.
  if (tcsetattr(device_.descriptor(), TCSANOW, &line) != 0 && errno != EINVAL) throw Gone("OPEN");
  HonourClearToSend();
  DiscardReplies();
}

DevicePort::~DevicePort() {
  // An abandoned plot is dropped: closing would otherwise wait for the plotter, deaf to interrupts.
  if (device_.is_open() && IsSending()) tcflush(device_.descriptor(), TCOFLUSH);
}

/// A three-wire cable never raises CTS, and waiting for it would hang. So the signal counts once it has been seen.
void DevicePort::HonourClearToSend() {
  int signals = 0;
  termios line{};
  if (ioctl(device_.descriptor(), TIOCMGET, &signals) != 0 || (signals & TIOCM_CTS) == 0) return;
  if (tcgetattr(device_.descriptor(), &line) != 0 || (line.c_cflag & CRTSCTS) != 0) return;
  line.c_cflag |= CRTSCTS;
  tcsetattr(device_.descriptor(), TCSANOW, &line);
}

void DevicePort::Write(std::string_view text) {
  while (!text.empty()) {
    ThrowIfInterrupted();
    const ssize_t count = write(device_.descriptor(), text.data(), text.size());
    if (count > 0) {
      text.remove_prefix(count);
    } else if (count == 0 || IsTransient(errno)) {
      Sleep(kGlance);  // a parallel port always claims to be ready, so there is nothing to wait on
    } else {
      throw Gone("WRITE");
    }
  }
}

/// Takes in what has arrived; false when that is nothing.
bool DevicePort::Receive() {
  std::array<char, 256> bytes{};
  const ssize_t count = read(device_.descriptor(), bytes.data(), bytes.size());
  if (count > 0) {
    received_.append(bytes.data(), count);
    return true;
  }
  if (serial_ && (count == 0 || !IsTransient(errno))) throw Gone("READ");
  return false;
}

std::string DevicePort::ReadReply() {
  const Clock::time_point deadline = Clock::now() + reply_time_;
  while (received_.find('\r') == std::string::npos) {
    const std::chrono::milliseconds left = TimeUntil(deadline);
    if (left.count() <= 0) throw FileError("READ", device_.path(), ErrorNumber::kDeviceIo);
    if (AwaitDescriptor(device_.descriptor(), Readiness::kToRead, left) && !Receive()) Sleep(kGlance);
  }
  HonourClearToSend();  // the plotter may have been switched on since the port was opened

  std::string reply = received_.substr(0, received_.find('\r'));
  received_.erase(0, reply.size() + 1);
  std::erase(reply, '\n');  // some plotters end their replies with CR LF
  return reply;
}

void DevicePort::DiscardReplies() {
  received_.clear();
  if (serial_) tcflush(device_.descriptor(), TCIFLUSH);
}

/// Whether bytes are still in the system's queue or in the transmitter.
bool DevicePort::IsSending() const {
  int queued = 0;
  int transmitter = 0;
  return serial_ &&
         ((ioctl(device_.descriptor(), TIOCOUTQ, &queued) == 0 && queued > 0) ||
          (ioctl(device_.descriptor(), TIOCSERGETLSR, &transmitter) == 0 && (transmitter & TIOCSER_TEMT) == 0));
}

void DevicePort::Close() {
  if (!device_.is_open()) return;
  while (IsSending()) Sleep(kGlance);  // unlike tcdrain, this ends when the window is closed
  if (serial_ && isatty(device_.descriptor()) == 0) throw Gone("WRITE");  // it hung up, and the end may be lost
  device_.Close();
}

}  // namespace

std::unique_ptr<Port> OpenPort(std::string_view device_string, std::chrono::milliseconds reply_time) {
  return std::make_unique<DevicePort>(ParseDeviceString(device_string), reply_time);
}

}  // namespace punkta
