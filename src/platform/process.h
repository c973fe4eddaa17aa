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

/// To be called before anything is opened. A standard stream that the program was started without gets a stand-in on
/// which every use fails, so that no file takes its number and is read as answers or written with the transcript.
void ReserveStandardStreams();

Invocation InvocationOf(int argc, const char* const* argv);

/// Seconds since midnight, in local time.
int TimeOfDay();

}  // namespace punkta
