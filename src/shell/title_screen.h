#pragma once

#include <string_view>

#include "platform/screen.h"

namespace punkta {

/// The lines of the title screen that are a program's own, each with the blanks that place it.
struct Title {
  std::string_view name;  ///< letter-spaced
  std::string_view version = "   Version 8.00     ";
};

/// Clears the screen and shows the framed title with the disclaimer.
void ShowTitleScreen(Screen& screen, const Title& title);

}  // namespace punkta
