#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/item_reader.h"
#include "formats/text.h"
#include "projection/dms.h"

// The point-data file: a header, comment lines, and one record for each site. It is read in that order, each record as
// `ReadPointLocation` and then `ReadPointValues`. Whatever cannot be read is an `InputError`.

namespace punkta {

inline constexpr int kMostColumns = 50;

/// A point id is cut to this length wherever it is stored or written.
inline constexpr std::size_t kIdLength = 15;

/// A point id as a record keeps it: without its outer blanks, cut to `kIdLength`, and without blanks the cut leaves.
inline std::string_view StoredId(std::string_view id) { return Trimmed(Trimmed(id).substr(0, kIdLength)); }

struct PointDataHeader {
  std::int32_t record_count = 0;
  int column_count = 0;
  int comment_count = 0;
  std::string location_type;  ///< as written
};

enum class LocationKind { kNone, kCartesian, kDecimalDegrees, kDms, kUnknown };

constexpr bool IsGeographic(LocationKind kind) {
  return kind == LocationKind::kDecimalDegrees || kind == LocationKind::kDms;
}

/// Two coordinates in the order of the file: x and y, or latitude and longitude in decimal degrees.
struct CoordinatePair {
  double first = 0, second = 0;
  friend bool operator==(CoordinatePair, CoordinatePair) = default;

  GeoPoint AsGeoPoint() const { return {first, second}; }
  MapPoint AsMapPoint() const { return {first, second}; }
};

/// A record without its values.
struct PointLocation {
  std::string id;
  CoordinatePair position;  ///< in a DMS file: see `dms`
  DmsPosition dms;          ///< in a DMS file only
  int posting_angle = 0;    ///< fits 16 bits
  CoordinatePair alternate;

  /// An alternate posting position of 0, 0 means none.
  bool has_alternate() const { return alternate != CoordinatePair{}; }
};

/// Fatal with more than 50 columns; `echo` sees the header before that is tested.
PointDataHeader ReadPointDataHeader(ItemReader& file, const std::function<void(const PointDataHeader&)>& echo = {});

/// The upper-cased characters that name the angle format of a geographic location type.
std::string AngleFormat(std::string_view location_type);

/// What a location type stands for, in any letter case; nothing for a geographic one that is neither DD nor DMS.
std::optional<LocationKind> LocationKindOf(std::string_view location_type);

/// The same, with the bad angle format fatal. An unknown letter passes, and fails at the first record.
LocationKind CheckLocationFormat(std::string_view location_type);

void SkipCommentLines(ItemReader& file, const PointDataHeader& header);

/// Writes each comment line to `output` as it stands.
void CopyCommentLines(ItemReader& file, const PointDataHeader& header, TextSink& output);

/// A program that has no use for the posting angle takes any number in its place.
enum class PostingAngle { kWanted, kIgnored };

/// The id and, unless `kind` is `kNone`, the position, the posting angle and the alternate position. A wanted posting
/// angle must fit 16 bits. An unknown location type fails here, at the first record.
PointLocation ReadPointLocation(ItemReader& file, LocationKind kind, PostingAngle angle = PostingAngle::kWanted);

/// One value for each element of `values`. It fills the caller's buffer, which a load of many records reuses.
void ReadPointValues(ItemReader& file, std::span<float> values);

/// In place of `ReadPointValues`: the values as the text they were written in. Nothing when there are no columns.
std::optional<std::string> ReadPointValuesAsText(ItemReader& file, int column_count, ItemReader::Surplus surplus);

/// Latitude and longitude of a geographic record, whichever its angle format.
GeoPoint GeoPositionOf(const PointLocation& location, LocationKind kind, AngleReader& angles);

}  // namespace punkta
