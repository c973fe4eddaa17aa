#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "graphics/screen_kind.h"
#include "graphics/stroke_font.h"
#include "graphics/symbol_set.h"
#include "shell/shell.h"

namespace punkta {

/// Where the programs differ in finding their support files.
struct SupportOptions {
  std::string_view loose_marker = "KXFILES=";  ///< see `FindSupportFolder`
  bool name_folder_in_failure = false;         ///< when CONFIG8.SCR cannot be opened
};

/// The value of KXFILES, or else of the first entry that holds `loose_marker` anywhere, and a backslash. Without either
/// it is empty, for the current folder.
std::string FindSupportFolder(std::span<const std::string> environment, std::string_view loose_marker);

/// Which colours the text screen takes: white on blue, or grey on black.
enum class Monitor { kColour, kMonochrome };

/// Clears the screen and makes it the text screen in the colours of `monitor`.
void ShowTextScreen(Screen& screen, Monitor monitor);

/// The shell of a program that draws: it adds the support folder and what is loaded from there.
class PlotShell : public Shell {
 public:
  /// Finds the support folder and reads the screen kind. It is fatal when CONFIG8.SCR cannot be opened.
  explicit PlotShell(const Shell& shell, const SupportOptions& options = {});

  const std::string& support_folder() const { return support_folder_; }
  const ScreenKind& screen_kind() const { return screen_kind_; }
  const StrokeFont& font() const { return font_; }

  /// The text screen for the monitor that CONFIG8.SCR names.
  void ShowTextScreen() {
    punkta::ShowTextScreen(screen, screen_kind_.colour_monitor() ? Monitor::kColour : Monitor::kMonochrome);
  }

  /// Clears the screen and makes it the graphics screen.
  void ShowGraphicsScreen() { screen.SetMode(screen_kind_.mode); }

  /// Reads CONFIG8.SYM. An unknown instruction or a full table is shown for five seconds, and the symbols before it
  /// stay usable; any other fault in the file stops the run.
  void LoadSymbols();

  /// Null when the symbol set lacks it, after a message that is shown for a second.
  const Symbol* FindSymbol(int number);

  /// The same for a symbol that the run cannot do without: after the message, a beep and a fatal stop.
  const Symbol& RequireSymbol(int number);

  /// Makes the font of this number the loaded one. Font 0 stands in, with a message, for one that cannot be opened;
  /// without font 0 the run ends.
  void LoadFont(int number);

 private:
  ScreenKind OpenScreenConfig(const SupportOptions& options);

  std::string support_folder_;
  ScreenKind screen_kind_;
  SymbolSet symbols_;
  StrokeFont font_;
  std::optional<int> font_number_;
};

}  // namespace punkta
