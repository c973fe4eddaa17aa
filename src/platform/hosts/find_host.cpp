#include <unistd.h>

#include "platform/host.h"
#include "platform/hosts/stream_host.h"

namespace punkta {

std::unique_ptr<Host> FindHost(std::string_view /*window_title*/) {
  return std::make_unique<StreamHost>(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace punkta
