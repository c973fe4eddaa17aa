#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shell/scratch_file.h"

namespace punkta::posting {

/// A site without its values, as it is stored.
struct PostingRecord {
  std::string_view id;  ///< after a read: valid until the next record is added
  MapPoint position;
  MapPoint alternate;  ///< where its label goes; 0, 0 for beside the symbol
  std::int16_t angle;  ///< of its label, in degrees
  bool excluded;       ///< it is never posted, and may have no position

  bool has_alternate() const { return alternate != MapPoint{0, 0}; }
};

/// VALPLOT's scratch file, with its reals in Microsoft Binary Format. Records and columns count from 1.
class PostingScratch {
 public:
  PostingScratch(Shell& shell, int column_count);

  std::int32_t record_count() const { return file_.record_count(); }

  /// Adds a record, with one value for each column, and with the `StoredId` of its id.
  void PostingScratchWrite(const PostingRecord& site, std::span<const float> values);

  PostingRecord PostingScratchRead(std::int32_t record) const;
  float Value(std::int32_t record, int column) const;

  void SetAngle(std::int32_t record, std::int16_t angle);
  void SetAlternate(std::int32_t record, MapPoint alternate);

  void Flush() { file_.Flush(); }

 private:
  std::size_t value_bytes_;
  ScratchFile file_;
};

}  // namespace punkta::posting
