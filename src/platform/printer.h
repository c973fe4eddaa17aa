#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace punkta {

/// Where lines go that cannot be printed.
inline constexpr std::string_view kPrinterFile = "PRINTER.TXT";

enum class Printed { kOnPrinter, kToFile };

/// Prints the lines as one job through `lp`. Where that fails they are appended to `kPrinterFile`, and the caller tells
/// the user so. A failure of that file is a `FileError`.
[[nodiscard]] Printed PrintLines(const Files& files, std::span<const std::string> lines);

}  // namespace punkta
