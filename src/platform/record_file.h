#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/open_file.h"

namespace punkta {

/// A file of fixed-length records, numbered from 1, with no system call per record.
///
/// New records collect in a buffer and are written in checked blocks, so a full disk is an ordinary error; records
/// that are on the disk are reached through a mapping.
class RecordFile {
 public:
  RecordFile(OpenFile file, std::size_t record_length);
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&&) = delete;
  ~RecordFile();

  /// The bytes of a record that exists, valid until the next `Write`, `Flush` or `Close`.
  std::string_view Read(std::int32_t record) const;

  /// The bytes of a record, to be filled before the next call of any kind. A new record, and any before it that were
  /// never written, start as zeros.
  std::span<char> Write(std::int32_t record);

  /// Puts all records on the disk.
  void Flush();

  /// A file that is to be kept is complete only when this has returned.
  void Close();

  const std::string& path() const { return file_.path(); }

 private:
  std::uint64_t OffsetOf(std::int32_t record) const;
  void MapWhatIsOnDisk();
  void Unmap();

  OpenFile file_;
  std::size_t record_length_;
  std::uint64_t on_disk_;    // bytes, in whole records
  std::vector<char> fresh_;  // the records after those
  std::span<char> mapping_;
};

}  // namespace punkta
