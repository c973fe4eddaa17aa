#pragma once

#include <stdexcept>
#include <string>

namespace punkta {

/// A fault that ends the run. `RunProgram` shows the message, repeats it on standard error and exits with status 1.
class Fatal : public std::runtime_error {
 public:
  enum class Notice {
    kShow,
    kBeepAndShow,   ///< The message follows a beep.
    kAlreadyShown,  ///< The thrower has told the user; the message only goes to standard error.
  };

  /// The lines of a longer message are separated by '\n'.
  explicit Fatal(const std::string& message, Notice notice = Notice::kShow)
      : std::runtime_error(message), notice_(notice) {}

  Notice notice() const { return notice_; }

 private:
  Notice notice_;
};

/// Input that cannot be read. The message names the file, the line and what was expected there.
class InputError : public Fatal {
 public:
  using Fatal::Fatal;
};

}  // namespace punkta
