#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace punkta {

/// P1 and P2, in plotter units.
struct StandInPaper {
  int p1x = 250, p1y = 596, p2x = 10250, p2y = 7796;
};

struct DigitisedPoint {
  int x, y;
};

struct StandInScript {
  std::vector<StandInPaper> papers{StandInPaper{}};  ///< the answers to "OP;", in turn; the last one is repeated
  std::vector<DigitisedPoint> digitised;             ///< the answers to "OD;", in turn; then silence
  int silent_requests = 0;                           ///< how many requests go unanswered at first
};

/// A plotter on a pseudo-terminal. It answers ESC.L, "OP;" and "OD;" at the end of their line, and stays on the line
/// however often the port is closed and opened.
class StandInPlotter {
 public:
  explicit StandInPlotter(StandInScript script = {});
  StandInPlotter(const StandInPlotter&) = delete;
  StandInPlotter& operator=(const StandInPlotter&) = delete;
  ~StandInPlotter();

  const std::string& path() const { return path_; }
  std::string DeviceString() const { return path_ + ":9600,N,8,1"; }

  /// Every line written to the port so far, without its CR LF. Text that no CR LF has ended yet comes last.
  std::vector<std::string> Received();

  /// What "OP;" is answered with from now on.
  void SetPaper(StandInPaper paper);

  /// Sends bytes that nobody has asked for, such as XOFF.
  void Send(std::string_view bytes) const;

  /// Makes the device vanish.
  void Unplug();

 private:
  void Listen();
  void Answer(std::string_view line);

  StandInScript script_;
  int plotter_end_;
  int port_end_ = -1;  // held open, so that the line does not hang up when the port is closed
  std::string path_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::string unfinished_;
  std::jthread listener_;
};

}  // namespace punkta
