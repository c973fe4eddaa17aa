/*
 * Claims a scratch file name by creating the file, then opens it again for records. The name's
 * owner deletes the file, or hands its path to the shell's stranded list when an exception is
 * passing.
 */
#include "shell/scratch_file.h"

#include <exception>
#include <utility>

#include "platform/file_names.h"

namespace punkta {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// Adding 1000000 and dropping the leading 1 keeps the zeros in front: second 65 gives 105, then
// 1000105, then `000105.TMP`.
std::string NameForSecond(int second) {
  const int hhmmss = second / 3600 * 10000 + second / 60 % 60 * 100 + second % 60;
  return std::to_string(1000000 + hhmmss).substr(1) + ".TMP";
}

std::string CreateScratchName() {
  const int now = TimeOfDay();
  for (int later = 0;; ++later) {
    try {
      return OpenFile(NameForSecond((now + later) % kSecondsPerDay), Opening::kCreate).path();
    } catch (const FileError& error) {
      // A taken name moves on to the next second, past midnight if need be. Another error, or a
      // whole day of taken names, ends the search.
      if (error.number() != ErrorNumber::kFileExists || later == kSecondsPerDay) throw;
    }
  }
}

}  // namespace

ScratchName::ScratchName(Shell& shell) : stranded_(shell.stranded_scratch_files), path_(CreateScratchName()) {
  shell.files.Protect(path_);
}

// The source is left with an empty path, which tells its destructor that there is nothing to
// delete.
ScratchName::ScratchName(ScratchName&& other) noexcept
    : stranded_(other.stranded_), path_(std::exchange(other.path_, {})) {}

ScratchName::~ScratchName() {
  if (path_.empty()) return;
  if (std::uncaught_exceptions() > 0) {
    stranded_.push_back(std::move(path_));  // only the end of the run knows whether the exception is fatal
  } else {
    RemoveFile(path_);
  }
}

// `name_` is declared before `records_`, so the file exists before it is reopened, and is closed
// before it is deleted.
ScratchFile::ScratchFile(Shell& shell, std::size_t record_length)
    : name_(shell), records_(OpenFile(name_.path(), Opening::kUpdate), record_length) {}

}  // namespace punkta
