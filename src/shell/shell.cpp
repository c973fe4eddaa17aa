/*
 * Runs a program inside three layers that turn exceptions into an exit status. The outermost finds
 * the host and reports on standard error, the middle one builds the state that `Shell` refers to
 * and finishes the host, and `RunDialogue` calls the program and sorts out how it ended. Scratch
 * files stranded by an exception are deleted there, once the kind of ending is known.
 */
#include "shell/shell.h"

#include <memory>
#include <new>

#include "platform/file_names.h"
#include "platform/interrupt.h"

namespace punkta {
namespace {

constexpr int kFailure = 1;

struct NormalEnd {};

Outcome Stop(Console& console, const Fatal& fatal) {
  if (fatal.notice() == Fatal::Notice::kBeepAndShow) console.Beep();
  if (fatal.notice() != Fatal::Notice::kAlreadyShown) {
    console.screen().StartLine();
    console.WriteLine(fatal.what());
  }
  return {kFailure, fatal.what()};
}

Outcome RunDialogue(Shell& shell, const Program& program) {
  Outcome outcome;
  try {
    program(shell);
  } catch (const NormalEnd&) {
    outcome = {};
  } catch (const Interrupted& interrupt) {
    outcome = {kFailure, interrupt.what()};
  } catch (const Fatal& fatal) {
    // Returning from here passes over the deletion below, which is how a fatal stop leaves its
    // scratch files on disk. The same holds for lack of memory.
    return Stop(shell.console, fatal);
  } catch (const std::bad_alloc&) {
    return Stop(shell.console, Fatal("OUT OF MEMORY"));
  }
  for (const std::string& name : shell.stranded_scratch_files) RemoveFile(name);
  return outcome;
}

}  // namespace

// An exception, unlike `std::exit`, unwinds the dialogue, so destructors run. A `ScratchName`
// passed on the way adds its path to the stranded list, and `RunDialogue` then deletes the file.
void ExitProgram() { throw NormalEnd{}; }

Outcome RunProgram(Host& host, const Invocation& invocation, const Program& program) {
  // These objects must outlive the dialogue, because `Shell` holds only references to them.
  Console console(host);
  Files files;
  AngleReader angles(console);
  std::vector<std::string> stranded_scratch_files;
  Shell shell{invocation, console, host.screen(), files, angles, stranded_scratch_files};

  Outcome outcome;
  try {
    outcome = RunDialogue(shell, program);
    host.Finish();
  } catch (const Fatal& lost_output) {
    // The first failure wins: trouble in finishing the host counts only when the dialogue itself
    // ended well.
    if (outcome.status == 0) outcome = {kFailure, lost_output.what()};
  } catch (const Interrupted& interrupt) {
    if (outcome.status == 0) outcome = {kFailure, interrupt.what()};
  }
  return outcome;
}

int RunProgram(int argc, const char* const* argv, const Program& program) {
  ReserveStandardStreams();
  CatchSignals();
  const Invocation invocation = InvocationOf(argc, argv);
  Outcome outcome;
  try {
    // The host is gone before the message is written, so that the message outlives the window or the terminal's screen.
    const std::unique_ptr<Host> host = FindHost(UpperCase(invocation.program));
    outcome = RunProgram(*host, invocation, program);
  } catch (const std::exception& error) {
    // Takes the standard exceptions that the inner layers let through, including those from
    // finding the host.
    outcome = {kFailure, std::string("INTERNAL ERROR: ") + error.what()};
  }
  if (outcome.status != 0) WriteToStandardError(invocation.program + ": " + outcome.message);
  return outcome.status;
}

}  // namespace punkta
