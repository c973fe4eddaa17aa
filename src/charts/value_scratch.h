#pragma once

#include <cstdint>
#include <span>

#include "formats/record_fields.h"
#include "shell/scratch_file.h"

namespace punkta {

/// The scratch file of the chart programs: the column values of each record, and nothing else.
class ValueScratch {
 public:
  ValueScratch(Shell& shell, int column_count)
      : column_count_(column_count), file_(shell, column_count * sizeof(float)) {}

  int column_count() const { return column_count_; }
  std::int32_t record_count() const { return file_.record_count(); }

  /// Adds a record, with one value for each column.
  void ScratchWrite(std::span<const float> values) {
    FieldWriter fields(file_.Append());
    for (const float value : values) fields.Put(value);
  }

  /// Records and columns count from 1.
  float ScratchRead(std::int32_t record, int column) const {
    return FieldReader(file_.Read(record)).Skip((column - 1) * sizeof(float)).Get<float>();
  }

  void Flush() { file_.Flush(); }

 private:
  int column_count_;
  ScratchFile file_;
};

}  // namespace punkta
