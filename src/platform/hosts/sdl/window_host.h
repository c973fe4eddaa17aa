#pragma once

#include <memory>
#include <string_view>

#include "platform/host.h"

namespace punkta {

/// The host with a window, a mouse and a speaker; null, without a word, when no display can be opened. `Finish` closes
/// the window. Only a build with SDL2 has this function.
std::unique_ptr<Host> OpenWindowHost(std::string_view title);

}  // namespace punkta
