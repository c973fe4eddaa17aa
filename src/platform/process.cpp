/*
 * Fills missing standard descriptors, gathers the arguments and environment into one value, and
 * reads the local clock as seconds.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

namespace punkta {

void ReserveStandardStreams() {
  // Ascending order makes `open` land on the number being checked, since all lower ones are taken
  // by then.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // A new descriptor takes the lowest free number.
    if (fcntl(stream, F_GETFD) < 0) open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY);
  }
}

Invocation InvocationOf(int argc, const char* const* argv) {
  Invocation invocation;
  if (argc > 0) invocation.program = std::filesystem::path(argv[0]).filename();
  for (int i = 1; i < argc; ++i) invocation.command_line.append(i > 1 ? " " : "").append(argv[i]);
  for (char** entry = environ; *entry != nullptr; ++entry) invocation.environment.emplace_back(*entry);
  return invocation;
}

int TimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // 13:05:09 gives (13 * 60 + 5) * 60 + 9 = 47109.
  return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
}

}  // namespace punkta
