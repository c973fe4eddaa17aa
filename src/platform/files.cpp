/*
 * Resolves the names that users give into paths and opens files by them for one run. Inputs are
 * noted in a set of resolved paths, and an output's name is checked against that set before it is
 * opened, so a refused name never gets as far as opening. The free functions read or probe a file
 * without consulting the set.
 */
#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/file_names.h"

namespace punkta {

ItemReader Files::OpenInput(std::string_view name) {
  // Reading comes first: a name that fails to open throws here and is not added to the set.
  ItemReader reader = ReadFile(name);
  Protect(name);
  return reader;
}

TextOutput Files::OpenOutput(std::string_view name, Opening opening, Unfinished unfinished) const {
  CheckOutputName(name);
  return TextOutput(OpenFile(ResolveName(name), opening), unfinished);
}

RecordFile Files::OpenRecords(std::string_view name, std::size_t record_length) const {
  CheckOutputName(name);
  return {OpenFile(ResolveName(name), Opening::kUpdate), record_length};
}

void Files::Protect(std::string_view name) { protected_.insert(ResolveName(name)); }

void Files::CheckOutputName(std::string_view name) const {
  const std::string path = ResolveName(name);
  for (const std::string& in_use : protected_) {
    std::error_code ignored;
    // Compares the files themselves, so a link to an input is refused too. If the comparison
    // fails, as when the output does not exist yet, it yields false and the name passes.
    if (std::filesystem::equivalent(path, in_use, ignored)) throw FileError("REPLACE", path, ErrorNumber::kFileInUse);
  }
}

void Files::CheckWritable(std::string_view name) const {
  CheckOutputName(name);
  const std::string path = ResolveName(name);
  std::error_code ignored;
  if (std::filesystem::is_character_file(path, ignored) || FileExists(path)) {  // a bad name fails here
    const OpenFile trial(path, Opening::kAppend);
    return;
  }
  // The trial has a name of its own: removing it must not take away a file that another run has begun meanwhile.
  std::string trial = std::filesystem::path(path).replace_filename("XXXXXX");
  // mkstemp writes the name it chose over the X's, and unlink needs that name. The trial lies in
  // the output's own directory, so it tests whether a file can be created there.
  const int descriptor = mkstemp(trial.data());
  if (descriptor < 0) throw FileError("CREATE", path, ErrorNumberOf(errno));
  close(descriptor);
  unlink(trial.c_str());
}

ItemReader ReadFile(std::string_view name) {
  auto file = std::make_shared<OpenFile>(ResolveName(name), Opening::kRead);
  // The lambda shares ownership of the file, which keeps it open after this function returns.
  return {file->path(), [file](std::span<char> buffer) { return file->Read(buffer); }};
}

bool FileExists(std::string_view name) {
  try {
    const OpenFile file(ResolveName(name), Opening::kRead);
    return true;
  } catch (const FileError& error) {
    if (error.number() != ErrorNumber::kFileNotFound) throw;
    return false;
  }
}

}  // namespace punkta
