#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace punkta {

/// Variables to set in a child's environment; one without a value is removed.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

/// Long enough for a busy machine and a sanitized build: only a failing test waits this long.
inline constexpr std::chrono::seconds kPatience{60};

struct ChildOptions {
  EnvironmentChanges environment;
  std::optional<int> input;   ///< a descriptor for standard input, in place of the pipe that `Send` feeds
  std::optional<int> output;  ///< a descriptor for standard output, which is then not captured
};

/// A process started in the current folder, and killed if it is still running when this goes.
class ChildProcess {
 public:
  /// The first argument is the program, which is looked for on PATH.
  explicit ChildProcess(std::vector<std::string> arguments, const ChildOptions& options = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Writes to its standard input. What it will no longer take is dropped.
  void Send(std::string_view text);
  void CloseInput();
  void Signal(int number);

  /// The exit status, or 128 plus the signal that killed it. Nothing if it is still running after `limit`.
  std::optional<int> Wait(std::chrono::milliseconds limit = kPatience);

  /// Waits until its standard output holds `text`. False if it ends without that, or the time is up.
  bool AwaitOutput(std::string_view text, std::chrono::milliseconds limit = kPatience);

  /// What it has written so far.
  std::string Output() const;
  std::string Errors() const;

  pid_t id() const { return id_; }

 private:
  using Capture = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

  Capture output_, errors_;
  int input_ = -1;
  pid_t id_ = -1;
  std::optional<int> status_;
};

struct ProgramRun {
  int status;  ///< as `ChildProcess::Wait` gives it
  std::string transcript;
  std::string errors;
};

/// Starts bin/NAME without a display and with KXFILES at the project's support/, unless `options` says otherwise.
/// An empty `argument` is left out.
ChildProcess StartExecutable(std::string_view name, std::string_view argument, ChildOptions options = {});

/// Runs it to its end, with `input` as the answers. Throws if it does not end.
ProgramRun RunExecutable(std::string_view name, std::string_view argument, std::string_view input,
                         const EnvironmentChanges& environment = {});

}  // namespace punkta
