#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "formats/item_reader.h"
#include "platform/open_file.h"
#include "platform/record_file.h"
#include "platform/text_output.h"

namespace punkta {

/// The files of one run, by the names that users give them. It remembers what the run reads, and lets no output
/// replace that: such a name fails with error 55. Every failure is a `FileError`.
class Files {
 public:
  /// Opens a file to be read, and guards it from the run's outputs.
  ItemReader OpenInput(std::string_view name);

  TextOutput OpenOutput(std::string_view name, Opening opening, Unfinished unfinished = Unfinished::kKeep) const;

  /// Creates the file, or opens it as it is.
  RecordFile OpenRecords(std::string_view name, std::size_t record_length) const;

  /// Guards a file that the run has yet to read, or is still writing, like an input.
  void Protect(std::string_view name);

  /// Throws the error 55 that an output of this name would meet.
  void CheckOutputName(std::string_view name) const;

  /// Throws whatever error would keep an output of this name from opening. The disk stays as it is.
  void CheckWritable(std::string_view name) const;

 private:
  std::set<std::string> protected_;
};

/// Reads a file without protecting it: one that the run has written itself.
ItemReader ReadFile(std::string_view name);

/// Whether the file is there to be read. Any failure other than its absence is a `FileError`.
bool FileExists(std::string_view name);

}  // namespace punkta
