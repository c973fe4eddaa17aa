/*
 * Queues keys, clicks and callbacks, and hands them out when the program under test waits for
 * input. The methods that add a step return the host, so that calls can be chained. `Next` takes
 * steps from the front and runs the callbacks it meets until it comes to a key or a click. An
 * interruption is a callback that throws, so it arises inside the program's own wait.
 */
#include "support/scripted_host.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace punkta {

ScriptedHost& ScriptedHost::Type(std::string_view keys) {
  for (const char key : keys) Press(key == '\n' ? kEnterKey : Key{key});
  return *this;
}

ScriptedHost& ScriptedHost::Press(Key key, int times) {
  script_.insert(script_.end(), times, key);
  return *this;
}

ScriptedHost& ScriptedHost::Click(Pixel at, MouseButton button) {
  script_.emplace_back(MouseClick{at, button});
  return *this;
}

ScriptedHost& ScriptedHost::Then(std::function<void()> look) {
  script_.emplace_back(std::move(look));
  return *this;
}

ScriptedHost& ScriptedHost::Interrupt(Interrupted::Cause cause) {
  return Then([cause] { throw Interrupted(cause); });
}

std::string ScriptedHost::Row(int row) {
  const Picture shown = picture();
  std::string text;
  for (int column = 1; column <= kTextColumns; ++column) text += shown.CellAt({row, column}).character;
  // In a blank row nothing is found, and adding 1 to `npos` wraps round to 0, which erases the
  // whole text.
  return text.erase(text.find_last_not_of(' ') + 1);
}

int ScriptedHost::CountPixels(Colour colour) { return static_cast<int>(std::ranges::count(picture().pixels, colour)); }

int ScriptedHost::TimesShown(std::string_view text) const {
  int count = 0;
  for (auto at = transcript_.find(text); at != std::string::npos; at = transcript_.find(text, at + 1)) ++count;
  return count;
}

template <class Step>
Step ScriptedHost::Next() {
  while (true) {
    ThrowIfInputEnded();
    // The step leaves the queue before it is used, so a callback that throws is not played again
    // by the next wait.
    const auto step = std::move(script_.front());
    script_.pop_front();
    if (const Step* wanted = std::get_if<Step>(&step)) return *wanted;
    if (!std::holds_alternative<Look>(step)) throw std::logic_error("the script has a key for a click, or the reverse");
    std::get<Look>(step)();
  }
}

Key ScriptedHost::WaitKey() { return Next<Key>(); }

bool ScriptedHost::TakePauseKey() {
  // Looks only at the front step and runs no callback. Any other key stays for `WaitKey`.
  const Key* key = script_.empty() ? nullptr : std::get_if<Key>(&script_.front());
  if (key == nullptr || *key != kPauseKey) return false;
  script_.pop_front();
  return true;
}

void ScriptedHost::ThrowIfInputEnded() {
  if (script_.empty()) throw Interrupted(Interrupted::Cause::kEndOfInput);
}

void ScriptedHost::WaitForMousePress() {
  const auto click = Next<MouseClick>();
  mouse_.Move(click.at);
  mouse_.Press(click.button);
  mouse_.Release(click.button);
}

}  // namespace punkta
