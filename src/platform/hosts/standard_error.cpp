#include <cstdio>
#include <string>

#include "platform/host.h"
#include "platform/hosts/code_page.h"

namespace punkta {

void WriteToStandardError(std::string_view message) {
  std::string lines;
  for (const char character : message) AppendUtf8(lines, character == '\n' ? u'\n' : UnicodeOf(character));
  if (!lines.ends_with('\n')) lines += '\n';
  std::fputs(lines.c_str(), stderr);  // there is nowhere left to report a failure
}

}  // namespace punkta
