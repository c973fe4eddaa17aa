#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/process.h"
#include "projection/dms.h"

namespace punkta {

/// What every program has for the length of its run.
struct Shell {
  const Invocation& invocation;
  Console& console;
  Screen& screen;
  Files& files;
  AngleReader& angles;

  /// Scratch files that an exception has passed by. They are deleted in the end, unless the run ends in a `Fatal`.
  std::vector<std::string>& stranded_scratch_files;
};

/// A program's main routine. Returning is the normal end.
using Program = std::function<void(Shell&)>;

/// The normal end, from anywhere in the dialogue: files are closed and scratch files deleted.
[[noreturn]] void ExitProgram();

/// How a run ended.
struct Outcome {
  int status = 0;
  std::string message;  ///< for standard error; empty after a normal end
};

/// Runs `program` on `host`. This is the one place where a fault or an interrupt becomes a message and a status.
Outcome RunProgram(Host& host, const Invocation& invocation, const Program& program);

/// All that a `main` does: finds the host, runs the program and returns the exit status.
int RunProgram(int argc, const char* const* argv, const Program& program);

}  // namespace punkta
