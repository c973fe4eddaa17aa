/*
 * Opens a utility: shows its title, waits briefly, then prompts for the point-data file and
 * returns its reader.
 */
#include "utilities/start_up.h"

#include <chrono>

#include "shell/guards.h"

namespace punkta::utilities {

ItemReader StartUtility(Shell& shell, const Title& title, const Prompt& file_prompt) {
  ShowTitleScreen(shell.screen, title);
  shell.console.WaitOrKey(std::chrono::seconds(2));
  return PromptPointDataFile(shell, file_prompt);
}

}  // namespace punkta::utilities
