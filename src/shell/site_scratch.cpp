/*
 * Stores sites as fixed-length binary records and reads back either a site without its values or
 * one value alone. Writing and reading must go through the fields in the same order: id, position,
 * alternate, posting angle, values.
 */
#include "shell/site_scratch.h"

#include "formats/record_fields.h"

namespace punkta {
namespace {

// With 8-byte doubles and 4-byte floats this is 15 + 32 + 4 = 51 bytes.
constexpr std::size_t kBytesBeforeValues = kIdLength + 4 * sizeof(double) + sizeof(float);

}  // namespace

SiteScratch::SiteScratch(Shell& shell, int column_count)
    : file_(shell, kBytesBeforeValues + column_count * sizeof(float)) {}

void SiteScratch::SiteScratchWrite(const SiteRecord& site, std::span<const float> values) {
  FieldWriter fields(file_.Append());
  fields.PutText(StoredId(site.id), kIdLength);
  for (const CoordinatePair pair : {site.position, site.alternate}) fields.Put(pair.first).Put(pair.second);
  fields.Put(site.posting_angle);
  for (const float value : values) fields.Put(value);
}

SiteRecord SiteScratch::SiteScratchRead(std::int32_t record) const {
  FieldReader fields(file_.Read(record));
  // Braces guarantee evaluation from left to right, so the `Get` calls follow the stored order.
  // Function arguments in parentheses would not.
  return {.id = fields.GetText(kIdLength),
          .position = {fields.Get<double>(), fields.Get<double>()},
          .alternate = {fields.Get<double>(), fields.Get<double>()},
          .posting_angle = fields.Get<float>()};
}

float SiteScratch::Value(std::int32_t record, int column) const {
  // Columns count from 1, so column 3 starts 51 + 8 = 59 bytes into the record.
  return FieldReader(file_.Read(record)).Skip(kBytesBeforeValues + (column - 1) * sizeof(float)).Get<float>();
}

}  // namespace punkta
