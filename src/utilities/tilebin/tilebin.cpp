/*
 * Rewrites a point-data file with its records grouped by block. `LoadSites` puts the records into
 * a scratch file and keeps their coordinates in memory, where the block keys are assigned and
 * sorted. `WriteSortedPoints` then fetches the records from the scratch file in the order of the
 * keys. The record number, counted from 1, ties keys, scratch records and DMS positions together,
 * so all of them must be filled in input order.
 */
#include "utilities/tilebin/tilebin.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/guards.h"
#include "shell/point_data_writer.h"
#include "shell/site_scratch.h"
#include "utilities/start_up.h"
#include "utilities/tilebin/blocks.h"

namespace punkta::utilities {
namespace {

constexpr Title kTitle{.name = " T  I  L  E  B  I  N"};
constexpr float kDefaultBlocks = 10;
constexpr std::string_view kCartesianTemplate =
    R"(!\             \! #######.##### #######.##### ### ######.##### ######.#####)";
constexpr std::string_view kValueTemplate = " ######.#####";

/// The records of the input file between loading and writing.
struct LoadedSites {
  LocationKind kind;
  int column_count;
  SiteScratch scratch;
  std::vector<MapPoint> places{};  ///< in a geographic file x is the longitude
  std::vector<DmsPosition> dms{};  ///< of a DMS file: the scratch record has room for decimal degrees only

  /// Takes the next record of `input`. `values` is room for one record's values.
  void ReadBlockPoint(ItemReader& input, AngleReader& angles, std::span<float> values);
};

/// An empty location type counts as geographic, and so lacks its angle format.
LocationKind CheckCoordinateKind(const PointDataHeader& header) {
  // "G" stands in for an empty type, so that the check treats both alike.
  return CheckLocationFormat(header.location_type.empty() ? "G" : header.location_type);
}

// Adds to `places` and the scratch file for every record, and to `dms` for DMS files. All must
// grow in step, as they are later looked up by the same record number.
void LoadedSites::ReadBlockPoint(ItemReader& input, AngleReader& angles, std::span<float> values) {
  PointLocation location = ReadPointLocation(input, kind);
  if (IsGeographic(kind)) {
    const GeoPoint point = GeoPositionOf(location, kind, angles);
    location.position = {point.latitude, point.longitude};
    // The position keeps latitude first, as the file does, but the place needs longitude as x, so
    // that columns run across and rows up.
    places.push_back({point.longitude, point.latitude});
  } else {
    places.push_back(location.position.AsMapPoint());
  }
  if (kind == LocationKind::kDms) dms.push_back(location.dms);

  // Fills the caller's buffer, which has to happen before the scratch write that passes it on.
  ReadPointValues(input, values);
  scratch.SiteScratchWrite(
      {location.id, location.position, location.alternate, static_cast<float>(location.posting_angle)}, values);
}

LoadedSites LoadSites(Shell& shell, ItemReader& input) {
  const PointDataHeader header = ReadPointDataHeader(input);
  const LocationKind kind = CheckCoordinateKind(header);
  shell.console.WriteLine();
  shell.console.WriteLine("LOADING DATA TO SCRATCH FILE");
  LoadedSites sites{kind, header.column_count, SiteScratch(shell, header.column_count)};
  // Only geographic and cartesian kinds get past this point; any other stops the run before a
  // record is read.
  if (!IsGeographic(kind) && kind != LocationKind::kCartesian) {
    throw input.Error("EXPECTED GDD, GDMS OR C FOR THE LOCATION TYPE, FOUND \"" + header.location_type + '"');
  }

  SkipCommentLines(input, header);
  // One buffer serves all records, each overwriting the values of the one before.
  std::vector<float> values(header.column_count);
  for (std::int32_t record = 0; record < header.record_count; ++record) {
    sites.ReadBlockPoint(input, shell.angles, values);
  }
  // Comes after the last write and before `WriteSortedPoints` starts reading records back.
  sites.scratch.Flush();
  return sites;
}

BlockCounts AskBlockCounts(Console& console, LocationKind kind) {
  const auto ask = [&console](const Prompt& prompt) {
    const auto count = console.Ask<float>(prompt);
    // Zero or a negative number means the default of 10. Fractions are kept, so 2.5 is a valid
    // count.
    return count > 0 ? count : kDefaultBlocks;
  };
  while (true) {
    BlockCounts counts{};
    // Geographic files are asked for latitude first, cartesian ones for x first, so rows and
    // columns are filled in a different order.
    if (IsGeographic(kind)) {
      counts.rows = ask("NUMBER OF BLOCKS IN LATITUDE: ");
      counts.columns = ask("NUMBER OF BLOCKS IN LONGITUDE: ");
    } else {
      counts.columns = ask("NUMBER OF BLOCKS IN X: ");
      counts.rows = ask("NUMBER OF BLOCKS IN Y: ");
    }
    // The limit applies to both: 150 rows and 10 columns beep, and both questions come again.
    // `Rank` relies on it to pack row and column into eight bits each.
    if (counts.rows <= kMostBlocks && counts.columns <= kMostBlocks) return counts;
    console.Beep();
  }
}

void WriteSortedPoints(const LoadedSites& sites, std::span<const BlockKey> order, TextSink& output) {
  // The DMS fields hold whole degrees and minutes, and would move a site that was given as 30.5 minutes.
  const bool is_dms = sites.kind == LocationKind::kDms;
  PointDataWriter writer(output, {.kind = sites.kind, .cartesian_template = kCartesianTemplate, .exact = is_dms});
  const OutputTemplate value_template(kValueTemplate, Overflow::kWiden);
  std::string values;
  // `order` is sorted, so `block.record` jumps about in the scratch file, whose records stay in
  // input order.
  for (const BlockKey& block : order) {
    // The string is used again for every record and would otherwise pile up the values of earlier
    // ones.
    values.clear();
    for (int column = 1; column <= sites.column_count; ++column) {
      value_template.AppendTo(values, {Exact{sites.scratch.Value(block.record, column)}});
    }
    const SiteRecord site = sites.scratch.SiteScratchRead(block.record);
    writer.WriteRecord({.id = std::string(site.id),
                        .position = site.position,
                        .dms = is_dms ? sites.dms[block.record - 1] : DmsPosition{},
                        .posting_angle = static_cast<int>(site.posting_angle),
                        .alternate = site.alternate},
                       values);
  }
}

}  // namespace

void TilebinMain(Shell& shell) {
  ItemReader input = StartUtility(shell, kTitle, "ENTER PUNKTA FILENAME: ");
  const LoadedSites sites = LoadSites(shell, input);
  // The keys are numbered by position in `places`, which matches the record numbers of the scratch
  // file.
  std::vector<BlockKey> order = AssignBlockKeys(sites.places, AskBlockCounts(shell.console, sites.kind));
  SortBlockKeys(order);

  TextOutput output = AskNewOutputFile(shell);
  // Works from the file's name, because `input` has already been read past the header and comment
  // lines.
  CopyHeaderAndComments(input.name(), output);
  WriteSortedPoints(sites, order, output);
  output.Close();
}

}  // namespace punkta::utilities
