#pragma once

#include <memory>

#include "platform/host.h"

namespace punkta {

/// The host that draws on the terminal of standard input; null when there is none. `Finish` gives the terminal back.
std::unique_ptr<Host> OpenTerminalHost();

}  // namespace punkta
