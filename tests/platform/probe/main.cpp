// A small program on the real hosts, for their tests and for looking at them. It takes commands on the prompt line,
// and notes what it received in the file LOG.

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/console.h"
#include "platform/interrupt.h"
#include "platform/text_screen.h"

namespace punkta {
namespace {

// The last digit of a PLOT command is an index into this list, so its order is part of the
// commands.
constexpr std::array kGraphicsModes{kColour640x480, kColour640x350, kMonochrome640x350, kTwoColour640x200,
                                    kMonochrome720x348};
constexpr Colour kRed = ColourNumber(12), kGreen = ColourNumber(10), kYellow = ColourNumber(14);

// The stream closes at the end of the statement, so a test can read the line immediately and a
// later CRASH can't lose it.
void Log(const std::string& line) { std::ofstream("LOG", std::ios::app) << line << '\n'; }

void ShowCharacters(Screen& screen) {
  screen.SetMode(kTextMode);
  screen.SetColours(kYellow, Colour::kBlue);
  screen.Clear();
  DrawFrame(screen, {1, 1}, {24, 80});
  // Four rows of 64 characters: code 200 goes to row 3 + 3 = 6 and column 9 + 8 = 17.
  for (int code = 0; code < 256; ++code) {
    screen.Overwrite({3 + code / 64, 9 + code % 64}, std::string(1, static_cast<char>(code)));
  }
  screen.WriteAt({9, 9}, "The quick brown fox jumps over the lazy dog (1,234.56 km).");
  screen.WriteAt({10, 9}, "PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS?(y/N): 78% & $90");
}

void ShowPlot(Screen& screen, const ScreenMode& mode) {
  screen.SetMode(mode);
  screen.WriteAt({1, 69}, "FUNCTIONS");
  screen.WriteAt({2, 69}, "X=EXIT \x18\x19\x1A\x1B");
  DrawFrame(screen, {4, 67}, {14, 80});
  // The 95 printable characters fill rows 5 to 12 of the frame, twelve to a row. A is number 33
  // from the space, so it stands in row 7, column 77.
  for (int code = ' '; code <= '~'; ++code) {
    screen.Overwrite({5 + (code - ' ') / 12, 68 + (code - ' ') % 12}, std::string(1, static_cast<char>(code)));
  }
  Canvas& canvas = screen.canvas();
  // The view leaves the right quarter to the text panel. At 640 by 480 it measures 480 by 420, so
  // one world unit is one pixel; other modes scale the same drawing.
  canvas.SetView({0, 0, mode.width * 3 / 4, mode.height * 7 / 8}, {0, 0}, {480, 420});
  canvas.DrawBox({0, 0}, {480, 420}, kGreen);
  canvas.DrawCircle({240, 210}, 150, kRed);
  canvas.DrawLine({0, 0}, {480, 420}, kYellow);
}

void LogKeys(Console& console) {
  std::string codes = "KEYS";
  // The full stop ends the list and is not logged itself. Extended keys get the prefix 0: because
  // their codes overlap those of characters.
  for (Key key = console.WaitForKey(); !key.Is('.'); key = console.WaitForKey()) {
    codes += (key.extended ? " 0:" : " ") + std::to_string(key.code);
  }
  Log(codes);
}

/// The cursor is a white square of 16 by 16.
void LogClick(Console& console, Mouse& mouse) {
  CursorShape square{.hot_spot = {8, 8}};
  square.cursor_mask.fill(0xFFFF);
  mouse.MouseSetCursor(square);
  mouse.MouseSetLimits(console.screen().canvas().viewport());
  mouse.MouseShowHide(true);
  int right_presses = 0;
  // Asking for a button's presses sets its count back to zero, so the right count is kept for the
  // log line below. The right button is asked first and wins if both were pressed.
  while ((right_presses = mouse.MouseRightButton().presses) == 0 && mouse.MouseLeftButton().presses == 0) {
    console.WaitForMousePress();
  }
  // The first reading after a click gives the place of the click and the next one the current
  // place, so it is read once.
  const Pixel at = mouse.MouseGetPosition();
  mouse.MouseShowHide(false);
  Log((right_presses > 0 ? "RIGHT " : "LEFT ") + std::to_string(at.x) + ' ' + std::to_string(at.y));
}

/// Computes without ever waiting, until F9 and Q.
void Loop(Console& console) {
  console.screen().WriteAt({20, 69}, "BUSY");
  console.screen().canvas().DrawPoint({100, 320}, Colour::kBrightBlue);
  while (!console.PauseKeyHandler()) {
  }
  Log("LOOP LEFT");
}

// Carries out one command. PICK without a mouse falls through to the last branch and is logged as
// UNKNOWN PICK.
void Obey(Console& console, const std::string& command) {
  if (command == "TEXT") {
    ShowCharacters(console.screen());
  } else if (command.starts_with("PLOT")) {
    // A last character outside 0 to 4 makes at() throw. Plain PLOT gives 'T' - '0' = 36, and the
    // exception ends the program with status 1.
    ShowPlot(console.screen(), kGraphicsModes.at(command.back() - '0'));
  } else if (command == "KEYS") {
    LogKeys(console);
  } else if (command == "PICK" && console.MouseDetect() != nullptr) {
    LogClick(console, *console.MouseDetect());
  } else if (command == "LOOP") {
    Loop(console);
  } else if (command == "BEEP") {
    console.Beep();
  } else if (command == "CRASH") {
    // Ends the process without running destructors, so the host gets no chance to tidy up.
    std::abort();
  } else {
    Log("UNKNOWN " + command);
  }
}

void Converse(Console& console) {
  try {
    // Answers arrive in capitals, so loop typed in small letters matches LOOP.
    for (std::string command; (command = console.AskChoice(OnPromptLine("COMMAND: "))) != "END";) {
      Obey(console, command);
    }
  } catch (const Interrupted& interrupt) {
    // The console still has to work after an interrupt, as the question below is asked on it.
    // Throwing again then takes the program to status 1, whatever the answer.
    Log(interrupt.what());
    if (console.AskYes(OnPromptLine("SAVE(y/N): "))) Log("SAVED");
    throw;
  }
}

}  // namespace
}  // namespace punkta

int main() {
  using namespace punkta;
  CatchSignals();
  try {
    const std::unique_ptr<Host> host = FindHost("HOST PROBE");
    Console console(*host);
    Converse(console);
    // Finish can throw when output was lost, so it stands inside the try and before the return of
    // 0.
    host->Finish();
    return 0;
  } catch (const std::exception& fault) {
    WriteToStandardError(fault.what());
    return 1;
  }
}
