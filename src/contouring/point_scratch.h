#pragma once

#include <string>

#include "contouring/sample.h"
#include "shell/scratch_file.h"

namespace punkta::contouring {

struct PointRecord {
  std::string id;
  Sample sample;
};

/// The scratch file of the accepted points: id, x, y and z in 27 bytes. The super-triangle takes the first three
/// records, in normalised units; the data points that follow it are counted from 0 here.
class PointScratch {
 public:
  explicit PointScratch(Shell& shell);

  /// Replaces a point, or adds one after the last. The id is stored without its outer blanks, cut to 15 characters.
  void PointScratchWrite(int point, const PointRecord& record);

  PointRecord PointScratchRead(int point) const;

  void Flush() { file_.Flush(); }

 private:
  ScratchFile file_;
};

}  // namespace punkta::contouring
