#pragma once

#include <string_view>

#include "formats/fatal.h"

namespace punkta {

/// The error numbers that messages show. docs/error-numbers.md explains them to the user.
enum class ErrorNumber {
  kFileNotFound = 53,
  kFileInUse = 55,
  kDeviceIo = 57,
  kFileExists = 58,
  kDiskFull = 61,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kAccessError = 75,
  kPathNotFound = 76,
};

/// The number for one of the system's `errno` values.
ErrorNumber ErrorNumberOf(int system_error);

/// Whether a system call that failed with this `errno` value may succeed when it is made again: it was interrupted by a
/// signal, or would have had to wait.
bool IsTransient(int system_error);

/// A file or a port failed. Fatal unless a guard catches it: "CANNOT WRITE A.HPG: DISK FULL (ERROR 61)".
class FileError : public Fatal {
 public:
  /// `action` is a verb such as "OPEN".
  FileError(std::string_view action, std::string_view name, ErrorNumber number);

  ErrorNumber number() const { return number_; }

 private:
  ErrorNumber number_;
};

}  // namespace punkta
