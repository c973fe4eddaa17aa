/*
 * Stores sites as fixed-length binary records, so that a single value, angle or alternate position
 * can be reached by its offset. Writing and reading go through the fields in the same order, and
 * the offsets below must agree with it. The number of columns is fixed at construction and sets
 * the record length.
 */
#include "posting/posting_scratch.h"

#include "formats/binary_real.h"
#include "formats/record_fields.h"
#include "shell/point_data.h"

namespace punkta::posting {
namespace {

// The id, the position, the alternate position, the angle, the values, the excluded flag, and two bytes to spare.
constexpr std::size_t kAlternateStart = kIdLength + 2 * sizeof(MbfDouble);
constexpr std::size_t kAngleStart = kAlternateStart + 2 * sizeof(MbfDouble);
// With 8-byte doubles and a 2-byte angle the values start 34 bytes after the id. Three columns of
// 4-byte singles then bring the record to the id's length + 34 + 12 + 4 bytes.
constexpr std::size_t kValuesStart = kAngleStart + sizeof(std::int16_t);
constexpr std::size_t kBytesAfterValues = sizeof(std::int16_t) + 2;

constexpr std::int16_t kExcluded = -1, kKept = 0;

void PutPoint(FieldWriter& fields, MapPoint point) { fields.Put(ToMbf(point.x)).Put(ToMbf(point.y)); }

MapPoint GetPoint(FieldReader& fields) { return {FromMbf(fields.Get<MbfDouble>()), FromMbf(fields.Get<MbfDouble>())}; }

}  // namespace

// The record length uses value_bytes_, which is initialised first because it is declared before
// file_.
PostingScratch::PostingScratch(Shell& shell, int column_count)
    : value_bytes_(column_count * sizeof(MbfSingle)), file_(shell, kValuesStart + value_bytes_ + kBytesAfterValues) {}

// Needs exactly one value per column. The flag is written straight after the last value, while
// reading looks for it after column_count of them.
void PostingScratch::PostingScratchWrite(const PostingRecord& site, std::span<const float> values) {
  FieldWriter fields(file_.Append());
  fields.PutText(StoredId(site.id), kIdLength);
  PutPoint(fields, site.position);
  PutPoint(fields, site.alternate);
  fields.Put(site.angle);
  for (const float value : values) fields.Put(ToMbf(value));
  fields.Put(site.excluded ? kExcluded : kKept);
}

PostingRecord PostingScratch::PostingScratchRead(std::int32_t record) const {
  FieldReader fields(file_.Read(record));
  // Members in braces are initialised from left to right, so their order here is the order of the
  // fields in the record.
  return {.id = fields.GetText(kIdLength),
          .position = GetPoint(fields),
          .alternate = GetPoint(fields),
          .angle = fields.Get<std::int16_t>(),
          .excluded = fields.Skip(value_bytes_).Get<std::int16_t>() != kKept};
}

float PostingScratch::Value(std::int32_t record, int column) const {
  // Columns count from 1: column 2 lies one single, 4 bytes, past kValuesStart.
  return FromMbf(
      FieldReader(file_.Read(record)).Skip(kValuesStart + (column - 1) * sizeof(MbfSingle)).Get<MbfSingle>());
}

// Overwrites the angle in place, and SetAlternate does likewise for its point. The other fields
// keep their bytes.
void PostingScratch::SetAngle(std::int32_t record, std::int16_t angle) {
  FieldWriter(file_.Rewrite(record)).Skip(kAngleStart).Put(angle);
}

void PostingScratch::SetAlternate(std::int32_t record, MapPoint alternate) {
  PutPoint(FieldWriter(file_.Rewrite(record)).Skip(kAlternateStart), alternate);
}

}  // namespace punkta::posting
