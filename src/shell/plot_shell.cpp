/*
 * Finds the support folder and loads the screen kind, symbols and fonts from it. The constructor
 * settles the folder and the screen kind; symbols and fonts wait for `LoadSymbols` and `LoadFont`.
 * File names are appended directly to the folder, which is therefore empty or ends in a backslash.
 */
#include "shell/plot_shell.h"

#include <algorithm>
#include <utility>

#include "formats/number_form.h"
#include "shell/guards.h"

namespace punkta {
namespace {

using namespace std::chrono_literals;

std::string SymbolNotFound(int number) {
  return "SYMBOL " + PrintedForm(number) + " NOT FOUND IN SYMBOL FILE(CONFIG8.SYM)";
}

}  // namespace

std::string FindSupportFolder(std::span<const std::string> environment, std::string_view loose_marker) {
  auto entry = std::ranges::find_if(environment, [](const std::string& text) { return text.starts_with("KXFILES="); });
  if (entry == environment.end()) {
    // The loose search runs only when no entry starts with `KXFILES=`, so an exact entry wins even
    // if it stands later.
    entry = std::ranges::find_if(environment,
                                 [&](const std::string& text) { return text.find(loose_marker) != std::string::npos; });
  }
  // `KXFILES=C:\KX` gives `C:\KX\`. In an entry without `=`, `npos + 1` wraps to 0 and the whole
  // entry is taken.
  return entry == environment.end() ? "" : entry->substr(entry->find('=') + 1) + '\\';
}

void ShowTextScreen(Screen& screen, Monitor monitor) {
  const bool colour = monitor == Monitor::kColour;
  screen.SetMode(kTextMode);
  screen.SetColours(colour ? Colour::kWhite : Colour::kGrey, colour ? Colour::kBlue : Colour::kBlack);
  screen.Clear();
}

// `support_folder_` is declared before `screen_kind_` and must stay so, because `OpenScreenConfig`
// reads it during initialisation.
PlotShell::PlotShell(const Shell& shell, const SupportOptions& options)
    : Shell(shell),
      support_folder_(FindSupportFolder(invocation.environment, options.loose_marker)),
      screen_kind_(OpenScreenConfig(options)) {
  files.Protect(support_folder_ + "CONFIG8.PLT");  // it is read only when a hard copy needs it
}

ScreenKind PlotShell::OpenScreenConfig(const SupportOptions& options) {
  std::optional<ItemReader> file = TryOpenInput(files, support_folder_ + "CONFIG8.SCR");
  if (!file) {
    throw Fatal("AN ERROR HAS OCCURRED OPENING SCREEN CONFIGURATION FILE\n" +
                (options.name_folder_in_failure ? support_folder_ : "") + "(CONFIG8.SCR)");
  }
  return SelectScreen(file->Text("THE SCREEN KIND"));
}

void PlotShell::LoadSymbols() {
  ItemReader file = files.OpenInput(support_folder_ + "CONFIG8.SYM");
  symbols_ = ReadSymbolSet(file);
  if (symbols_.fault.empty()) return;
  screen.StartLine();
  screen.WriteLine(symbols_.fault);
  console.WaitOrKey(5s);
}

const Symbol* PlotShell::FindSymbol(int number) {
  const Symbol* symbol = symbols_.FindSymbol(number);
  if (symbol == nullptr) {
    if (screen.mode().graphics) console.ClearPromptLine();
    screen.StartLine();
    screen.WriteLine(SymbolNotFound(number));
    console.WaitOrKey(1s);
  }
  return symbol;
}

const Symbol& PlotShell::RequireSymbol(int number) {
  if (const Symbol* symbol = FindSymbol(number)) return *symbol;
  console.Beep();
  // `FindSymbol` has already shown this text, hence the notice that keeps it from appearing twice.
  throw Fatal(SymbolNotFound(number), Fatal::Notice::kAlreadyShown);
}

void PlotShell::LoadFont(int number) {
  // `font_number_` is empty until a font has loaded, so the first call reads a file. If font 0
  // stands in for font 7, the number kept is 0, and a later request for 7 tries its file again.
  if (font_number_ == number) return;
  const std::string name = support_folder_ + std::to_string(number) + ".FNT";
  std::optional<ItemReader> file = TryOpenInput(files, name);
  if (!file) {
    screen.StartLine();
    screen.WriteLine("AN ERROR HAS OCCURRED IN OPEN OF FONT FILE " + name);
    console.Notify("SETTING STANDARD AS REPLACEMENT");
    // The recursion goes one level deep at most, and returns at once when font 0 is already
    // loaded.
    if (number != 0) return LoadFont(0);
    screen.Locate({25, 1});
    throw Fatal("STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING");
  }
  std::optional<StrokeFont> font = ReadFontTable(*file);
  if (!font) {
    screen.Clear();
    throw Fatal("FONT TABLE EXCEEDED - PROGRAM IS STOPPING");
  }
  // Font and number change together, and only after the table has been read whole.
  font_ = *std::move(font);
  font_number_ = number;
}

}  // namespace punkta
