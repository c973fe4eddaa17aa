#include "fuzz/stand_ins.h"

#include <algorithm>
#include <utility>

#include "platform/device_string.h"
#include "platform/file_error.h"
#include "platform/interrupt.h"
#include "platform/port.h"

namespace punkta::fuzz {
namespace {

constexpr std::size_t kMostReceived = 1 << 20;

class StandInPort final : public Port {
 public:
  void Write(std::string_view text) override {
    if (plotter_.received.size() > kMostReceived) throw FileError("WRITE", "PLOTTER", ErrorNumber::kDeviceUnavailable);
    plotter_.received += text;
  }

  std::string ReadReply() override {
    const std::size_t end = plotter_.replies.find('\n');
    if (end == std::string_view::npos) throw FileError("READ", "PLOTTER", ErrorNumber::kDeviceIo);
    return std::string(std::exchange(plotter_.replies, plotter_.replies.substr(end + 1)).substr(0, end));
  }

  void DiscardReplies() override {}
  void Close() override {}

 private:
  Plotter& plotter_ = ThePlotter();
};

}  // namespace

void PlayingHost::Play(std::string_view script, bool with_mouse, std::function<void()> meddle) {
  script_ = script;
  meddle_ = std::move(meddle);
  mouse_.reset();
  if (with_mouse) mouse_.emplace();
  screen().SetMode(kTextMode);
  transcript_.clear();
}

Key PlayingHost::WaitKey() {
  const char byte = Take();
  if (byte == '^') return {Take(), true};
  return byte == '\n' ? kEnterKey : Key{byte};
}

bool PlayingHost::TakePauseKey() {
  if (!script_.starts_with(std::string{'^', kPauseKey.code})) return false;
  script_.remove_prefix(2);
  return true;
}

void PlayingHost::WaitForMousePress() {
  const MouseButton button = Take() == '{' ? MouseButton::kLeft : MouseButton::kRight;
  if (button == MouseButton::kLeft) mouse_->Move({TakeCoordinate(), TakeCoordinate()});
  mouse_->Press(button);
  mouse_->Release(button);
}

char PlayingHost::Take() {
  while (!script_.empty()) {
    const char byte = script_.front();
    script_.remove_prefix(1);
    if (byte == '~') throw Interrupted(Interrupted::Cause::kBreak);
    if (byte != '`') return byte;
    meddle_();
  }
  throw Interrupted(Interrupted::Cause::kEndOfInput);
}

int PlayingHost::TakeCoordinate() {
  int value = 0;
  for (char byte = Take(); byte != ',' && byte != '}'; byte = Take()) value = (value * 10 + (byte & 15)) % 1000;
  return value;
}

Plotter& ThePlotter() {
  static Plotter plotter;
  return plotter;
}

}  // namespace punkta::fuzz

// The linker takes this in place of the platform's, and would refuse to link both.
std::unique_ptr<punkta::Port> punkta::OpenPort(std::string_view device_string, std::chrono::milliseconds /*time*/) {
  ParseDeviceString(device_string);
  return std::make_unique<fuzz::StandInPort>();
}
