/*
 * Starts a program with redirected standard streams, feeds it through a pipe and collects what it
 * writes in two temporary files that can be read while it runs. The constructor spawns the child;
 * after that come `Send`, `CloseInput` to give it the end of its input, and `Wait`. `Wait` keeps
 * the status once the child has been reaped, and from then on `Signal` does nothing, since the id
 * may belong to another process. `RunExecutable` goes through that whole order.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "support/work_folder.h"

namespace punkta {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Output goes into a file without a name: unlike a pipe, it never fills up and stops the child.
std::FILE* NewCapture() {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) throw std::system_error(errno, std::generic_category(), "tmpfile");
  // The duplicate that `Spawn` makes for the child does not carry this flag, so the child gets the
  // stream but not this descriptor as well.
  fcntl(fileno(file), F_SETFD, FD_CLOEXEC);
  return file;
}

std::string Captured(std::FILE* file) {
  std::string text;
  std::array<char, 16384> block{};
  while (true) {
    // The child shares the file position through its duplicate. `pread` leaves that position
    // alone, where a seek and a read would move the place of the child's next write.
    const ssize_t count = pread(fileno(file), block.data(), block.size(), static_cast<off_t>(text.size()));
    if (count <= 0) return text;
    text.append(block.data(), count);
  }
}

std::vector<std::string> EnvironmentWith(const EnvironmentChanges& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    // Every changed name is left out here and comes back below only if it has a value, so a change
    // replaces the old entry instead of adding a second.
    if (!changes.contains(text.substr(0, text.find('=')))) entries.push_back(text);
  }
  for (const auto& [name, value] : changes) {
    if (value) entries.push_back(name + '=' + *value);
  }
  return entries;
}

// The pointers reach into `texts`, which has to stay alive and unchanged while they are used. The
// null at the end marks the end of the list for the spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

/// `streams` become its standard input, output and error. It inherits no ignored signal.
pid_t Spawn(std::vector<std::string> arguments, std::vector<std::string> environment, std::array<int, 3> streams) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int stream = 0; stream < 3; ++stream) posix_spawn_file_actions_adddup2(&actions, streams[stream], stream);

  sigset_t every_signal;
  sigfillset(&every_signal);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // An ignored signal stays ignored in a new program, so the child would otherwise take over the
  // SIGPIPE setting that the constructor makes.
  posix_spawnattr_setsigdefault(&attributes, &every_signal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  pid_t id = -1;
  // The error comes back as the result, not in `errno`. Both pointer lists are temporaries that
  // last until the call is over.
  const int error = posix_spawnp(&id, arguments.at(0).c_str(), &actions, &attributes, Pointers(arguments).data(),
                                 Pointers(environment).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + arguments[0]);
  return id;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, const ChildOptions& options)
    : output_(NewCapture(), std::fclose), errors_(NewCapture(), std::fclose) {
  std::signal(SIGPIPE, SIG_IGN);  // a child may end without reading its input
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  input_ = ends[1];
  // With a full pipe, `Send` then waits in `poll`, which has a limit, and not in `write`, which
  // has none.
  fcntl(input_, F_SETFL, O_NONBLOCK);
  id_ = Spawn(std::move(arguments), EnvironmentWith(options.environment),
              {options.input.value_or(ends[0]), options.output.value_or(fileno(output_.get())), fileno(errors_.get())});
  // The child has its own copy. If this one stayed open, writing after the child's end would fill
  // the pipe instead of failing.
  close(ends[0]);
}

ChildProcess::~ChildProcess() {
  CloseInput();
  Signal(SIGKILL);
  Wait();
}

void ChildProcess::Send(std::string_view text) {
  pollfd room{input_, POLLOUT, 0};
  // The limit, 60,000 ms, holds for each wait for room and not for the whole text. The input must
  // still be open: `poll` passes over a descriptor of -1 and would wait out the limit.
  while (!text.empty() && poll(&room, 1, static_cast<int>(kPatience / 1ms)) > 0) {
    const ssize_t count = write(input_, text.data(), text.size());
    if (count < 0) return;
    text.remove_prefix(count);
  }
}

void ChildProcess::CloseInput() {
  // The exchange lets the destructor call this again after a test has done so.
  if (input_ >= 0) close(std::exchange(input_, -1));
}

void ChildProcess::Signal(int number) {
  if (!status_) kill(id_, number);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  while (!status_) {
    int status = 0;
    if (waitpid(id_, &status, WNOHANG) == id_) {
      // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (Clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(2ms);
    }
  }
  return status_;
}

bool ChildProcess::AwaitOutput(std::string_view text, std::chrono::milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  while (true) {
    // The child's end is checked before the output is read, so text written just before the end is
    // still found in the last look. The short wait also paces the loop.
    const bool last_look = Wait(5ms) || Clock::now() >= deadline;
    if (Output().find(text) != std::string::npos) return true;
    if (last_look) return false;
  }
}

std::string ChildProcess::Output() const { return Captured(output_.get()); }

std::string ChildProcess::Errors() const { return Captured(errors_.get()); }

ChildProcess StartExecutable(std::string_view name, std::string_view argument, ChildOptions options) {
  // `insert` leaves names that are already there alone, which is how the caller's settings win.
  options.environment.insert({{"KXFILES", (kSourceFolder / "support").string()},
                              {"DISPLAY", std::nullopt},
                              {"WAYLAND_DISPLAY", std::nullopt}});
  std::vector<std::string> arguments{kBinaryFolder / "bin" / name};
  if (!argument.empty()) arguments.emplace_back(argument);
  return ChildProcess(std::move(arguments), options);
}

ProgramRun RunExecutable(std::string_view name, std::string_view argument, std::string_view input,
                         const EnvironmentChanges& environment) {
  ChildProcess child = StartExecutable(name, argument, {.environment = environment});
  child.Send(input);
  child.CloseInput();
  const std::optional<int> status = child.Wait();
  if (!status) throw std::runtime_error(std::string(name) + " did not end. It wrote:\n" + child.Output());
  return {*status, child.Output(), child.Errors()};
}

}  // namespace punkta
