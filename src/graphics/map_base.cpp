#include "graphics/map_base.h"

#include "formats/binary_real.h"
#include "formats/record_fields.h"
#include "platform/file_error.h"

namespace punkta {
namespace {

constexpr std::size_t kIndexRecordLength = 20;
constexpr std::int32_t kTitleAndCornerRecords = 5;

/// Record numbers are stored as singles, which hold every whole number up to here.
constexpr std::int32_t kLastRecordNumber = 1 << 24;

std::size_t SegmentRecordLength(MapBaseForm form) { return form == MapBaseForm::kGeographic ? 16 : 8; }

MbfSingle Stored(std::int32_t count) { return ToMbf(static_cast<float>(count)); }

}  // namespace

MapBaseCorners PlotCorners(InchPoint size) { return {{{0, size.y}, {0, 0}, {size.x, 0}, size}}; }

MapBase::MapBase(const Files& files, const std::string& name, std::string_view title, const MapBaseCorners& corners,
                 MapBaseForm form)
    : form_(form),
      index_(MapBaseOpen(files, name)),
      segments_(files.OpenRecords(name + ".LSF", SegmentRecordLength(form))) {
  FieldWriter(segments_.Write(1)).PutText(title, SegmentRecordLength(form));
  for (const MapBasePoint corner : corners) MapBaseLine(corner);
  MapBaseHeader();
  // Whatever happens from here on, the files on disk are a valid, if empty, data base.
  segments_.Flush();
  index_.Flush();
}

void MapBase::CheckName(const Files& files, const std::string& name) {
  // Without a name of its own the data base would be two files named only by their extensions, which hides them.
  if (name.empty() || name.ends_with('/') || name.ends_with('\\')) {
    throw FileError("CREATE", name + ".NDX", ErrorNumber::kBadFileName);
  }
  files.CheckOutputName(name + ".NDX");
  files.CheckOutputName(name + ".LSF");
}

void MapBase::Close() {
  // The records reach the disk before the header that counts them, so that the files never claim one that they lack.
  segments_.Close();
  index_.Flush();
  MapBaseHeader();
  index_.Close();
}

RecordFile MapBase::MapBaseOpen(const Files& files, const std::string& name) {
  CheckName(files, name);
  return files.OpenRecords(name + ".NDX", kIndexRecordLength);
}

void MapBase::MapBaseHeader() {
  FieldWriter(index_.Write(1))
      .Put(Stored(line_count_))
      .Put(Stored(kTitleAndCornerRecords))
      .Put(Stored(last_record_))
      .Skip(7)
      .Put(form_ == MapBaseForm::kGeographic ? 'G' : 'C');
}

void MapBase::MapBaseIndex(std::int32_t first_record, const Feature& feature) {
  ++line_count_;
  FieldWriter(index_.Write(line_count_ + 1))
      .Put(Stored(first_record))
      .Put(Stored(last_record_))
      .Put(ToMbf(feature.code))
      .Put(ToMbf(feature.first_attribute))
      .Put(ToMbf(feature.second_attribute));
}

void MapBase::MapBaseLine(MapBasePoint point) {
  if (last_record_ == kLastRecordNumber) throw Fatal("TOO MANY POINTS FOR ONE DATA BASE: " + segments_.path());
  FieldWriter record(segments_.Write(++last_record_));
  if (form_ == MapBaseForm::kGeographic) {
    record.Put(ToMbf(point.first)).Put(ToMbf(point.second));
  } else {
    record.Put(ToMbf(static_cast<float>(point.first))).Put(ToMbf(static_cast<float>(point.second)));
  }
}

}  // namespace punkta
