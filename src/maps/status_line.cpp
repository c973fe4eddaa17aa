/*
 * Helpers for the prompt row and coloured hot keys: they show text, wait for keys and ask for a
 * distance.
 */
#include "maps/status_line.h"

#include "formats/output_template.h"

namespace punkta {

void ShowPrompt(Console& console, std::string_view text) { console.screen().WriteAt({console.prompt_row(), 1}, text); }

void WriteHotKeys(Screen& screen, std::initializer_list<std::string_view> pieces) {
  // Colours alternate from piece to piece, so callers must keep hot and plain text in turn, with
  // an empty piece where one is lacking.
  bool hot = true;
  for (const std::string_view piece : pieces) {
    screen.SetForeground(hot ? kHotKeyColour : kMenuTextColour);
    screen.Write(piece);
    hot = !hot;
  }
  screen.SetForeground(kMenuTextColour);
}

void ShowPauseHint(Console& console) {
  console.ClearPromptLine();
  console.screen().WriteAt({console.prompt_row(), 41}, "F9 TO PAUSE THEN Q TO EXIT,RET TO CONT");
}

void Complain(Console& console, std::string_view message, std::chrono::seconds duration) {
  console.Beep(2);
  console.ShowStatus(message);
  console.WaitOrKey(duration);
}

Key FlushAndWaitKey(Console& console, Sound sound) {
  // Dropping earlier keys first makes the next key an answer to what is now on the screen.
  console.DiscardKeys();
  if (sound == Sound::kBeep) console.Beep();
  return console.WaitForKey();
}

float AskDistance(Console& console, std::string_view prompt_template, float current) {
  const auto answer = console.Ask<float>(OnPromptLine(Marked(OutputTemplate(prompt_template).Format({current}))));
  // Zero means "keep the current value", so it cannot be entered as a distance: with 2.5 current,
  // 0 returns 2.5 and 3 returns 3.
  return answer == 0 ? current : answer;
}

}  // namespace punkta
