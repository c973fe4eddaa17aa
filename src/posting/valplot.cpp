#include "posting/valplot.h"

#include <exception>
#include <string>
#include <utility>
#include <variant>

#include "platform/interrupt.h"
#include "platform/text_screen.h"
#include "posting/data_load.h"
#include "posting/save_changes.h"
#include "posting/status_screen.h"
#include "shell/title_screen.h"

namespace punkta::posting {
namespace {

/// How the work on a data file ended.
struct Ending {
  std::string fault;   ///< why it was given up, which the user has been told; empty when it was not
  bool retry = false;  ///< the user has asked for another plot control file already
};

void ShowTitleAndLoadSymbols(PlotShell& shell) {
  shell.ShowTextScreen();
  ShowTitleScreen(shell.screen, {"  V  A  L  P  L  O  T"});
  shell.screen.WriteAt({25, 40}, "LOADING SYMBOL SET");
  shell.LoadSymbols();
  shell.console.ClearPromptLine();
}

std::variant<ControlHead, AbandonedHead> ReadValplotControl(PlotShell& shell, ControlFile& control) {
  return ReadPlotControlFile(shell, control,
                             {.echo_data_header = false,
                              .beep_at_invalid_unit_type = false,
                              .size_template = "MAP SIZE(X,Y)= ###.## ###.##",
                              .excess_template = "MAP SIZE(X,Y)= ###.###### ###.######"});
}

Ending Abandon(Console& console, const AbandonedHead& head) {
  // Every other way of giving up has ended on a key already.
  if (head.reason == AbandonedHead::Reason::kUnprojectableCorner) WaitAnyKey(console);
  return {head.message, head.reason == AbandonedHead::Reason::kInvalidUnitTypeRetry};
}

/// One variable block after another, until the user leaves or the plot control file ends.
void PlotVariables(PostingShell& shell, DataFile& file) {
  while (const auto block = ReadClassTable(shell, file.control.items, file.column_count())) {
    if (ShowStatusScreen(shell, file, *block) == Departure::kQuit) return;
  }
}

/// The same, with unsaved edits offered for saving however that ends.
void PlotVariablesAndKeepEdits(PostingShell& shell, DataFile& file) {
  try {
    PlotVariables(shell, file);
    CheckUnsavedChanges(shell, file);
  } catch (const Interrupted& interrupt) {
    if (interrupt.user_is_present()) RescueChanges(shell, file, interrupt.what());
    throw;
  } catch (const std::exception& fault) {
    RescueChanges(shell, file, fault.what());
    throw;
  }
}

Ending ProcessDataFile(PostingShell& shell, ControlFile control) {
  std::variant<ControlHead, AbandonedHead> read = ReadValplotControl(shell, control);
  if (const auto* abandoned = std::get_if<AbandonedHead>(&read)) return Abandon(shell.console, *abandoned);
  auto& head = std::get<ControlHead>(read);

  std::variant<ExclusionFile, FaultyExclusionFile> exclusion = AskExclusionFile(shell, head.sheet.projection());
  if (const auto* faulty = std::get_if<FaultyExclusionFile>(&exclusion)) return {faulty->message};

  DataFile file =
      LoadPostingData(shell, std::move(control), std::move(head), std::get<ExclusionFile>(std::move(exclusion)));
  PlotVariablesAndKeepEdits(shell, file);
  return {};
}

/// Whether another data file is to follow.
bool EndDataFile(PlotShell& shell) {
  shell.ShowTextScreen();
  return shell.console.AskYes("DO YOU WANT TO PROCESS ANOTHER FILE(y/N): ");
}

}  // namespace

void ValplotMain(Shell& program_shell) {
  PostingShell shell(program_shell);
  ShowTitleAndLoadSymbols(shell);

  std::string pending_name = UpperCase(shell.invocation.command_line);
  if (pending_name == "QUIT") return;
  Ending ending;
  while (auto control = AskPlotControlFileOrQuit(shell, std::exchange(pending_name, {}))) {
    ending = ProcessDataFile(shell, *std::move(control));
    if (!ending.retry && !EndDataFile(shell)) break;
    shell.ShowTextScreen();
  }
  if (!ending.fault.empty()) throw Fatal(ending.fault, Fatal::Notice::kAlreadyShown);
}

}  // namespace punkta::posting
