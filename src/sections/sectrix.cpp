/*
 * Runs the program from title screen to menu. Symbols and plot are loaded once, in that order, and
 * the menu loop then works on the constant plot.
 */
#include "sections/sectrix.h"

#include "sections/main_menu.h"
#include "sections/plot.h"
#include "shell/title_screen.h"

namespace punkta::sections {

void SectrixMain(Shell& program_shell) {
  PlotShell shell(program_shell);
  shell.ShowTextScreen();
  ShowTitleScreen(shell.screen, {.name = "   S  E  C  T  R  I  X", .version = "    Version 8.00     "});
  shell.screen.WriteAt({25, 41}, "LOADING SYMBOL SET");
  shell.LoadSymbols();

  const Plot plot = StartNewPlot(shell);
  shell.console.GiveTimeToRead();
  MainMenuLoop(shell, plot);
}

}  // namespace punkta::sections
