#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"
#include "platform/mouse.h"
#include "platform/screen.h"

namespace punkta {

/// What shows the screen to the user and brings the user's keys back. Programs reach it only through `Console`.
/// Every wait throws `Interrupted` when the user leaves or the input ends.
class Host {
 public:
  virtual ~Host() = default;

  Screen& screen() { return screen_; }

  virtual Key WaitKey() = 0;

  /// A whole line of input, from a host whose input is not typed; nothing from one whose keys are to be edited.
  virtual std::optional<std::string> TakeLine() { return std::nullopt; }

  virtual void DiscardKeys() = 0;

  /// Takes a waiting F9, if there is one. Never blocks, and is cheap enough to be called for every record.
  virtual bool TakePauseKey() = 0;

  /// Gives the user time to read. A key ends the wait early, and is used up by that.
  virtual void WaitOrKey(std::chrono::milliseconds duration) = 0;

  /// Gives a real plotter time to act, even when nobody is watching.
  virtual void WaitForPlotter(std::chrono::milliseconds duration) { WaitOrKey(duration); }

  /// For retries that wait for no key: throws `Interrupted` when no more input can come. Never blocks.
  virtual void ThrowIfInputEnded() {}

  virtual void Beep() = 0;

  /// Null when there is none.
  virtual Mouse* mouse() { return nullptr; }

  /// Returns when a mouse button has been pressed since the last call; at once on a host without a mouse.
  virtual void WaitForMousePress() {}

  /// The run is over: shows what is still unshown. Throws a `Fatal` when output has been lost.
  virtual void Finish() {}

 protected:
  explicit Host(Transcript* transcript = nullptr) : screen_(transcript) {}

 private:
  Screen screen_;
};

/// The stream host when standard input is a pipe or a file; else a window when a display can be opened; else the
/// terminal when standard input is one; else the stream host.
std::unique_ptr<Host> FindHost(std::string_view window_title);

/// Writes a message, in code page 437, to standard error as UTF-8 lines without control characters.
void WriteToStandardError(std::string_view message);

}  // namespace punkta
