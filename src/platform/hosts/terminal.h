#pragma once

#include <termios.h>

#include <optional>
#include <string_view>

#include "platform/hosts/terminal_view.h"

namespace punkta {

/// The terminal on standard input. While it is taken it shows its alternate screen and hands over each key at once,
/// without echo; Ctrl-C and Ctrl-Z remain signals. It is given back as it was found, even after a crash.
class Terminal {
 public:
  /// Whether standard input is a terminal that can be drawn on.
  static bool IsThere();

  Terminal() = default;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal() { GiveBack(); }

  /// Does nothing while the program runs in the background.
  void Take();
  void GiveBack();
  bool taken() const { return found_.has_value(); }

  TerminalSize Size() const;

  /// What a terminal that has hung up no longer takes is dropped.
  void Write(std::string_view text) const;

 private:
  static int OutputDescriptor();

  int output_ = OutputDescriptor();
  std::optional<termios> found_;
};

}  // namespace punkta
