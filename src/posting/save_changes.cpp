#include "posting/save_changes.h"

#include "platform/interrupt.h"
#include "posting/site_edits.h"
#include "shell/guards.h"

namespace punkta::posting {
namespace {

bool TryToSave(Shell& shell, const DataFile& file) {
  try {
    TextOutput output = AskNewOutputFile(shell);
    WriteEditedData(file, output);
    output.Close();
    shell.files.Protect(output.path());  // from a plot file of the same name
    return true;
  } catch (const Fatal& fault) {
    shell.console.Beep(2);
    shell.console.WriteLine(fault.what());
    shell.console.WriteLine("THE CHANGES HAVE NOT BEEN SAVED YET.");
    return false;
  }
}

void OfferSaving(PlotShell& shell, DataFile& file) {
  shell.console.WriteLine("YOU HAVE MADE MODIFICATIONS WHICH HAVE NOT BEEN SAVED!");
  if (shell.console.AskYes("DO YOU WANT TO SAVE THE CHANGES?(y/N): ")) SaveChangedData(shell, file);
}

}  // namespace

void SaveChangedData(PlotShell& shell, DataFile& file) {
  shell.ShowTextScreen();
  while (!TryToSave(shell, file)) {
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
