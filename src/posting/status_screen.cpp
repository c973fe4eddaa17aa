/*
 * Shows what is loaded and asks what to do next, in a loop that only "Q" and "N" leave. The four
 * device options each run their plot with the same file and block and then fall through to the
 * loop's next turn, which draws the whole screen again.
 */
#include "posting/status_screen.h"

#include <initializer_list>
#include <string>

#include "formats/number_form.h"
#include "platform/text_screen.h"
#include "posting/hard_copies.h"
#include "posting/map_functions.h"

namespace punkta::posting {
namespace {

constexpr int kTextColumn = 3;

// The row moves on by one for each text, so the callers' lists must fit the space around them.
void WriteRows(Screen& screen, int row, std::initializer_list<std::string> texts) {
  for (const std::string& text : texts) screen.WriteAt({row++, kTextColumn}, text);
}

std::string AskPlotOption(PlotShell& shell, const DataFile& file, const VariableBlock& block) {
  shell.ShowTextScreen();
  // The frame spans rows 1 to 10, and the eight texts that follow fill rows 2 to 9 inside it.
  // Another text would overwrite the lower edge.
  DrawFrame(shell.screen, {1, 1}, {10, 35});
  WriteRows(shell.screen, 2,
            {
                "CURRENT CONTROL FILE= " + file.control.name,
                "AREA EXCLUSION FILE = " + file.exclusion.name,
                "CURRENT DATA FILE   = " + file.head.data.name,
                "NUMBER OF ROWS      = " + PrintedForm(file.sites.record_count()),
                "NUMBER OF COLUMNS   = " + PrintedForm(file.column_count()),
                "CURRENT VARIABLE    = " + PrintedForm(block.column),
                "NUMBER OF CLASSES   = " + PrintedForm(static_cast<int>(block.classes.size())),
                "COMMENT= " + block.comment,
            });
  // Nine texts from row 12 end on row 20, which leaves row 21 for the question.
  WriteRows(shell.screen, 12,
            {
                "ENTER PLOT OPTION",
                "DEVICE-",
                "       S=SCREEN",
                "       P=PLOTTER",
                "       D=DISK",
                "       PR=PLOT REGISTERED",
                "OTHER-",
                "       N=NEXT VARIABLE FROM PLOTFILE",
                "       Q=RETURN TO DOS",
            });
  shell.screen.Locate({21, kTextColumn});
  return shell.console.AskChoice("ENTER CHOICE(S,p,d,pr,n,q): ", "S");
}

}  // namespace

Departure ShowStatusScreen(PostingShell& shell, DataFile& file, const VariableBlock& block) {
  // An answer that matches none of the options would plot nothing and simply bring the screen up
  // again.
  while (true) {
    const std::string option = AskPlotOption(shell, file, block);
    if (option == "Q") return Departure::kQuit;
    if (option == "N") return Departure::kNextVariable;
    if (option == "S") PlotOnScreen(shell, file, block);
    if (option == "P") PlotOnPlotter(shell, file, block);
    if (option == "D") PlotToDisk(shell, file, block);
    if (option == "PR") PlotRegistered(shell, file, block);
  }
}

}  // namespace punkta::posting
