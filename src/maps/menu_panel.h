#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "maps/status_line.h"

namespace punkta {

/// The panel at the right of a map: its first text column, and the pixel columns that the map leaves to it.
inline constexpr int kPanelColumn = 69;
inline constexpr int kPanelPixels = 120;

/// Each begins with its hot key: A, B, C ... and X for the last.
using MenuItems = std::span<const std::string_view>;

/// Blanks `width` columns of the panel from `first_row` to `last_row`.
void ClearPanel(Screen& screen, int first_row, int last_row, int width = 10);

/// Shows "FUNCTIONS" and the items in the panel, and the request to choose on the status line. An item is cut to 10
/// characters, except on the two-colour screen.
void ShowMenu(Console& console, MenuItems items);

/// 1 to 9 for the keys A to I, whatever the count of items, and `item_count` for X. Extended keys count by their code.
std::optional<int> MenuItemOf(Key key, int item_count);

/// Shows the menu, waits for the key of an item, clears the panel and returns the item's number, from 1. The keys A, B
/// and C are taken whatever the count of items.
/// `before_each_key` is the sound that comes with every wait; a refused key gets a beep of its own.
int SelectMenuFunction(Console& console, MenuItems items, Sound before_each_key);

}  // namespace punkta
