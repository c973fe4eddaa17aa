/*
 * Puts questions and messages to the user through the host's screen and keyboard. Typed lines come
 * in through AskLine, on which Ask, AskChoice and AskYes are built. The flag unread_messages_
 * links the rest: Notify sets it on the text screen, AskLine and the waits for a key clear it, and
 * GiveTimeToRead pauses only while it is set.
 */
#include "platform/console.h"

#include "platform/interrupt.h"
#include "platform/line_editor.h"
#include "platform/text_screen.h"

namespace punkta {
namespace {

/// The last column that the prompt line uses.
constexpr int kLastPromptColumn = 79;

constexpr std::chrono::seconds kTimeToReadALine{3};
constexpr std::chrono::seconds kTimeToReadAScreen{5};

/// An answer gets at least this many columns; a prompt that leaves fewer is followed by a new line.
constexpr int kNarrowestAnswer = 4;

}  // namespace

void Console::ClearPromptLine() { ClearTextArea(screen(), {prompt_row(), 1}, {prompt_row(), kLastPromptColumn}); }

void Console::ShowStatus(std::string_view text) {
  ClearPromptLine();
  screen().Write(text.substr(0, kLastPromptColumn));
}

void Console::Notify(std::string_view message) {
  if (screen().mode().graphics) {
    ShowStatus(message);
    WaitOrKey(kTimeToReadALine);
  } else {
    WriteLine(message);
    unread_messages_ = true;
  }
}

void Console::GiveTimeToRead() {
  if (unread_messages_) WaitOrKey(kTimeToReadAScreen);
}

std::string Console::AskChoice(const Prompt& prompt, std::string_view default_choice) {
  const std::string answer = Ask<std::string>(prompt);
  return UpperCase(answer.empty() ? default_choice : answer);
}

bool Console::AskYes(const Prompt& prompt) {
  // The search heeds case, so a prompt with "(y/N)", or with neither form, defaults to "N". An
  // answer of "yes" becomes "YES" and counts as no.
  return AskChoice(prompt, prompt.text.find("(Y/n)") == std::string::npos ? "N" : "Y") == "Y";
}

std::string Console::AskLine(const Prompt& prompt) {
  if (prompt.on_prompt_line) ClearPromptLine();
  if (prompt.remark) {
    screen().WriteAt({prompt_row(), prompt.remark->column}, prompt.remark->text);
    screen().Locate({prompt_row(), 1});
  }
  screen().Write(prompt.text);
  if (screen().cursor().column > kTextColumns - kNarrowestAnswer) screen().StartLine();

  unread_messages_ = false;
  LineEditor editor(screen());
  // A line that the host already holds goes in whole, and no key is waited for. Otherwise keys go
  // to the editor up to Enter, which ends the loop without reaching it.
  if (const std::optional<std::string> line = host_.TakeLine()) {
    editor.Insert(*line);
  } else {
    for (Key key = host_.WaitKey(); key != kEnterKey; key = host_.WaitKey()) editor.Handle(key);
  }
  screen().RecordAnswer(editor.text());
  if (!prompt.on_prompt_line) screen().NewLine();
  return editor.text();
}

void Console::Refuse(const Prompt& prompt, std::string_view reason) {
  Beep();
  if (prompt.on_prompt_line) {
    ShowStatus(reason);
    // The wait is needed because asking again blanks this line at once.
    WaitOrKey(kTimeToReadALine);
  } else {
    WriteLine(reason);
  }
}

Key Console::WaitForKey() {
  unread_messages_ = false;
  return UpperCase(host_.WaitKey());
}

void Console::WaitOrKey(std::chrono::milliseconds duration) {
  unread_messages_ = false;
  host_.WaitOrKey(duration);
}

void Console::ThrowIfAbandoned() {
  ThrowIfInterrupted();
  host_.ThrowIfInputEnded();
}

bool Console::PauseKeyHandler() {
  ThrowIfInterrupted();
  // The key is waited for only after a pause was requested, so a loop that calls this is not held
  // up otherwise.
  return host_.TakePauseKey() && WaitForKey().Is('Q');
}

void Console::Beep(int times) {
  for (int i = 0; i < times; ++i) host_.Beep();
}

// Ask<int, std::string> passes 1 and 2, which gives "2 ITEMS ARE EXPECTED, SEPARATED BY COMMAS".
std::string Console::Expectation(int numbers, int items) {
  if (items == 1) {
    return numbers == 1 ? "ONE NUMBER IS EXPECTED" : "ONE ITEM IS EXPECTED - PUT TEXT WITH COMMAS IN QUOTES";
  }
  return std::to_string(items) + (numbers == items ? " NUMBERS" : " ITEMS") + " ARE EXPECTED, SEPARATED BY COMMAS";
}

}  // namespace punkta
