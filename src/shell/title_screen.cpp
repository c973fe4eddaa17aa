/*
 * Paints a fixed title page, with only the name and version taken from the program.
 */
#include "shell/title_screen.h"

#include "platform/text_screen.h"

namespace punkta {

void ShowTitleScreen(Screen& screen, const Title& title) {
  screen.Clear();
  // The text must stay inside these corners. The longest disclaimer line has 58 characters and
  // runs from column 10 to 67, short of the right side at 75.
  DrawFrame(screen, {2, 5}, {24, 75});
  screen.WriteAt({6, 29}, title.name);
  screen.WriteAt({8, 29}, title.version);
  screen.WriteAt({10, 29}, "  The PUNKTA Suite");
  screen.WriteAt({15, 23}, "Written by the PUNKTA developers");
  screen.WriteAt({16, 29}, " The PUNKTA Project");
  screen.WriteAt({19, 29}, "     DISCLAIMER          ");
  screen.WriteAt({21, 10}, "This program has been made and tested with care, but no");
  screen.WriteAt({22, 10}, "guarantee is given of its correctness, its accuracy or its");
  screen.WriteAt({23, 10}, "proper execution on all computer systems.");
}

}  // namespace punkta
