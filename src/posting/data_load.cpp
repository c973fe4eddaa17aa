/*
 * Builds a `DataFile` from a control file that has been read as far as its title line. The font
 * and title come first, then the data records go one by one into the scratch file, with their
 * position, values and exclusion mark.
 */
#include "posting/data_load.h"

#include <span>
#include <utility>
#include <vector>

#include "maps/site_placing.h"

namespace punkta::posting {
namespace {

void ReadPostingRecord(Shell& shell, ItemReader& input, std::span<float> values, DataFile& file) {
  const LocationKind kind = file.head.data.kind;
  const PointLocation location = ReadPointLocation(input, kind);
  const std::optional<PlacedSite> placed = PlaceSite(shell, file.sheet(), location, kind);
  // Read even when the site could not be placed, since the input must stand at the next record
  // afterwards.
  ReadPointValues(input, values);

  const auto [position, alternate] = placed.value_or(PlacedSite{});
  // A site that could not be placed is stored too, with default positions and marked as excluded,
  // so it still counts towards the loop in `ReadRecords`.
  const bool excluded = !placed || file.exclusion.IsExcluded(position);
  file.sites.PostingScratchWrite(
      {location.id, position, alternate, static_cast<std::int16_t>(location.posting_angle), excluded}, values);
}

void ReadRecords(Shell& shell, ItemReader input, DataFile& file) {
  const PointDataHeader& header = file.head.data.header;
  SkipCommentLines(input, header);
  std::vector<float> values(header.column_count);
  while (file.sites.record_count() < header.record_count) ReadPostingRecord(shell, input, values, file);
  file.sites.Flush();
}

}  // namespace

DataFile LoadPostingData(PlotShell& shell, ControlFile control, ControlHead head, ExclusionFile exclusion) {
  shell.console.WriteLine("WAIT - PROGRAM IS LOADING A FONT");
  shell.LoadFont(head.font_number);
  // The title must be read before `control` is moved into `file` below, just as the column count
  // is taken before `head` is moved.
  const TitleLine title = ReadTitleLine(control.items);
  PostingScratch sites(shell, head.data.header.column_count);
  DataFile file{std::move(control), std::move(head), std::move(exclusion), title, std::move(sites)};
  shell.console.WriteLine("WAIT - PROGRAM IS LOADING DATA");
  // The reader is moved out of `file` and ends with this call, while the header beside it stays in
  // use.
  ReadRecords(shell, std::move(file.head.data.file), file);
  shell.console.GiveTimeToRead();
  return file;
}

}  // namespace punkta::posting
