#pragma once

#include <chrono>
#include <initializer_list>
#include <string_view>

#include "platform/console.h"

namespace punkta {

inline constexpr Colour kHotKeyColour = Colour::kWhite;
inline constexpr Colour kMenuTextColour = Colour::kBrightBlue;

/// Writes from the start of the status line, without blanking it first.
void ShowPrompt(Console& console, std::string_view text);

/// Writes the first, third, fifth ... piece in the hot-key colour and the others in the text colour, which stays set.
void WriteHotKeys(Screen& screen, std::initializer_list<std::string_view> pieces);

/// Blanks the status line and says there how a long drawing is paused.
void ShowPauseHint(Console& console);

/// Two beeps, and `message` on the status line for some time or until a key.
void Complain(Console& console, std::string_view message, std::chrono::seconds duration);

enum class Sound { kQuiet, kBeep };

/// Discards the keys that are waiting, and returns the next one upper-cased.
Key FlushAndWaitKey(Console& console, Sound sound);

/// Asks on the status line, by a template that shows the current distance. An answer of 0 keeps that.
float AskDistance(Console& console, std::string_view prompt_template, float current);

}  // namespace punkta
