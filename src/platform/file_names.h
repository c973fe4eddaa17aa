#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace punkta {

/// The path that a name stands for. The name is tried as given, then with `\` as a separator and each component matched
/// without regard to case. A component that matches nothing stays as given.
std::string ResolveName(std::string_view name);

/// The files of the current folder that match `pattern` ("*.PRJ") without regard to case, sorted.
std::vector<std::string> ListFiles(const std::string& pattern);

/// The room left on the current folder's disk.
std::uintmax_t FreeBytes();

/// Deletes a file if it can.
void RemoveFile(std::string_view name);

}  // namespace punkta
