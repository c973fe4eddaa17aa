#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "formats/item_reader.h"
#include "platform/host.h"

namespace punkta {

/// A question, and the way it is put.
struct Prompt {
  /// Asked at the cursor. After the answer the cursor goes to the next line.
  Prompt(std::string words) : text(std::move(words)) {}
  Prompt(const char* words) : text(words) {}

  /// Text that stands further right on the prompt line while the question is asked there.
  struct Remark {
    int column;
    std::string text;
  };

  std::string text;
  bool on_prompt_line = false;
  std::optional<Remark> remark;
};

/// `prompt` followed by the input mark "? ".
inline Prompt Marked(Prompt prompt) {
  prompt.text += "? ";
  return prompt;
}

/// `prompt` asked on the last text row, which is blanked first. The cursor stays there, so nothing scrolls.
inline Prompt OnPromptLine(Prompt prompt) {
  prompt.on_prompt_line = true;
  return prompt;
}

/// The user as a program meets them: screen, keyboard, mouse and beep. Every wait may throw `Interrupted`.
class Console {
 public:
  explicit Console(Host& host) : host_(host) {}

  Screen& screen() { return host_.screen(); }

  void WriteLine(std::string_view text = {}) { screen().WriteLine(text); }

  /// The row of the prompt line: the last of the current screen mode.
  int prompt_row() { return screen().mode().text_rows; }

  /// Blanks the prompt line and leaves the cursor at its start.
  void ClearPromptLine();

  /// Blanks the prompt line and writes `text` on it.
  void ShowStatus(std::string_view text);

  /// A message after which the program goes on without a key. A graphics screen shows it on the prompt line for a few
  /// seconds. The text screen gets it as a line, which counts as unread until the user is next waited for.
  void Notify(std::string_view message);

  /// For when the text screen is about to be cleared: waits a few seconds, or for a key, if it holds unread messages.
  void GiveTimeToRead();

  /// Asks until the answer gives exactly these items (int, float, double or std::string). One item comes back as it
  /// is, several as a tuple: `const auto [pen, symbol, size] = console.Ask<int, int, float>("ENTER ...: ");`
  template <class... Items>
  auto Ask(const Prompt& prompt) {
    std::optional<std::tuple<Items...>> items;
    while (!(items = ParseAnswer<Items...>(AskLine(prompt)))) {
      Refuse(prompt, Expectation((std::is_arithmetic_v<Items> + ...), sizeof...(Items)));
    }
    if constexpr (sizeof...(Items) == 1) {
      return std::get<0>(*std::move(items));
    } else {
      return *std::move(items);
    }
  }

  /// One text item, upper-cased. An empty answer gives `default_choice`.
  std::string AskChoice(const Prompt& prompt, std::string_view default_choice = {});

  /// Whether the answer is "Y". An empty answer takes the capital letter of the prompt's "(Y/n)" or "(y/N)".
  bool AskYes(const Prompt& prompt);

  /// The line as it was typed.
  std::string AskLine(const Prompt& prompt);

  /// Says why an answer to `prompt` will not do, before it is asked again: with a beep, on a line of its own, or for a
  /// few seconds on the prompt line.
  void Refuse(const Prompt& prompt, std::string_view reason);

  /// The next key, upper-cased and without echo. Keys that are already waiting count.
  Key WaitForKey();

  void DiscardKeys() { host_.DiscardKeys(); }

  /// Waits for the time to pass or for a key.
  void WaitOrKey(std::chrono::milliseconds duration);
  void WaitForPlotter(std::chrono::milliseconds duration) { host_.WaitForPlotter(duration); }

  /// For a retry that waits for no key: ends it when the user has left or the input has ended.
  void ThrowIfAbandoned();

  /// Serves a held F9, between the records of a long loop: waits for a key and returns true when it is "Q".
  bool PauseKeyHandler();

  void Beep(int times = 1);

  /// Null when there is no mouse, and points are picked with the cursor keys.
  Mouse* MouseDetect() { return host_.mouse(); }

  /// Idles between two polls of the mouse buttons.
  void WaitForMousePress() { host_.WaitForMousePress(); }

 private:
  static std::string Expectation(int numbers, int items);

  Host& host_;
  bool unread_messages_ = false;
};

}  // namespace punkta
