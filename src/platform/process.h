#pragma once

#include <string>
#include <vector>

namespace punkta {

/// How a program was started.
struct Invocation {
  std::string program;                   ///< its name, without the folder
  std::string command_line;              ///< the arguments, joined by blanks
  std::vector<std::string> environment;  ///< NAME=value, in order
};

Invocation InvocationOf(int argc, const char* const* argv);

/// Seconds since midnight, in local time.
int TimeOfDay();

}  // namespace punkta
