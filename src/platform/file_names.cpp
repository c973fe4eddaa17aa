/*
 * Finds, lists and removes files by names whose case need not match the disk. ResolveName walks a
 * path through MatchComponent, which shares the sorted folder listing with ListFiles. File system
 * errors show up as absent names, short lists or zero.
 */
#include "platform/file_names.h"

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "formats/text.h"

namespace punkta {
namespace {

namespace fs = std::filesystem;

// The link itself is examined, so one whose target is gone still exists here.
bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

std::vector<std::string> SortedNamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  std::ranges::sort(names);
  return names;
}

// An exact match wins. Otherwise the sorted order decides: for "A.prj", "A.PRJ" is taken before
// "a.prj".
fs::path MatchComponent(const fs::path& folder, const fs::path& component) {
  if (Exists(folder / component)) return component;
  const std::string wanted = UpperCase(component.string());
  for (const std::string& name : SortedNamesIn(folder)) {
    if (UpperCase(name) == wanted) return name;
  }
  return component;
}

}  // namespace

std::string ResolveName(std::string_view name) {
  std::string given(name);
  if (Exists(given)) return given;
  std::ranges::replace(given, '\\', '/');
  fs::path resolved;
  // Each component is looked up in the folder resolved so far, so "data\a.prj" can become
  // "DATA/A.PRJ".
  for (const fs::path& component : fs::path(given)) resolved /= MatchComponent(resolved, component);
  return resolved;
}

std::vector<std::string> ListFiles(const std::string& pattern) {
  std::vector<std::string> names = SortedNamesIn(".");
  std::erase_if(names,
                [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0; });
  return names;
}

std::uintmax_t FreeBytes() {
  std::error_code error;
  const fs::space_info space = fs::space(".", error);
  // A result of 0 can also mean that the query failed.
  return error ? 0 : space.available;
}

void RemoveFile(std::string_view name) { unlink(ResolveName(name).c_str()); }

}  // namespace punkta
