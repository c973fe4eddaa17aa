/*
 * Wraps a file descriptor so that it is closed once and failed system calls become FileError with
 * the path. Descriptors are opened non-blocking, so Write waits for readiness itself, and both
 * Read and Write can end in an interrupt.
 */
#include "platform/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/interrupt.h"

namespace punkta {
namespace {

int FlagsFor(Opening opening) {
  switch (opening) {
    case Opening::kCreate:
      return O_RDWR | O_CREAT | O_EXCL;
    case Opening::kReplace:
      return O_WRONLY | O_CREAT | O_TRUNC;
    case Opening::kAppend:
      return O_WRONLY | O_CREAT | O_APPEND;
    case Opening::kUpdate:
      return O_RDWR | O_CREAT;
    case Opening::kDevice:
      return O_RDWR;
    case Opening::kRead:
      break;
  }
  return O_RDONLY;
}

bool FolderExists(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ignored;
  // A bare file name has no parent and lies in the current folder. An error while looking counts
  // as no folder.
  return folder.empty() || std::filesystem::is_directory(folder, ignored);
}

}  // namespace

OpenFile::OpenFile(std::string path, Opening opening) : path_(std::move(path)) {
  const char* action = opening == Opening::kRead || opening == Opening::kDevice ? "OPEN" : "CREATE";
  // A zero byte would cut the name short in open and reach a different file.
  if (path_.empty() || path_.find('\0') != std::string::npos) throw FileError(action, path_, ErrorNumber::kBadFileName);

  // Without O_NONBLOCK a named pipe or a serial line could hold the opening up for ever.
  descriptor_ = open(path_.c_str(), FlagsFor(opening) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (descriptor_ < 0) {
    // Taken before FolderExists, whose own system calls can change errno.
    const ErrorNumber number = ErrorNumberOf(errno);
    throw FileError(action, path_,
                    number == ErrorNumber::kFileNotFound && !FolderExists(path_) ? ErrorNumber::kPathNotFound : number);
  }
  struct stat status {};
  // Checked on the open descriptor, so the answer is about the very file opened. A folder, for
  // one, can be opened for reading.
  if (opening == Opening::kRead && (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) {
    // The destructor does not run when a constructor throws.
    close(descriptor_);
    throw FileError(action, path_, ErrorNumber::kAccessError);
  }
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

OpenFile::~OpenFile() {
  // A failure goes unreported here; Close reports it.
  if (is_open()) close(descriptor_);
}

std::size_t OpenFile::Read(std::span<char> buffer) {
  while (true) {
    ThrowIfInterrupted();
    const ssize_t count = read(descriptor_, buffer.data(), buffer.size());
    if (count >= 0) return count;
    // After a signal the loop returns to the interrupt check before reading again.
    if (errno != EINTR) throw Failure("READ");
  }
}

void OpenFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
    if (count >= 0) {
      // A write may take only part of the bytes; the rest goes round again.
      bytes.remove_prefix(count);
    } else if (IsTransient(errno)) {
      AwaitDescriptor(descriptor_, Readiness::kToWrite, kForever);
    } else {
      throw Failure("WRITE");
    }
  }
}

void OpenFile::Seek(std::uint64_t offset) {
  // Reported as a write, since it places the next one.
  if (lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) < 0) throw Failure("WRITE");
}

std::uint64_t OpenFile::Size() const {
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) throw Failure("READ");
  return status.st_size;
}

void OpenFile::Close() {
  // The descriptor is given up before the result is known, so the destructor cannot close a number
  // that may already belong to another file.
  if (is_open() && close(std::exchange(descriptor_, -1)) != 0) throw Failure("WRITE");
}

// Has to be called before anything else can change errno.
FileError OpenFile::Failure(std::string_view action) const { return {action, path_, ErrorNumberOf(errno)}; }

}  // namespace punkta
