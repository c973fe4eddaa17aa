/*
 * Shows a menu of hot keys beside the map and turns a key into an item number. SelectMenuFunction
 * draws the menu, passes keys through MenuItemOf until one is acceptable, and then blanks the
 * panel.
 */
#include "maps/menu_panel.h"

#include "platform/text_screen.h"

namespace punkta {
namespace {

// A, B and C are taken even from a shorter menu.
constexpr int kAlwaysAccepted = 3;

}  // namespace

void ClearPanel(Screen& screen, int first_row, int last_row, int width) {
  ClearTextArea(screen, {first_row, kPanelColumn}, {last_row, kPanelColumn + width - 1});
}

void ShowMenu(Console& console, MenuItems items) {
  Screen& screen = console.screen();
  const bool two_colours = screen.mode() == kTwoColour640x200;
  // The heading takes row 1 and the items start at row 2, so a menu ends at row count + 1, the
  // last row that SelectMenuFunction clears.
  int row = 1;
  screen.WriteAt({row, kPanelColumn}, "FUNCTIONS");
  for (const std::string_view item : items) {
    screen.Locate({++row, kPanelColumn});
    WriteHotKeys(screen, {item.substr(0, 1), two_colours ? item.substr(1) : item.substr(1, 9)});
  }
  console.ShowStatus("ENTER DESIRED FUNCTION ");
  screen.Locate({console.prompt_row(), 41});
  if (two_colours) {
    screen.Write("USE HOT KEYS TO SELECT");
  } else {
    // WriteHotKeys starts in the hot colour, so the empty first piece puts "USE " in the text
    // colour.
    WriteHotKeys(screen, {"", "USE ", "HOT KEYS", " TO SELECT "});
  }
}

std::optional<int> MenuItemOf(Key key, int item_count) {
  // An extended key counts by its second code, in either case, as a letter does.
  const char code = UpperCase(key.code);
  // In a menu of 5 items, X and E both give 5.
  if (code == 'X') return item_count;
  if (code >= 'A' && code <= 'I') return code - 'A' + 1;
  return std::nullopt;
}

int SelectMenuFunction(Console& console, MenuItems items, Sound before_each_key) {
  const auto count = static_cast<int>(items.size());
  // Keys typed before the menu appeared must not choose from it.
  console.DiscardKeys();
  ShowMenu(console, items);
  while (true) {
    if (before_each_key == Sound::kBeep) console.Beep();
    const std::optional<int> choice = MenuItemOf(console.WaitForKey(), count);
    // The result can exceed the count: with 2 items, C returns 3, so callers must expect it, while
    // D gives 4 and is refused.
    if (choice && (*choice <= count || *choice <= kAlwaysAccepted)) {
      ClearPanel(console.screen(), 1, count + 1);
      return *choice;
    }
    console.Beep();
  }
}

}  // namespace punkta
