/*
 * Reads a point-data file item by item: the header, the comment lines, then for each record its
 * location and its column values. The functions share the reader's position, so callers must keep
 * this order. The location type in the header decides, through `LocationKind`, which items a
 * record holds and which field of `PointLocation` gets them.
 */
#include "shell/point_data.h"

#include <utility>

namespace punkta {
namespace {

int ReadCount(ItemReader& file, std::string_view what) {
  const int count = file.Integer(what);
  // A count of -1 would otherwise pass the column limit and make the comment loops do nothing.
  if (count < 0) throw file.Error(std::string(what) + " IS NEGATIVE");
  return count;
}

CoordinatePair ReadPair(ItemReader& file, std::string_view first, std::string_view second) {
  // Braces evaluate their items from left to right, so `first` is read before `second`. Arguments
  // in parentheses would not promise that.
  return {file.Double(first), file.Double(second)};
}

}  // namespace

PointDataHeader ReadPointDataHeader(ItemReader& file, const std::function<void(const PointDataHeader&)>& echo) {
  PointDataHeader header{ReadCount(file, "THE RECORD COUNT"), ReadCount(file, "THE COLUMN COUNT"),
                         ReadCount(file, "THE COMMENT-LINE COUNT"), file.Text("THE LOCATION TYPE")};
  // The echo comes before the column check, so the caller receives the header of a rejected file
  // too.
  if (echo) echo(header);
  if (header.column_count > kMostColumns) {
    throw Fatal("INPUT MATRIX HAS TOO MANY COLUMNS- 50 MAX", Fatal::Notice::kBeepAndShow);
  }
  return header;
}

std::string AngleFormat(std::string_view location_type) {
  // `GDMS` gives `DMS`, and a lone `G` gives an empty string. An empty type needs the test,
  // because `substr(1)` would throw on it.
  return location_type.empty() ? "" : UpperCase(location_type.substr(1, 3));
}

std::optional<LocationKind> LocationKindOf(std::string_view location_type) {
  const std::string letter = UpperCase(location_type.substr(0, 1));
  if (letter == "N") return LocationKind::kNone;
  if (letter == "C") return LocationKind::kCartesian;
  // An empty type also ends here as `kUnknown`. Nothing is returned only for a `G` with another
  // angle format, such as `GDX`.
  if (letter != "G") return LocationKind::kUnknown;
  if (AngleFormat(location_type) == "DD") return LocationKind::kDecimalDegrees;
  if (AngleFormat(location_type) == "DMS") return LocationKind::kDms;
  return std::nullopt;
}

LocationKind CheckLocationFormat(std::string_view location_type) {
  // `kUnknown` passes this check; it is refused when `ReadPointLocation` is asked for a record.
  if (const std::optional<LocationKind> kind = LocationKindOf(location_type)) return *kind;
  throw Fatal("ERROR IN SPECIFYING FORMAT FOR LAT/LON VALUES", Fatal::Notice::kBeepAndShow);
}

void SkipCommentLines(ItemReader& file, const PointDataHeader& header) {
  for (int i = 0; i < header.comment_count; ++i) file.Line("A COMMENT LINE");
}

void CopyCommentLines(ItemReader& file, const PointDataHeader& header, TextSink& output) {
  for (int i = 0; i < header.comment_count; ++i) output.WriteLine(file.Line("A COMMENT LINE"));
}

PointLocation ReadPointLocation(ItemReader& file, LocationKind kind, PostingAngle angle) {
  if (kind == LocationKind::kUnknown) {
    throw InputError("FILE " + file.name() + ", LINE 1: EXPECTED GDD, GDMS, C OR N FOR THE LOCATION TYPE");
  }
  PointLocation location{.id = file.Text("THE POINT ID OF ANOTHER RECORD")};
  // Such a record has no coordinates, angle or alternate position, so its column values follow the
  // ID directly.
  if (kind == LocationKind::kNone) return location;

  if (kind == LocationKind::kDms) {
    location.dms = {ReadDmsGroup(file, "THE LATITUDE"), ReadDmsGroup(file, "THE LONGITUDE")};
  } else if (kind == LocationKind::kDecimalDegrees) {
    location.position = ReadPair(file, "THE LATITUDE", "THE LONGITUDE");
  } else {
    location.position = ReadPair(file, "X", "Y");
  }
  if (angle == PostingAngle::kIgnored) {
    // The angle is read and dropped, so that the next item is the alternate position.
    file.Double("THE POSTING ANGLE");
  } else {
    location.posting_angle = file.Integer("THE POSTING ANGLE");
    // The angle must lie between -32768 and 32767; 40000 is refused.
    if (!std::in_range<std::int16_t>(location.posting_angle)) {
      throw file.Error("NUMBER TOO LARGE FOR THE POSTING ANGLE");
    }
  }
  location.alternate = ReadPair(file, "THE ALTERNATE POSTING POSITION", "THE ALTERNATE POSTING POSITION");
  return location;
}

void ReadPointValues(ItemReader& file, std::span<float> values) {
  // The length of `values` sets how many items are read, so it must match the column count.
  for (float& value : values) value = file.Single("A COLUMN VALUE");
}

std::optional<std::string> ReadPointValuesAsText(ItemReader& file, int column_count, ItemReader::Surplus surplus) {
  if (column_count == 0) return std::nullopt;
  return file.NumbersAsText(column_count, surplus, "A COLUMN VALUE");
}

GeoPoint GeoPositionOf(const PointLocation& location, LocationKind kind, AngleReader& angles) {
  // `kind` must be the one the location was read with, since only one of `dms` and `position` was
  // filled.
  return kind == LocationKind::kDms ? angles.DmsToDegrees(location.dms) : location.position.AsGeoPoint();
}

}  // namespace punkta
