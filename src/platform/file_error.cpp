/*
 * Turns the system's errno values into the error numbers that the user sees, and builds the
 * message of a FileError from such a number. Many system errors share one number, and whatever has
 * no case of its own ends as a device I/O error.
 */
#include "platform/file_error.h"

#include <cerrno>
#include <string>

namespace punkta {
namespace {

// Without a default label, a compiler can warn when a new enumerator has no case here.
const char* Meaning(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::kFileNotFound:
      return "FILE NOT FOUND";
    // ErrorNumberOf yields this number for no errno value, so code that reports it must name it
    // itself.
    case ErrorNumber::kFileInUse:
      return "THIS RUN IS USING THAT FILE";
    case ErrorNumber::kFileExists:
      return "FILE ALREADY EXISTS";
    case ErrorNumber::kDiskFull:
      return "DISK FULL";
    case ErrorNumber::kBadFileName:
      return "BAD FILE NAME";
    case ErrorNumber::kTooManyFiles:
      return "TOO MANY FILES";
    case ErrorNumber::kDeviceUnavailable:
      return "DEVICE UNAVAILABLE";
    case ErrorNumber::kPermissionDenied:
      return "PERMISSION DENIED";
    case ErrorNumber::kAccessError:
      return "NOT A FILE THAT CAN BE USED";
    case ErrorNumber::kPathNotFound:
      return "PATH NOT FOUND";
    case ErrorNumber::kDeviceIo:
      break;
  }
  return "DEVICE I/O ERROR";
}

}  // namespace

ErrorNumber ErrorNumberOf(int system_error) {
  switch (system_error) {
    case ENOENT:
      return ErrorNumber::kFileNotFound;
    case EEXIST:
      return ErrorNumber::kFileExists;
    case ENOSPC:
    // A used-up quota or a file over the size limit counts as a full disk too.
    case EDQUOT:
    case EFBIG:
      return ErrorNumber::kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return ErrorNumber::kBadFileName;
    case EMFILE:
    case ENFILE:
      return ErrorNumber::kTooManyFiles;
    case ENXIO:
    case ENODEV:
    case EBUSY:
      return ErrorNumber::kDeviceUnavailable;
    case EACCES:
    case EPERM:
    case EROFS:
      return ErrorNumber::kPermissionDenied;
    case EISDIR:
    case ELOOP:
    case ETXTBSY:
      return ErrorNumber::kAccessError;
    case ENOTDIR:
      return ErrorNumber::kPathNotFound;
    default:
      return ErrorNumber::kDeviceIo;
  }
}

// Must be given the raw errno value: ErrorNumberOf turns both of these into kDeviceIo, after which
// they can't be told from lasting failures.
bool IsTransient(int system_error) { return system_error == EINTR || system_error == EAGAIN; }

// The base class is built before number_ is set, so the message uses the parameter.
FileError::FileError(std::string_view action, std::string_view name, ErrorNumber number)
    : Fatal("CANNOT " + std::string(action) + ' ' + std::string(name) + ": " + Meaning(number) + " (ERROR " +
            std::to_string(static_cast<int>(number)) + ')'),
      number_(number) {}

}  // namespace punkta
