#pragma once

#include <string>
#include <string_view>

#include "formats/text.h"
#include "support/work_folder.h"

namespace punkta {

/// Keeps what is written to it.
struct StringSink final : TextSink {
  void Write(std::string_view more) override { text += more; }

  std::string text;
};

/// HP-GL in short: "M0,0 D10,-5 U" for a move, a draw and a lifted pen. Other commands stay as they are.
inline std::string PenPath(std::string_view hpgl) {
  std::string path;
  for (const std::string& line : Lines(hpgl)) {
    if (line.starts_with("PA") && !path.empty()) {
      if (path.back() == 'U') path.back() = 'M';
      path += Trimmed(std::string_view(line).substr(2, line.size() - 3));
    } else {
      if (!path.empty()) path += ' ';
      path += line == "PU;" ? "U" : line == "PD;" ? "D" : line;
    }
  }
  return path;
}

}  // namespace punkta
