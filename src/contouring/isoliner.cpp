/*
 * Starts the program and leads it from the title to the contouring. `IsolinerMain` checks the
 * screen kind before it shows anything, then opens the point file, loads it, checks it for
 * duplicates and hands the resulting survey to `RunContouring`.
 */
#include "contouring/isoliner.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "contouring/driver.h"
#include "contouring/point_input.h"
#include "shell/guards.h"
#include "shell/plot_shell.h"
#include "shell/title_screen.h"

namespace punkta::contouring {
namespace {

/// ISOLINER knows fewer screens than the other programs, and has no default for the rest.
void ReadScreenConfig(const PlotShell& shell) {
  constexpr std::array<std::string_view, 4> kKinds{"CGAC", "CGAM", "EGAC", "VGAC"};
  if (std::ranges::find(kKinds, shell.screen_kind().name) != kKinds.end()) return;
  throw Fatal("INVALID SCREEN SPECIFICATIONS IN " + shell.support_folder() + "CONFIG8.SCR" +
              " - USE CGAC, EGAC, OR VGAC");
}

std::string AskInputName(Console& console) {
  auto name = console.Ask<std::string>("ENTER INPUT FILENAME(QUIT TO EXIT): ");
  // QUIT is recognised in upper or lower case, and therefore cannot name an input file.
  if (UpperCase(name) == "QUIT") ExitProgram();
  return name;
}

ItemReader OpenRandomPoints(Shell& shell) {
  shell.screen.Clear();
  const std::string& given = shell.invocation.command_line;
  // A name from the command line is tried once. When it fails to open, the loop's last clause asks
  // for another, and goes on asking until a file opens or the user quits.
  for (std::string name = given.empty() ? AskInputName(shell.console) : given;; name = AskInputName(shell.console)) {
    if (std::optional<ItemReader> file = TryOpenInput(shell.files, name)) return *std::move(file);
    shell.console.WriteLine("AN ERROR HAS OCCURRED OPENING RANDOM POINTS FILE");
    shell.console.WriteLine("RETURNING TO ALLOW RE-ENTRY.");
  }
}

}  // namespace

void IsolinerMain(Shell& program_shell) {
  PlotShell shell(program_shell, {.loose_marker = "KXFILES", .name_folder_in_failure = true});
  ReadScreenConfig(shell);
  shell.ShowTextScreen();
  ShowTitleScreen(shell.screen, {"      I S O L I N E R", "     Version 8.00"});
  shell.console.WaitOrKey(std::chrono::seconds(2));

  // The calls run from the inside out: open, load, then check for duplicates. `survey` stays alive
  // here for as long as the contouring runs.
  const Survey survey = CheckDuplicatePoints(shell.console, LoadContourPoints(shell, OpenRandomPoints(shell)));
  RunContouring(shell, survey);
}

}  // namespace punkta::contouring
