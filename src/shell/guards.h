#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/shell.h"

// The openings that a user can get wrong, and what happens then.

namespace punkta {

/// Nothing when the file cannot be opened, whatever the reason.
std::optional<ItemReader> TryOpenInput(Files& files, std::string_view name);

/// Writes `message`, then "HIT ANY KEY TO RETRY", and waits for a key.
void OfferRetry(Console& console, std::string_view message);

/// Opens the point-data file named on the command line, or else asks for one, until one opens. An empty answer ends the
/// program.
ItemReader PromptPointDataFile(Shell& shell, const Prompt& prompt = "ENTER PUNKTA FILENAME: ");

/// Shows the error's number on rows 22 and 23, and waits for a key.
void ReportFileError(Console& console, const FileError& error);

/// Asks "ENTER FILENAME FOR OUTPUT: " until a file that does not exist yet has been created. It is removed again unless
/// it is closed.
TextOutput AskNewOutputFile(Shell& shell);

/// The same, with nothing after an empty answer.
std::optional<TextOutput> AskNewOutputFileOrNone(Shell& shell);

enum class NameCase { kAsTyped, kUpper };

/// Asks until the named file has been created or emptied. A name that will not do is refused with the reason.
TextOutput AskOutputFile(Shell& shell, const Prompt& prompt, NameCase name_case = NameCase::kAsTyped);

/// The same for a file that is written later: it is neither created nor emptied yet.
std::string AskOutputName(Shell& shell, const Prompt& prompt);

/// Asks for the name of a map data base until it is one that replaces nothing that the run reads.
std::string AskMapBaseName(Shell& shell, const Prompt& prompt);

}  // namespace punkta
