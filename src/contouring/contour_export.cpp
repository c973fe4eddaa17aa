/*
 * Stores contour lines in a map data base, with a code that tells primary levels from secondary
 * ones. All questions are asked before the data base is created. Whether there is a projection
 * settles its form, and with it both the corners asked for and the coordinates stored. Lines that
 * cannot be projected back are counted on the way and reported after the data base is closed.
 */
#include "contouring/contour_export.h"

#include <chrono>
#include <string>
#include <vector>

#include "contouring/corner_dialogue.h"
#include "formats/number_form.h"
#include "graphics/map_base.h"
#include "shell/guards.h"

namespace punkta::contouring {
namespace {

/// The feature codes of the contours. Counted from the minimum, every `period`th level is a primary one.
struct LineCodes {
  float primary, secondary;
  int period;
};

bool IsLineCode(float code) { return (code >= 1 && code <= 99) || (code >= 600 && code <= 699); }

LineCodes AskLineCodes(Console& console) {
  while (true) {
    const auto primary = console.Ask<float>("ENTER KARTEX CODE FOR PRIMARY CONTOUR LINES (1-99): ");
    const auto secondary = console.Ask<float>("ENTER KARTEX CODE FOR SECONDARY CONTOUR LINES (1-99): ");
    if (IsLineCode(primary) && IsLineCode(secondary)) {
      const int period = console.Ask<int>("ENTER NUMBER OF INTERVALS BETWEEN PRIMARY CONTOURS: ");
      // The period later divides in a remainder, so it must not be 0. With the 1 put in its place
      // every level is primary.
      return {primary, secondary, period == 0 ? 1 : period};
    }
    console.Beep();
    console.WriteLine("INVALID CODE USE 1 THRU 99 OR 600 THRU 699 FOR LINES");
    console.WriteLine("RETURNING TO ALLOW NEW VALUE TO BE ENTERED");
  }
}

/// Nothing when a point of the line has no latitude and longitude.
std::optional<std::vector<MapBasePoint>> StoredPoints(const ContourLine& line,
                                                      const std::optional<Projection>& projection) {
  std::vector<MapBasePoint> points;
  for (const Location at : line.points) {
    if (!projection) {
      points.emplace_back(at.x, at.y);
    } else if (const Projected<GeoPoint> place = projection->Project(OnMap(at)); place.ok()) {
      points.emplace_back(place.point.latitude, place.point.longitude);
    } else {
      // One point that fails gives up the whole line, so that no line is stored with a piece
      // missing.
      return std::nullopt;
    }
  }
  return points;
}

}  // namespace

void WriteContourDataBase(Shell& shell, const LineFile& lines, const ContourParameters& parameters,
                          const std::optional<Projection>& projection) {
  Console& console = shell.console;
  const MapBaseForm form = projection ? MapBaseForm::kGeographic : MapBaseForm::kCartesian;
  const std::string name = AskMapBaseName(shell, "ENTER OUTPUT DATA BASE NAME: ");
  const auto title = console.Ask<std::string>("ENTER OUTPUT TITLE(16 MAX.): ");
  const MapBaseCorners corners = AskDataBaseCorners(shell, form);
  const LineCodes codes = AskLineCodes(console);

  MapBase base(shell.files, name, title, corners, form);
  int left_out = 0;
  lines.ForEachLine([&](const ContourLine& line) {
    // Levels are compared as whole counts of intervals, which rounding in the level does not
    // disturb. With a minimum of 10, an interval of 5 and a period of 4, level 30 is 4 intervals
    // up and primary, while 25 is 3 up and secondary.
    const bool primary = IntervalsUpTo(line.level, parameters) % codes.period == 0;
    if (const auto points = StoredPoints(line, projection)) {
      base.WriteMapRecord({primary ? codes.primary : codes.secondary, line.level}, *points);
    } else {
      ++left_out;
    }
  });
  base.Close();

  if (left_out == 0) return;
  console.Beep();
  console.WriteLine("LINES LEFT OUT BECAUSE THEY CANNOT BE PROJECTED BACK:" + GeneralForm(left_out));
  console.WaitOrKey(std::chrono::seconds(5));
}

}  // namespace punkta::contouring
