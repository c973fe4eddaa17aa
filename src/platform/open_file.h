#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_error.h"

namespace punkta {

enum class Opening {
  kRead,
  kCreate,   ///< a file that must not exist yet
  kReplace,  ///< created, or emptied
  kAppend,   ///< created, or continued at its end
  kUpdate,   ///< created, or opened as it is
  kDevice,   ///< read and written; never created
};

/// A file that closes itself. Every failure is a `FileError`.
class OpenFile {
 public:
  /// `path` is used exactly as given.
  OpenFile(std::string path, Opening opening);
  OpenFile(OpenFile&& other) noexcept;
  OpenFile& operator=(OpenFile&&) = delete;
  ~OpenFile();

  /// The count of bytes read into `buffer`: 0 at the end.
  std::size_t Read(std::span<char> buffer);

  void Write(std::string_view bytes);

  /// Where the next `Write` goes.
  void Seek(std::uint64_t offset);

  std::uint64_t Size() const;
  void Close();

  bool is_open() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }
  const std::string& path() const { return path_; }

  /// The error for the system call that has just failed.
  FileError Failure(std::string_view action) const;

 private:
  std::string path_;
  int descriptor_ = -1;
};

}  // namespace punkta
