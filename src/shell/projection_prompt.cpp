/*
 * Gets a projection from a parameter file that the user names. Both prompts share `AskUntilValid`,
 * which prepares the screen and repeats until a file both opens and yields a projection. They
 * differ in the function they hand it, which puts the question and reports a file that will not
 * open.
 */
#include "shell/projection_prompt.h"

#include <functional>
#include <optional>
#include <string>

#include "platform/file_names.h"
#include "projection/projection_file.h"
#include "shell/guards.h"

namespace punkta {
namespace {

constexpr std::size_t kListColumnWidth = 18;

void ListProjectionFiles(Screen& screen) {
  const std::vector<std::string> names = ListFiles("*.PRJ");
  if (names.empty()) return;
  for (const std::string& name : names) {
    // Rounds up to whole list columns with at least one blank to spare: a name of 12 characters
    // takes 18, and one of 18 takes 36, so neighbours never touch.
    const std::size_t width = (name.size() / kListColumnWidth + 1) * kListColumnWidth;
    if (screen.cursor().column + width > kTextColumns) screen.StartLine();
    screen.Write(Fitted(name, width));
  }
  screen.StartLine();
  screen.WriteLine(' ' + std::to_string(FreeBytes()) + " BYTES FREE");
}

/// `ask_file` gives nothing when the file named could not be opened.
Projection AskUntilValid(Shell& shell, ProjectionOptions options,
                         const std::function<std::optional<ItemReader>()>& ask_file) {
  shell.screen.Clear();
  ListProjectionFiles(shell.screen);
  shell.screen.Locate({25, 1});
  std::optional<Projection> projection;
  // A file that opens but gives no projection leads to a new question too. The screen is not
  // cleared between attempts.
  while (!projection) {
    if (std::optional<ItemReader> file = ask_file()) {
      projection = ReadProjectionParameters(*file, options, shell.angles, shell.console);
    }
  }
  // Must come before the clearing, which would otherwise wipe out the last messages at once.
  shell.console.GiveTimeToRead();
  shell.screen.Clear();
  return *projection;
}

/// The name up to the first "." of its last component.
std::string WithoutExtension(std::string_view name) {
  // Searching behind the last separator keeps a "." in a folder name: `MAPS.OLD\PLOT.CTL` gives
  // `MAPS.OLD\PLOT`. With no separator, `npos + 1` is 0 and the search covers the whole name; with
  // no ".", the whole name is returned.
  return std::string(name.substr(0, name.find('.', name.find_last_of("/\\") + 1)));
}

}  // namespace

Projection PromptProjectionFile(Shell& shell, ProjectionOptions options) {
  return AskUntilValid(shell, options, [&shell] {
    auto file = TryOpenInput(shell.files, shell.console.AskChoice("ENTER FILENAME OF PROJECTION PARAMETERS: "));
    if (!file) {
      shell.console.WriteLine("AN ERROR HAS OCCURRED OPENING PROJECTION PARAMETERS FILE");
      shell.console.WriteLine("RETURNING TO ALLOW RE-ENTRY.");
    }
    return file;
  });
}

Projection AskProjectionFile(Shell& shell, ProjectionOptions options, std::string_view control_file_name) {
  const std::string proposal = WithoutExtension(control_file_name) + ".PRJ";
  return AskUntilValid(shell, options, [&] {
    // Repeated for each attempt, so that a new question appears in the same row as the first.
    shell.screen.Locate({25, 1});
    const std::string name =
        shell.console.AskChoice(Marked("ENTER FILENAME OF PROJECTION PARAMETERS(" + proposal + "): "), proposal);
    auto file = TryOpenInput(shell.files, name);
    if (!file) OfferRetry(shell.console, "AN ERROR HAS OCCURRED IN OPEN OF PROJECTION PARAMETERS FILE " + name);
    return file;
  });
}

}  // namespace punkta
