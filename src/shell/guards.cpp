/*
 * Turns failed openings into another question or a retry message. The `Ask...` functions loop
 * until a name works, and most do so through `AskUsableName`, which runs an action on the answer
 * and refuses the name when the action throws `FileError`. New output files take a separate path,
 * because an existing file is turned down there without any exception.
 */
#include "shell/guards.h"

#include <utility>

#include "formats/number_form.h"
#include "graphics/map_base.h"

namespace punkta {
namespace {

std::optional<ItemReader> OpenPointDataFile(Shell& shell, std::string_view name) {
  std::optional<ItemReader> file = TryOpenInput(shell.files, name);
  if (!file) OfferRetry(shell.console, "CANNOT FIND DATA FILE REQUESTED");
  return file;
}

/// Asks for names until `use` takes one without a `FileError`, and returns what it made of it.
template <class Use>
auto AskUsableName(Console& console, const Prompt& prompt, Use use) {
  while (true) {
    const auto name = console.Ask<std::string>(prompt);
    try {
      // The action runs inside the `try`, so its own `FileError` leads to the next question. Other
      // exceptions leave the loop and reach the caller.
      return use(name);
    } catch (const FileError& error) {
      console.Refuse(prompt, error.what());
    }
  }
}

std::string AskNewName(Console& console) {
  console.WriteLine();
  return console.Ask<std::string>("ENTER FILENAME FOR OUTPUT: ");
}

/// Nothing, after a message, when the file exists or cannot be created.
std::optional<TextOutput> TryNewOutputFile(Shell& shell, const std::string& name) {
  Console& console = shell.console;
  try {
    // The existence check comes before the opening, so a file that is already there is left as it
    // was.
    if (!FileExists(name)) return shell.files.OpenOutput(name, Opening::kCreate, Unfinished::kRemove);
    console.Beep(2);
    console.WriteLine();
    console.WriteLine("A FILE WITH THE NAME OF " + name + " ALREADY EXISTS");
    console.WriteLine("PLEASE USE A DIFFERENT NAME.");
  } catch (const FileError& error) {
    ReportFileError(console, error);
  }
  // Both an existing file and a reported error end here, and the callers' loops then ask for
  // another name.
  return std::nullopt;
}

}  // namespace

std::optional<ItemReader> TryOpenInput(Files& files, std::string_view name) {
  try {
    return files.OpenInput(name);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

void OfferRetry(Console& console, std::string_view message) {
  console.WriteLine(message);
  console.WriteLine("HIT ANY KEY TO RETRY");
  console.WaitForKey();
}

ItemReader PromptPointDataFile(Shell& shell, const Prompt& prompt) {
  // The command-line name gets one attempt. `name.clear()` runs after a failure, so the next pass
  // asks; without it the same bad name would be tried for ever. If `A.DAT` on the command line
  // fails, the user sees the retry message, and then the prompt.
  for (std::string name = shell.invocation.command_line;; name.clear()) {
    shell.screen.Clear();
    if (name.empty()) name = shell.console.Ask<std::string>(prompt);
    // Only an answer can still be empty here, since an empty command line has already led to the
    // question.
    if (name.empty()) ExitProgram();
    if (std::optional<ItemReader> file = OpenPointDataFile(shell, name)) return *std::move(file);
  }
}

void ReportFileError(Console& console, const FileError& error) {
  console.screen().WriteAt({22, 1}, InPrintZones({"AN ERROR ", PrintedForm(static_cast<int>(error.number())),
                                                  " HAS OCCURRED - SEE ERROR NUMBERS IN THE MANUAL"}));
  console.screen().WriteAt({23, 1}, "HIT ANY KEY TO RETRY");
  console.WaitForKey();
  console.screen().StartLine();
}

TextOutput AskNewOutputFile(Shell& shell) {
  while (true) {
    if (auto file = TryNewOutputFile(shell, AskNewName(shell.console))) return *std::move(file);
  }
}

std::optional<TextOutput> AskNewOutputFileOrNone(Shell& shell) {
  while (true) {
    const std::string name = AskNewName(shell.console);
    // The test comes before the attempt, so an empty answer is not reported as a file error.
    if (name.empty()) return std::nullopt;
    if (auto file = TryNewOutputFile(shell, name)) return file;
  }
}

TextOutput AskOutputFile(Shell& shell, const Prompt& prompt, NameCase name_case) {
  return AskUsableName(shell.console, prompt, [&](const std::string& name) {
    return shell.files.OpenOutput(name_case == NameCase::kUpper ? UpperCase(name) : name, Opening::kReplace);
  });
}

std::string AskOutputName(Shell& shell, const Prompt& prompt) {
  return AskUsableName(shell.console, prompt, [&](const std::string& name) {
    // The check's result is not needed, only whether it throws. The lambda returns the name
    // because `AskUsableName` passes on whatever the action returns.
    shell.files.CheckWritable(name);
    return name;
  });
}

std::string AskMapBaseName(Shell& shell, const Prompt& prompt) {
  return AskUsableName(shell.console, prompt, [&](const std::string& name) {
    MapBase::CheckName(shell.files, name);
    return name;
  });
}

}  // namespace punkta
