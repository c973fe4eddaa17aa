#include "sections/plot.h"

#include <utility>
#include <variant>
#include <vector>

#include "maps/control_file.h"
#include "maps/site_placing.h"

namespace punkta::sections {
namespace {

constexpr std::string_view kMapSizeTemplate = "MAP SIZE(X,Y)= ##.### ##.###";
constexpr HeadOptions kHeadOptions{.echo_data_header = true,
                                   .beep_at_invalid_unit_type = true,
                                   .size_template = kMapSizeTemplate,
                                   .excess_template = kMapSizeTemplate};

SiteScratch LoadPointRecords(Shell& shell, MapData data, const MapSheet& sheet) {
  SiteScratch sites(shell, data.header.column_count);
  shell.console.WriteLine("WAIT - PROGRAM IS LOADING DATA TO A SCRATCH FILE");
  SkipCommentLines(data.file, data.header);
  std::vector<float> values(data.header.column_count);
  for (std::int32_t i = 0; i < data.header.record_count; ++i) {
    const PointLocation location = ReadPointLocation(data.file, data.kind);
    ReadPointValues(data.file, values);
    if (const std::optional<PlacedSite> site = PlaceSite(shell, sheet, location, data.kind)) {
      sites.SiteScratchWrite({.id = location.id,
                              .position = {site->position.x, site->position.y},
                              .alternate = {site->alternate.x, site->alternate.y},
                              .posting_angle = static_cast<float>(location.posting_angle)},
                             values);
    }
  }
  sites.Flush();
  return sites;
}

Plot LoadPlot(PlotShell& shell, ControlHead head, ItemReader& control_items) {
  // The plan comes first, so that a fault in it neither waits for a long load nor leaves a scratch file behind.
  SectionPlan plan = ReadSectionPlan(control_items, head.data.header.column_count);
  shell.console.WriteLine("WAIT - PROGRAM IS LOADING A FONT");
  shell.LoadFont(head.font_number);
  return {head.sheet, head.plotter, std::move(plan), LoadPointRecords(shell, std::move(head.data), head.sheet)};
}

/// Returns when the user has asked for another try. A map whose size the user declines ends the run normally, and any
/// other fault as a fatal one.
void EndUnlessRetried(const AbandonedHead& abandoned) {
  if (abandoned.reason == AbandonedHead::Reason::kInvalidUnitTypeRetry) return;
  if (abandoned.reason == AbandonedHead::Reason::kDeclined) ExitProgram();
  throw Fatal(abandoned.message, Fatal::Notice::kAlreadyShown);
}

}  // namespace

Plot StartNewPlot(PlotShell& shell) {
  while (true) {
    shell.ShowTextScreen();
    ControlFile control = AskPlotControlFile(shell, shell.invocation.command_line);
    std::variant<ControlHead, AbandonedHead> outcome = ReadPlotControlFile(shell, control, kHeadOptions);
    if (auto* head = std::get_if<ControlHead>(&outcome)) return LoadPlot(shell, std::move(*head), control.items);
    EndUnlessRetried(std::get<AbandonedHead>(outcome));
  }
}

}  // namespace punkta::sections
