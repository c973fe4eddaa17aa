#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace punkta::fuzz {

/// A host for which any text is a script. A byte is a key and LF is Enter, with these exceptions:
///
///     ^H      the extended key with that second code
///     {x,y}   a left click, where a click is awaited; anything else is a right click there
///     ~       Ctrl-C
///     `       no key: `meddle` is called
class PlayingHost final : private Transcript, public Host {
 public:
  PlayingHost() : Host(this) {}

  /// Starts afresh. A new screen for each run would cost more than most runs do.
  void Play(std::string_view script, bool with_mouse, std::function<void()> meddle);

  const std::string& transcript() const { return transcript_; }
  bool script_used_up() const { return script_.empty(); }

  Key WaitKey() override;
  void DiscardKeys() override {}
  bool TakePauseKey() override;
  void WaitOrKey(std::chrono::milliseconds /*duration*/) override {}
  void ThrowIfInputEnded() override { Take(); }  // so that the user's patience with a dead plotter ends
  void Beep() override {}
  Mouse* mouse() override { return mouse_ ? &*mouse_ : nullptr; }
  void WaitForMousePress() override;

 private:
  char Take();
  int TakeCoordinate();
  void Emit(std::string_view text) override { transcript_ += text; }

  std::string_view script_;
  std::optional<Mouse> mouse_;
  std::function<void()> meddle_;
  std::string transcript_;
};

/// The plotter behind every port. The driver has an `OpenPort` of its own, so no real port is ever opened.
struct Plotter {
  std::string_view replies;  ///< a line for each request, and then silence
  std::string received;      ///< the beginning of what it was sent
};

Plotter& ThePlotter();

}  // namespace punkta::fuzz
