/*
 * Runs one kind of input through the code that reads it and then uses the result, by projecting,
 * drawing or plotting to OUT.HPG. Where there is nothing usable, a function returns early or, in
 * ReadHead, throws Fatal. std::logic_error is kept for wrong results: a number that is not finite,
 * or a control character in the stream host's output. The files have fixed names, under which the
 * scenarios must supply them.
 */
#include "fuzz/readers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "graphics/symbol.h"
#include "maps/control_file.h"
#include "platform/hosts/stream_host.h"
#include "posting/registered_plot.h"
#include "posting/variable_block.h"
#include "projection/projection_file.h"
#include "sections/pen_table.h"
#include "sections/section_plan.h"
#include "shell/hard_copy.h"
#include "shell/point_data.h"
#include "support/work_folder.h"

namespace punkta::fuzz {
namespace {

void RequireFinite(double first, double second) {
  if (!std::isfinite(first) || !std::isfinite(second)) throw std::logic_error("a result is not finite");
}

HardCopy OpenPlotFile(Shell& shell) {
  return {shell.console, shell.files.OpenOutput("OUT.HPG", Opening::kCreate), {}, {{0, 0}, {9000, 7000}}};
}

/// Ends the program unless the head is sound.
ControlHead ReadHead(PlotShell& shell, ControlFile& control) {
  std::variant<ControlHead, AbandonedHead> head =
      ReadPlotControlFile(shell, control, {.size_template = "## ##", .excess_template = "## ##"});
  if (!std::holds_alternative<ControlHead>(head)) throw Fatal("ABANDONED");
  return std::get<ControlHead>(std::move(head));
}

}  // namespace

void UsePointData(Shell& shell) {
  ItemReader file = shell.files.OpenInput("IN.DAT");
  const PointDataHeader header = ReadPointDataHeader(file);
  // The kind decides how many items a location takes, so it must be known before the first record.
  const LocationKind kind = CheckLocationFormat(header.location_type);
  SkipCommentLines(file, header);
  std::vector<float> values(header.column_count);
  for (std::int32_t record = 0; record < header.record_count; ++record) {
    const GeoPoint place = GeoPositionOf(ReadPointLocation(file, kind), kind, shell.angles);
    RequireFinite(place.latitude, place.longitude);
    ReadPointValues(file, values);
    for (const float value : values) RequireFinite(value, value);
  }
}

void UseProjection(Shell& shell) {
  ItemReader file = shell.files.OpenInput("MAP.PRJ");
  const std::optional<Projection> projection = ReadProjectionParameters(file, {}, shell.angles, shell.console);
  if (!projection) return;
  // Takes a projected point back to the globe. A refusal is accepted, but a place reported as ok
  // must be finite.
  const auto back = [&](MapPoint point) {
    if (const auto place = projection->Project(point); place.ok())
      RequireFinite(place.point.latitude, place.point.longitude);
  };
  // Besides ordinary places there are a pole on the 180th meridian and 1e300, whose square
  // overflows a double.
  for (const GeoPoint place : {GeoPoint{39, -106}, {0, 0}, {90, 180}, {-90, 74}, {-39, 74}, {1e300, -1e300}}) {
    const Projected<MapPoint> point = projection->Project(place);
    if (!point.ok()) continue;
    RequireFinite(point.point.x, point.point.y);
    back(point.point);
  }
  // These points come from no forward projection, so the inverse may also meet positions off the
  // map.
  for (const MapPoint point : {MapPoint{0, 0}, {-90, 4300}, {2e4, -2e4}, {1e300, 1e-300}}) back(point);
}

void UseSymbols(Shell& shell) {
  constexpr float kSize = 40;
  ItemReader file = shell.files.OpenInput("CONFIG8.SYM");
  const SymbolSet set = ReadSymbolSet(file);
  HardCopy plot = OpenPlotFile(shell);
  for (const Symbol& symbol : set.symbols) {
    if (!IsDrawableSize(symbol, kSize)) continue;
    DrawSymbol(plot.device(), {500, 500}, RotateSymbol(ScaleSymbol(symbol, kSize), {1}));
  }
  plot.Close();
}

void UseFont(Shell& shell) {
  ItemReader file = shell.files.OpenInput("0.FNT");
  const std::optional<StrokeFont> font = ReadFontTable(file);
  if (!font) return;
  HardCopy plot = OpenPlotFile(shell);
  // The font of the scenarios has entries for -, 0, 1 and A alone, so the point, the carriage
  // return and byte 255 try characters missing from the table.
  PlotText(plot.device(), *font, {500, 500}, "A-1.0\r\xFF", {{80}, {100}, {30}, {10}});
  plot.Close();
}

void UseScreenKind(Shell& shell) { FitViewport(PlotShell(shell).screen_kind(), 4, 3, 100); }

void UsePlotter(Shell& plain_shell) {
  PlotShell shell(plain_shell);
  PlotterSetup setup{.rotate = true};
  setup.line_types = sections::ReadPenTable(shell);
  HardCopy plot(shell.console, ConnectPlotter(shell.console, ReadPlotterDeviceString(shell)), setup);
  // Starts at -1, so that a line type below the table is asked for too.
  for (int line_type = -1; line_type <= sections::kPenTableRows; ++line_type) plot.device().SetLineType(line_type);
  plot.device().PlotMove(plot.device().ToUnits(InchPoint{1, 1}));
  plot.Close();
}

void UseRegistration(Shell& shell) { posting::ReplayRegisteredPlot(shell.console, "COM1:", {}); }

void UseStreamHost(Shell& /*shell*/) {
  // The host works on bare descriptors, so the files are declared before it and outlive it.
  const OpenFile typed("TYPED.TXT", Opening::kRead), shown("SHOWN.TXT", Opening::kCreate);
  StreamHost host(typed.descriptor(), shown.descriptor());
  RunProgram(host, {}, [](Shell& shell) {
    // Has no exit of its own: a console call must end the program.
    while (true) {
      shell.console.PauseKeyHandler();
      if (shell.console.WaitForKey() == kEnterKey) shell.console.Ask<double, std::string>("ANSWER: ");
    }
  });
  host.Finish();
  // Taking the byte as unsigned keeps those above 127 from counting as less than a blank.
  const auto is_control = [](unsigned char byte) { return (byte < ' ' && byte != '\n') || byte == 127; };
  if (std::ranges::any_of(Contents("SHOWN.TXT"), is_control)) throw std::logic_error("a control character is shown");
}

void UseSectionControl(Shell& plain_shell) {
  PlotShell shell(plain_shell);
  ControlFile control = AskPlotControlFile(shell, "MAP.CTL");
  // ReadHead runs first, as the argument, and leaves the items at the section that follows the
  // head.
  sections::ReadSectionPlan(control.items, ReadHead(shell, control).data.header.column_count);
}

void UsePostingControl(Shell& plain_shell) {
  PlotShell shell(plain_shell);
  shell.LoadSymbols();
  ControlFile control = AskPlotControlFile(shell, "MAP.CTL");
  // Head, title line and class tables stand in this order in the file, and a call takes up where
  // the one before it stopped.
  const int column_count = ReadHead(shell, control).data.header.column_count;
  posting::ReadTitleLine(control.items);
  while (posting::ReadClassTable(shell, control.items, column_count)) {
  }
}

}  // namespace punkta::fuzz
