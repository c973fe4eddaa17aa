#include "posting/site_edits.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "shell/point_data.h"
#include "shell/point_data_writer.h"

namespace punkta::posting {
namespace {

constexpr std::string_view kCartesianRecord =
    R"(!\             \! ######.##### ######.##### ### ######.##### ######.#####)";

constexpr std::array kDecimalScales{1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
constexpr Inches kUnnoticedShift{2 / kPlotterUnitsPerInch};

/// Latitude and longitude on a geographic map, the map's own units on a cartesian one. Nothing beyond the projection.
std::optional<CoordinatePair> InFileUnits(const MapSheet& sheet, MapPoint point) {
  if (sheet.projection() == nullptr) return CoordinatePair{point.x, point.y};
  const Projected<GeoPoint> place = sheet.projection()->Project(point);
  if (!place.ok()) return std::nullopt;
  return CoordinatePair{place.point.latitude, place.point.longitude};
}

/// As an alternate position is loaded.
std::optional<MapPoint> InMapUnits(const MapSheet& sheet, CoordinatePair pair) {
  if (sheet.projection() == nullptr || pair == CoordinatePair{}) return pair.AsMapPoint();
  const Projected<MapPoint> place = sheet.projection()->Project(pair.AsGeoPoint());
  if (!place.ok()) return std::nullopt;
  return place.point;
}

/// A moved label is saved with the templates' five decimals, or with the fewest more that keep it within two plotter
/// units of where it was put; with all its digits where none do.
CoordinatePair Shortened(const MapSheet& sheet, CoordinatePair exact) {
  const std::optional<MapPoint> wanted = InMapUnits(sheet, exact);
  if (!wanted) return exact;
  for (const double scale : kDecimalScales) {
    const CoordinatePair rounded{std::round(exact.first * scale) / scale, std::round(exact.second * scale) / scale};
    const std::optional<MapPoint> reached = InMapUnits(sheet, rounded);
    if (!reached) continue;
    const InchPoint a = sheet.MapToInches(*wanted), b = sheet.MapToInches(*reached);
    if (std::abs(a.x - b.x) <= kUnnoticedShift.value && std::abs(a.y - b.y) <= kUnnoticedShift.value) return rounded;
  }
  return exact;
}

InputError Changed(const ItemReader& input) { return input.Error("THE FILE HAS CHANGED SINCE IT WAS LOADED"); }

void CheckHeader(const MapData& loaded) {
  ItemReader input = ReadFile(loaded.name);
  const PointDataHeader header = ReadPointDataHeader(input);
  if (header.record_count != loaded.header.record_count || header.column_count != loaded.header.column_count ||
      LocationKindOf(header.location_type) != loaded.kind) {
    throw Changed(input);
  }
}

}  // namespace

bool MoveLabel(DataFile& file, std::int32_t record, InchPoint to) {
  const MapSheet& sheet = file.sheet();
  const std::optional<CoordinatePair> exact = InFileUnits(sheet, sheet.InchesToMap(to));
  if (!exact) return false;
  const CoordinatePair saved = Shortened(sheet, *exact);
  const std::optional<MapPoint> shown = InMapUnits(sheet, saved);
  if (!shown) return false;
  file.moved_labels[record] = saved;
  file.sites.SetAlternate(record, *shown);
  return true;
}

void WriteEditedData(const DataFile& file, TextSink& output) {
  const MapData& loaded = file.head.data;
  CheckHeader(loaded);
  ItemReader input = CopyHeaderAndComments(loaded.name, output);
  PointDataWriter writer(output, {.kind = loaded.kind, .cartesian_template = kCartesianRecord, .exact = true});
  for (std::int32_t record = 1; record <= file.sites.record_count(); ++record) {
    const PostingRecord site = file.sites.PostingScratchRead(record);
    PointLocation location = ReadPointLocation(input, loaded.kind);
    // Edits go by record number: in a file that has been sorted meanwhile they would reach the wrong sites.
    if (StoredId(location.id) != site.id) throw Changed(input);
    location.id = site.id;
    location.posting_angle = site.angle;
    if (const auto moved = file.moved_labels.find(record); moved != file.moved_labels.end()) {
      location.alternate = moved->second;
    }
    // What follows the values on their line is the next record, unless there is none.
    const auto surplus = record < file.sites.record_count() ? ItemReader::Surplus::kLeave : ItemReader::Surplus::kCopy;
    writer.WriteRecord(location, ReadPointValuesAsText(input, file.column_count(), surplus));
  }
}

}  // namespace punkta::posting
