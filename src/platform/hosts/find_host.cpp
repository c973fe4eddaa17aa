/*
 * Chooses a host at run time by trying the candidates in order: an opener that returns null passes
 * the choice on, and the stream host ends the chain.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host.h"
#include "platform/hosts/sdl/window_host.h"
#include "platform/hosts/stream_host.h"
#include "platform/hosts/terminal_host.h"

namespace punkta {
namespace {

/// A socket is how some programs make a pipe.
bool InputIsPipeOrFile() {
  struct stat input {};
  // If fstat fails, input counts as neither pipe nor file, and a window or terminal is still
  // tried.
  return fstat(STDIN_FILENO, &input) == 0 &&
         (S_ISFIFO(input.st_mode) || S_ISSOCK(input.st_mode) || S_ISREG(input.st_mode));
}

}  // namespace

std::unique_ptr<Host> FindHost([[maybe_unused]] std::string_view window_title) {
  if (!InputIsPipeOrFile()) {
#ifdef PUNKTA_HAS_SDL
    if (std::unique_ptr<Host> window = OpenWindowHost(window_title)) return window;
#endif
    if (std::unique_ptr<Host> terminal = OpenTerminalHost()) return terminal;
  }
  return std::make_unique<StreamHost>(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace punkta
