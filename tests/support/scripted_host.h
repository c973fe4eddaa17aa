#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/host.h"
#include "platform/interrupt.h"

namespace punkta {

/// A host that plays a script of keys and clicks, and lets a test read cells, pixels and beeps. A wait that finds the
/// script used up ends the run as the end of the input does.
class ScriptedHost : private Transcript, public Host {
 public:
  enum class Pointer { kNone, kMouse };

  explicit ScriptedHost(Pointer pointer = Pointer::kNone) : Host(this), pointer_(pointer) {}

  /// One key for each character; '\n' is Enter.
  ScriptedHost& Type(std::string_view keys);
  ScriptedHost& Press(Key key, int times = 1);

  /// At a screen pixel.
  ScriptedHost& Click(Pixel at, MouseButton button = MouseButton::kLeft);

  /// Runs `look` when the program has used the script up to here and waits for more.
  ScriptedHost& Then(std::function<void()> look);
  ScriptedHost& Interrupt(Interrupted::Cause cause);

  Picture picture() { return screen().frame().Snapshot(); }

  /// The text of a screen row, without the blanks at its end.
  std::string Row(int row);

  /// How many pixels have this colour.
  int CountPixels(Colour colour);

  const std::string& transcript() const { return transcript_; }

  /// How often `text` stands in the transcript, overlapping occurrences included.
  int TimesShown(std::string_view text) const;

  int beeps() const { return beeps_; }
  const std::vector<std::chrono::milliseconds>& waits() const { return waits_; }
  bool script_used_up() const { return script_.empty(); }

  Key WaitKey() override;
  void DiscardKeys() override {}
  bool TakePauseKey() override;
  void WaitOrKey(std::chrono::milliseconds duration) override { waits_.push_back(duration); }
  void ThrowIfInputEnded() override;
  void Beep() override { ++beeps_; }
  Mouse* mouse() override { return pointer_ == Pointer::kMouse ? &mouse_ : nullptr; }
  void WaitForMousePress() override;

 private:
  struct MouseClick {
    Pixel at;
    MouseButton button;
  };
  using Look = std::function<void()>;

  template <class Step>
  Step Next();
  void Emit(std::string_view text) override { transcript_ += text; }

  Pointer pointer_;
  Mouse mouse_;
  std::deque<std::variant<Key, MouseClick, Look>> script_;
  std::string transcript_;
  int beeps_ = 0;
  std::vector<std::chrono::milliseconds> waits_;
};

}  // namespace punkta
