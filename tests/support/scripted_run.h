#pragma once

#include <string>

#include "shell/shell.h"
#include "support/scripted_host.h"
#include "support/work_folder.h"

namespace punkta {

/// Runs a program, or a piece of one, on a scripted host with the project's support files.
inline Outcome RunScripted(ScriptedHost& host, const Program& program, const std::string& command_line = "",
                           const std::string& support_folder = kSourceFolder / "support") {
  return RunProgram(host, {"test", command_line, {"KXFILES=" + support_folder}}, program);
}

}  // namespace punkta
