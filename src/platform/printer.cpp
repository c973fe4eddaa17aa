#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/interrupt.h"

namespace punkta {
namespace {

/// How often the spooler is looked at: its end cannot be awaited together with an interrupt.
constexpr std::chrono::milliseconds kTimeBetweenLooks{10};

/// Starts `lp` on the job. What it has to say would spoil the screen, and goes nowhere.
std::optional<pid_t> StartSpooler(int job) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
  std::string name = "lp";
  const std::array<char*, 2> arguments{name.data(), nullptr};
  pid_t spooler = 0;
  const bool started = posix_spawn_file_actions_adddup2(&actions, job, STDIN_FILENO) == 0 &&
                       posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
                       posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0 &&
                       posix_spawnp(&spooler, name.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started ? std::optional(spooler) : std::nullopt;
}

/// Waits for the spooler's end. An interrupt ends both the wait and the spooler.
bool Succeeds(pid_t spooler) {
  int status = 0;
  pid_t ended = 0;
  try {
    while ((ended = waitpid(spooler, &status, WNOHANG)) == 0) Sleep(kTimeBetweenLooks);
  } catch (const Interrupted&) {
    kill(spooler, SIGKILL);
    waitpid(spooler, nullptr, 0);
    throw;
  }
  return ended == spooler && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Spool(std::span<const std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).push_back('\n');

  // A file without a name: unlike a pipe, it holds the whole job however little of it the spooler reads.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> job(std::tmpfile(), std::fclose);
  if (!job || std::fwrite(text.data(), 1, text.size(), job.get()) != text.size()) return false;
  if (std::fflush(job.get()) != 0 || lseek(fileno(job.get()), 0, SEEK_SET) != 0) return false;
  const std::optional<pid_t> spooler = StartSpooler(fileno(job.get()));
  return spooler && Succeeds(*spooler);
}

}  // namespace

Printed PrintLines(const Files& files, std::span<const std::string> lines) {
  if (lines.empty() || Spool(lines)) return Printed::kOnPrinter;
  TextOutput file = files.OpenOutput(kPrinterFile, Opening::kAppend);
  for (const std::string& line : lines) file.WriteLine(line);
  file.Close();
  return Printed::kToFile;
}

}  // namespace punkta
