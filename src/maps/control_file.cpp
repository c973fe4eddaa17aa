/*
 * Reads the head of a plot control file and checks each group of values as it comes.
 * ReadPlotControlFile opens the point-data file first, because the kind of its locations decides
 * how the corners are obtained, and then takes scale, offset, plotter settings and lettering in
 * the order of the items. It ends in one of three ways: a complete ControlHead, an AbandonedHead
 * that leaves the next step to the caller, or a thrown Fatal for a value that cannot be used. The
 * corners are projected and the size confirmed only after all the groups have been read.
 */
#include "maps/control_file.h"

#include <optional>
#include <utility>

#include "formats/number_form.h"
#include "formats/output_template.h"
#include "maps/corner_entry.h"
#include "maps/status_line.h"
#include "shell/guards.h"
#include "shell/projection_prompt.h"

namespace punkta {
namespace {

using Reason = AbandonedHead::Reason;

constexpr float kLargestSheet = 60;  // inches

struct Lettering {
  int font_number;
  TextStyle style;
};

/// Two reals, echoed on one line.
template <class Pair>
Pair ReadAndEchoPair(Console& console, ItemReader& items, std::string_view first, std::string_view second) {
  // Separate statements fix the order of reading. Inside one expression the two calls could run in
  // either order and swap the values.
  const float a = items.Single(first);
  const float b = items.Single(second);
  console.WriteLine(PrintedForm(a) + PrintedForm(b));
  return {a, b};
}

AbandonedHead RefuseUnitType(PlotShell& shell, const HeadOptions& options) {
  const std::string message = "INVALID UNIT TYPE SPECIFIED.";
  shell.ShowTextScreen();
  shell.console.WriteLine(message);
  shell.console.WriteLine("HIT ANY KEY TO RETRY  OR Q TO QUIT");
  const Key key =
      options.beep_at_invalid_unit_type ? FlushAndWaitKey(shell.console, Sound::kBeep) : shell.console.WaitForKey();
  // Every key other than Q counts as a retry. The retry itself is left to the caller, who sees
  // only the reason.
  return {key.Is('Q') ? Reason::kInvalidUnitTypeQuit : Reason::kInvalidUnitTypeRetry, message};
}

// Takes the first item as the file's name and returns the file with its header already read, so
// the caller's next read from it starts after the header.
std::variant<MapData, AbandonedHead> OpenMapData(PlotShell& shell, ItemReader& items, const HeadOptions& options) {
  const std::string name = items.Text("THE NAME OF THE POINT-DATA FILE");
  shell.console.WriteLine(name);
  std::optional<ItemReader> file = TryOpenInput(shell.files, name);
  if (!file) {
    const std::string message = "AN ERROR HAS OCCURRED IN OPEN OF TABLE FILE : " + name;
    shell.console.WriteLine(message);
    OfferRetry(shell.console, "PROGRAM IS STOPPING");
    return AbandonedHead{Reason::kNoDataFile, message};
  }

  const PointDataHeader header = ReadPointDataHeader(*file, [&](const PointDataHeader& read) {
    if (!options.echo_data_header) return;
    shell.console.WriteLine(PrintedForm(read.record_count) + PrintedForm(read.column_count) +
                            PrintedForm(read.comment_count));
  });
  // Only the first letter decides, in either case. An empty location type gives an empty letter
  // here, which is refused like any other wrong one.
  const std::string letter = UpperCase(header.location_type.substr(0, 1));
  if (letter != "G" && letter != "C") return RefuseUnitType(shell, options);
  if (letter == "G" && options.echo_data_header) shell.console.WriteLine(AngleFormat(header.location_type));
  return MapData{name, *std::move(file), header, CheckLocationFormat(header.location_type)};
}

MapArea ReadMapArea(Shell& shell, ControlFile& control, LocationKind kind) {
  // With any mode but "N" the corners come from EnterMapCorners, and no corner is read from the
  // control file here.
  if (UpperCase(control.items.Text("THE CORNER MODE")) != "N") return EnterMapCorners(shell, kind, control.name);
  MapArea area;
  // Has to come before the corners, since having a projection decides whether they are read as
  // latitude and longitude or as plain x and y.
  if (IsGeographic(kind)) area.projection = AskProjectionFile(shell, kMapProjections, control.name);
  for (CoordinatePair& corner : area.corners) {
    if (area.projection) {
      const GeoPoint point = shell.angles.ReadLatLonDms(control.items, "A CORNER OF THE MAP");
      corner = {point.latitude, point.longitude};
    } else {
      // A braced list is evaluated from left to right, so x is read before y.
      corner = {control.items.Double("THE X OF A CORNER"), control.items.Double("THE Y OF A CORNER")};
    }
  }
  return area;
}

MapScale ReadScale(Console& console, ItemReader& items) {
  const auto scale = ReadAndEchoPair<MapScale>(console, items, "THE X SCALE", "THE Y SCALE");
  // The values have been echoed by now, so the user can see which one was refused.
  if (scale.x == 0 || scale.y == 0) RejectValue("BAD SCALE VALUE FOR X OR Y EQUALS 0.0");
  return scale;
}

void CheckPenSpeedAndForce(float speed, float force) {
  // The limits themselves are allowed: 1 and 80 pass, 80.5 does not.
  if (speed < 1 || speed > 80) RejectValue("SPEED MUST BE BETWEEN 1 AND 80");
  if (force < 1 || force > 8) RejectValue("FORCE MUST BE BETWEEN 1 AND 8");
}

PlotterSetup ReadPlotterSettings(Console& console, ItemReader& items) {
  const std::string rotate = items.Text("THE ROTATE INDICATOR");
  console.WriteLine(rotate);
  if (UpperCase(rotate) != "Y" && UpperCase(rotate) != "N") RejectValue("ROTATE INDICATOR NOT EQUAL TO Y OR N");
  const auto [speed, force] =
      ReadAndEchoPair<std::pair<float, float>>(console, items, "THE PEN SPEED", "THE PEN FORCE");
  CheckPenSpeedAndForce(speed, force);
  return {.rotate = UpperCase(rotate) == "Y", .pen_velocity = speed, .pen_force = force};
}

Lettering ReadLettering(Console& console, ItemReader& items) {
  const int font_number = items.Integer("THE FONT NUMBER");
  const Inches width{items.Single("THE CHARACTER WIDTH")};
  const Inches height{items.Single("THE CHARACTER HEIGHT")};
  console.WriteLine(PrintedForm(font_number) + PrintedForm(width.value) + PrintedForm(height.value));
  if (width.value <= 0 || height.value <= 0) RejectValue("SIZE OF POSTING CHARACTERS ERROR X OR Y SIZE <=0.0");
  // Converted without an offset: 0.1 inch is 101.6 and becomes 102 plotter units. Angle and slant
  // keep their default of 0.
  return {font_number, {{InchesToPlotterUnits(width, 0)}, {InchesToPlotterUnits(height, 0)}}};
}

// Shows the whole message and waits for a key itself, so the exception is marked as already shown.
[[noreturn]] void RefuseLargeMap(Console& console, const std::string& size_line) {
  const std::string message = size_line +
                              "\n\n"
                              "YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED\n"
                              "SINCE ONE OR MORE DIMENSION EXCEEDS 60 INCHES\n"
                              "CHANGE SCALE OR OFFSETS TO REDUCE SIZE";
  console.Beep(2);
  console.WriteLine(message);
  console.WriteLine("HIT ANY KEY TO RETURN TO DOS ");
  console.WaitForKey();
  throw Fatal(message, Fatal::Notice::kAlreadyShown);
}

bool ConfirmMapSize(Console& console, InchPoint size, InchPoint offset, const HeadOptions& options) {
  // The offset counts towards the sheet: a map 50 inches wide with an offset of 12 reaches 62 and
  // is refused, while a reach of exactly 60 passes.
  const InchPoint reach = size + offset;
  if (reach.x > kLargestSheet || reach.y > kLargestSheet) {
    RefuseLargeMap(console, OutputTemplate(options.excess_template).Format({reach.x, reach.y}));
  }
  // The extent is judged without the offset, which would hide an empty map. It must come to 2
  // plotter units each way: 0.001 inch rounds to 1 and is refused, 0.002 inch rounds to 2 and
  // passes.
  if (InchesToPlotterUnits({size.x}, 0) < 2 || InchesToPlotterUnits({size.y}, 0) < 2) {
    RejectValue("THE MAP HAS NO EXTENT - CHECK ITS CORNERS AND SCALES");
  }
  console.WriteLine(OutputTemplate(options.size_template).Format({reach.x, reach.y}));
  // Any answer but "N" goes on, in line with the capital Y in the prompt.
  return console.AskChoice("DO YOU WANT TO CONTINUE?(Y/n): ") != "N";
}

}  // namespace

std::optional<ControlFile> AskPlotControlFileOrQuit(Shell& shell, std::string first_name) {
  // The given name is tried first, if there is one. After a failed open the name is cleared, which
  // sends the next round to the prompt.
  for (std::string name = std::move(first_name);; name.clear()) {
    while (name.empty()) {
      name = shell.console.AskChoice("ENTER PLOT CONTROL FILENAME(QUIT TO EXIT): ");
      // Tested only on a typed answer; a first name of "QUIT" is tried as a file.
      if (name == "QUIT") return std::nullopt;
    }
    if (std::optional<ItemReader> items = TryOpenInput(shell.files, name)) return ControlFile{name, *std::move(items)};
    OfferRetry(shell.console, "AN ERROR HAS OCCURRED IN OPEN OF PLOTTING PARAMETERS FILE " + name);
  }
}

ControlFile AskPlotControlFile(Shell& shell, std::string first_name) {
  std::optional<ControlFile> control = AskPlotControlFileOrQuit(shell, std::move(first_name));
  // ExitProgram must not return, because the next line takes the value out of the optional.
  if (!control) ExitProgram();
  return *std::move(control);
}

std::variant<ControlHead, AbandonedHead> ReadPlotControlFile(PlotShell& shell, ControlFile& control,
                                                             const HeadOptions& options) {
  Console& console = shell.console;
  std::variant<MapData, AbandonedHead> opened = OpenMapData(shell, control.items, options);
  if (const auto* abandoned = std::get_if<AbandonedHead>(&opened)) return *abandoned;
  // A reference into `opened`, which must stay untouched until the data is moved out in the final
  // return.
  auto& data = std::get<MapData>(opened);

  const MapArea area = ReadMapArea(shell, control, data.kind);
  const MapScale scale = ReadScale(console, control.items);
  const auto offset = ReadAndEchoPair<InchPoint>(console, control.items, "THE X OFFSET", "THE Y OFFSET");
  const PlotterSetup plotter = ReadPlotterSettings(console, control.items);
  const Lettering lettering = ReadLettering(console, control.items);

  const Projected<MapLimits> limits = SetMapLimits(area);
  // The sheet is built from the projected limits, so a failed projection has to leave here first.
  if (!limits.ok()) {
    const std::string message = std::string(limits.status.message) + "\nA CORNER OF THE MAP CANNOT BE PROJECTED";
    console.WriteLine(message);
    return AbandonedHead{Reason::kUnprojectableCorner, message};
  }
  const MapSheet sheet(area, limits.point, scale);
  // The high corner of the sheet's window serves as the map's size in inches. A refusal carries no
  // message, as it was the user's own choice.
  if (!ConfirmMapSize(console, sheet.window().high, offset, options)) return AbandonedHead{Reason::kDeclined, ""};
  return ControlHead{std::move(data), sheet, offset, plotter, lettering.font_number, lettering.style};
}

// Prints nothing here: the exception carries the text and the kind of notice, so callers such as
// CheckPenSpeedAndForce need no console.
void RejectValue(const std::string& message) { throw Fatal(message, Fatal::Notice::kBeepAndShow); }

}  // namespace punkta
