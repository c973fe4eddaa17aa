#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace punkta {

/// Discards the whole process's standard error for as long as it lives: the libraries for displays and sound complain
/// there about every device that they do not find.
class HushedErrors {
 public:
  HushedErrors() {
    if (saved_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  HushedErrors(const HushedErrors&) = delete;
  HushedErrors& operator=(const HushedErrors&) = delete;
  ~HushedErrors() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
};

}  // namespace punkta
