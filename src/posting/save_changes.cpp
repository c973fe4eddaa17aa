#include "posting/save_changes.h"

#include <optional>
#include <utility>

#include "platform/interrupt.h"
#include "posting/site_edits.h"
#include "shell/guards.h"

namespace punkta::posting {
namespace {

bool TryToSave(Shell& shell, const DataFile& file, TextOutput output) {
  try {
    WriteEditedData(file, output);
    output.Close();
    shell.files.Protect(output.path());  // from a plot file of the same name
    return true;
  } catch (const Fatal& fault) {
    shell.console.Beep(2);
    shell.console.WriteLine(fault.what());
    shell.console.WriteLine("THE CHANGES HAVE NOT BEEN SAVED YET.");
    shell.console.WriteLine("CORRECT THIS AND ENTER A NAME AGAIN, OR NO NAME TO GO BACK.");
    return false;
  }
}

void OfferSaving(PlotShell& shell, DataFile& file) {
  while (file.changes_made) {
    shell.console.WriteLine("YOU HAVE MADE MODIFICATIONS WHICH HAVE NOT BEEN SAVED!");
    if (!shell.console.AskYes("DO YOU WANT TO SAVE THE CHANGES?(y/N): ")) return;
    SaveChangedData(shell, file);
  }
}

}  // namespace

void SaveChangedData(PlotShell& shell, DataFile& file) {
  shell.ShowTextScreen();
  bool saved = TryToSave(shell, file, AskNewOutputFile(shell));
  while (!saved) {
    // No name at all may help, as when the point-data file has gone.
    std::optional<TextOutput> output = AskNewOutputFileOrNone(shell);
    if (!output) return;
    saved = TryToSave(shell, file, *std::move(output));
  }
  file.changes_made = false;
}

void CheckUnsavedChanges(PlotShell& shell, DataFile& file) {
  if (!file.changes_made) return;
  shell.ShowTextScreen();
  OfferSaving(shell, file);
}

void RescueChanges(PlotShell& shell, DataFile& file, std::string_view reason) {
  if (!file.changes_made) return;
  try {
    shell.ShowTextScreen();
    shell.console.WriteLine(reason);
    shell.console.WriteLine();
    shell.console.Beep();
    shell.console.DiscardKeys();  // what was typed ahead was meant for another question
    OfferSaving(shell, file);
  } catch (const Interrupted&) {
    // The run stops for its first reason.
  }
}

}  // namespace punkta::posting
