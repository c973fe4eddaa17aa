/*
 * Keeps the accepted points in fixed-length scratch records, translating point numbers into record
 * numbers behind the super-triangle corners, which the constructor appends first.
 */
#include "contouring/point_scratch.h"

#include "contouring/triangulation.h"
#include "formats/record_fields.h"
#include "shell/point_data.h"

namespace punkta::contouring {
namespace {

constexpr std::size_t kRecordLength = kIdLength + 3 * sizeof(float);

// Records count from 1 and the corners take 1 to 3, so point 0 is record 4.
std::int32_t RecordOf(int point) { return kFirstDataVertex + point + 1; }

void Fill(std::span<char> bytes, const PointRecord& record) {
  const auto& [at, z] = record.sample;
  FieldWriter(bytes).PutText(StoredId(record.id), kIdLength).Put(at.x).Put(at.y).Put(z);
}

}  // namespace

PointScratch::PointScratch(Shell& shell) : file_(shell, kRecordLength) {
  for (const Location corner : kSuperTriangle) Fill(file_.Append(), {"", {corner, 0}});
}

void PointScratch::PointScratchWrite(int point, const PointRecord& record) {
  // Append adds at the end whatever `point` says, so new points must be written in order without
  // gaps.
  Fill(RecordOf(point) > file_.record_count() ? file_.Append() : file_.Rewrite(RecordOf(point)), record);
}

PointRecord PointScratch::PointScratchRead(int point) const {
  FieldReader fields(file_.Read(RecordOf(point)));
  return {std::string(fields.GetText(kIdLength)), {{fields.Get<float>(), fields.Get<float>()}, fields.Get<float>()}};
}

}  // namespace punkta::contouring
