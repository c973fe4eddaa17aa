#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_file.h"
#include "shell/shell.h"

namespace punkta {

/// A file in the current folder that this run alone has created, named for the time of day (142305.TMP) or for the next
/// free second. It is deleted with this object, but a fatal stop leaves it on disk.
class ScratchName {
 public:
  explicit ScratchName(Shell& shell);
  ScratchName(ScratchName&& other) noexcept;
  ScratchName& operator=(ScratchName&&) = delete;
  ~ScratchName();

  const std::string& path() const { return path_; }

 private:
  std::vector<std::string>& stranded_;
  std::string path_;
};

/// A scratch file of fixed-length records, numbered from 1. Each program's layout is a class around one.
class ScratchFile {
 public:
  ScratchFile(Shell& shell, std::size_t record_length);

  std::int32_t record_count() const { return record_count_; }

  /// The bytes of a new last record, to be filled at once.
  std::span<char> Append() { return records_.Write(++record_count_); }

  /// The bytes of a record that exists, to be changed at once.
  std::span<char> Rewrite(std::int32_t record) { return records_.Write(record); }

  /// The bytes of a record that exists, valid until the next write.
  std::string_view Read(std::int32_t record) const { return records_.Read(record); }

  /// Ends a load, so that a full disk shows now.
  void Flush() { records_.Flush(); }

 private:
  ScratchName name_;
  RecordFile records_;
  std::int32_t record_count_ = 0;
};

}  // namespace punkta
