#pragma once

#include "contouring/contour_line.h"
#include "platform/text_output.h"
#include "shell/scratch_file.h"

namespace punkta::contouring {

/// The line temp file, which hands the lines of one contouring pass on to the screen and the data base. It is text,
/// with numbers of 7 significant digits.
class LineFile {
 public:
  enum class Form {
    kSegments,   ///< level, x1, y1, x2, y2 on one line
    kPolylines,  ///< line number, level and point count, then a line of x, y for each point
  };

  LineFile(Shell& shell, Form form);

  void Append(const ContourLine& line);

  /// The file can be read when this has returned.
  void Close() { output_.Close(); }

  void ForEachLine(const LineVisitor& visit) const;

 private:
  ScratchName name_;
  TextOutput output_;
  Form form_;
  int line_count_ = 0;
};

}  // namespace punkta::contouring
