/*
 * Turns an open point-data file into a survey for contouring, and deals with points that share a
 * location. LoadContourPoints reads the header, asks its questions, then takes the records one at
 * a time: each position is projected if it is geographic, converted to singles, tested against the
 * trim polygon and handed to Accept. Accept stores the point in the scratch file and in `samples`
 * under the same number, and later steps rely on that match. CheckDuplicatePoints works on the
 * finished survey, and either ends the run on a repeat or packs both stores so that they still
 * match.
 */
#include "contouring/point_input.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "formats/number_form.h"
#include "platform/interrupt.h"
#include "shell/guards.h"
#include "shell/point_data.h"
#include "shell/projection_prompt.h"

namespace punkta::contouring {
namespace {

constexpr int kMostPoints = 3001;

/// `number` as a single whose difference from any other such is finite.
float Usable(double number, const ItemReader& file) {
  // Two values at opposite limits, +max/2 and -max/2, differ by max, which a float still holds.
  // The test comes before the cast because converting a double beyond the float range is
  // undefined.
  if (std::abs(number) > std::numeric_limits<float>::max() / 2) throw file.Error("NUMBER TOO LARGE TO BE CONTOURED");
  return static_cast<float>(number);
}

Location UsableLocation(MapPoint point, const ItemReader& file) {
  return {Usable(point.x, file), Usable(point.y, file)};
}

LocationKind CheckHeader(const PointDataHeader& header) {
  const LocationKind kind = CheckLocationFormat(header.location_type);
  if (kind != LocationKind::kCartesian && !IsGeographic(kind)) {
    throw Fatal("INPUT FILE HAS NO LOCATIONS - ITS LOCATION TYPE MUST BE C, GDD OR GDMS", Fatal::Notice::kBeepAndShow);
  }
  if (header.column_count == 0) throw Fatal("INPUT FILE HAS NO DATA COLUMNS", Fatal::Notice::kBeepAndShow);
  return kind;
}

/// Pairs of x and y, or of latitude and longitude in decimal degrees.
MapPolygon ReadTrimPolygon(ItemReader& file, const std::optional<Projection>& projection) {
  std::vector<MapPoint> vertices;
  do {
    // Braces fix the order of evaluation from left to right, so the first number in the file
    // becomes the first coordinate.
    const CoordinatePair pair{file.Double("A POLYGON VERTEX"), file.Double("THE SECOND COORDINATE OF A VERTEX")};
    const auto vertex = projection ? projection->Project(pair.AsGeoPoint()) : Projected<MapPoint>{pair.AsMapPoint()};
    if (!vertex.ok()) throw file.Error(vertex.status.message);
    vertices.push_back(OnMap(UsableLocation(vertex.point, file)));
  } while (!file.AtEnd());
  return MapPolygon(std::move(vertices));
}

Trim AskTrimPolygon(Shell& shell, const std::optional<Projection>& projection) {
  if (!shell.console.AskYes("DO YOU WANT TO USE A POLYGON TRIM FILE?(y/N): ")) return std::nullopt;
  while (true) {
    const auto name = shell.console.Ask<std::string>("ENTER FILENAME FOR POLYGON TRIM: ");
    if (std::optional<ItemReader> file = TryOpenInput(shell.files, name)) return ReadTrimPolygon(*file, projection);
    shell.console.WriteLine("AN ERROR HAS OCCURRED OPENING POLYGON TRIMMING FILE");
  }
}

int AskSelectedColumn(Console& console, int column_count) {
  const Prompt prompt = "ENTER SELECTED COLUMN: ";
  while (true) {
    const int column = console.Ask<int>(prompt);
    // An answer of 0 passes and becomes column 1. With four columns, 0 and 1 give 1, 4 gives 4,
    // and -1 or 5 is asked again. CheckHeader has already refused a file without columns, so
    // `values[column - 1]` stays in range.
    if (column >= 0 && column <= column_count) return std::max(column, 1);
    console.Refuse(prompt, "THE COLUMN MUST BE FROM 1 TO" + GeneralForm(column_count));
  }
}

/// Nothing, after a message, for a point that cannot be projected.
std::optional<MapPoint> PositionOnMap(Shell& shell, const PointLocation& location, LocationKind kind,
                                      const std::optional<Projection>& projection) {
  if (!projection) return location.position.AsMapPoint();
  const Projected<MapPoint> projected = projection->Project(GeoPositionOf(location, kind, shell.angles));
  if (projected.ok()) return projected.point;
  shell.console.Notify("POINT " + location.id + " IS LEFT OUT: " + std::string(projected.status.message));
  return std::nullopt;
}

void Accept(Screen& screen, Survey& survey, const PointRecord& point) {
  // The count before the push is the number of the new point, in the scratch file as in `samples`.
  // Points that were trimmed or could not be projected never get here, so they do not count toward
  // the limit.
  const int count = static_cast<int>(survey.samples.size());
  if (count == kMostPoints) {
    screen.Clear();
    throw Fatal(std::string("RANDOM POINTS FILE CONTAINS TOO MANY LOCATIONS.\n") +
                (survey.projection ? "PROGRAM HAS A 3004 POINT LIMITATION." : "PROGRAM HAS A 3000 POINT LIMITATION."));
  }
  survey.scratch.PointScratchWrite(count, point);
  survey.samples.push_back(point.sample);
}

/// Names every pair of points at one location, and says whether there was one.
bool ListDuplicates(Console& console, const Survey& survey) {
  const int count = static_cast<int>(survey.samples.size());
  const auto id = [&](int point) { return survey.scratch.PointScratchRead(point).id; };
  bool found = false;
  for (int first = 0; first < count; ++first) {
    ThrowIfInterrupted();
    for (int second = first + 1; second < count; ++second) {
      if (survey.samples[first].at != survey.samples[second].at) continue;
      console.WriteLine("DUPLICATE POINT " + id(first) + id(second));
      found = true;
    }
  }
  return found;
}

/// The first point at each location stays, and keeps its place in the scratch file.
Survey WithoutRepeats(Survey survey) {
  const int count = static_cast<int>(survey.samples.size());
  std::set<std::pair<float, float>> taken;
  survey.samples.clear();
  for (int point = 0; point < count; ++point) {
    const PointRecord record = survey.scratch.PointScratchRead(point);
    if (taken.emplace(record.sample.at.x, record.sample.at.y).second) {
      // Each kept point moves down by the repeats found so far, so no record is overwritten before
      // it is read. For locations A, B, A, C the third point is dropped and C moves from 3 to 2.
      // Records past the new end stay in the scratch file, so the count to go by is
      // `samples.size()`.
      survey.scratch.PointScratchWrite(point - survey.repeats_left_out, record);
      survey.samples.push_back(record.sample);
    } else {
      ++survey.repeats_left_out;
    }
  }
  return survey;
}

}  // namespace

Survey LoadContourPoints(Shell& shell, ItemReader file) {
  Console& console = shell.console;
  const PointDataHeader header = ReadPointDataHeader(file);
  const LocationKind kind = CheckHeader(header);
  shell.screen.Clear();
  std::optional<Projection> projection;
  // The projection must be known before the trim polygon is read, because geographic vertices are
  // projected as they come in.
  if (IsGeographic(kind)) projection = PromptProjectionFile(shell, {});
  const Trim trim = AskTrimPolygon(shell, projection);
  const bool take_all = !trim || console.AskYes("DO YOU WANT TO INCLUDE POINTS OUTSIDE THE POLYGON BORDER?(y/N): ");
  Survey survey{projection, trim, PointScratch(shell)};
  const int column = AskSelectedColumn(console, header.column_count);

  console.WriteLine("READING DATA - STANDBY");
  SkipCommentLines(file, header);
  std::vector<float> values(header.column_count);
  for (std::int32_t record = 0; record < header.record_count; ++record) {
    const PointLocation location = ReadPointLocation(file, kind, PostingAngle::kIgnored);
    // The values are read even for a point that will be dropped, so that the file stands at the
    // next record when the loop goes on.
    ReadPointValues(file, values);
    const std::optional<MapPoint> position = PositionOnMap(shell, location, kind, projection);
    if (!position) continue;
    const Location at = UsableLocation(*position, file);
    if (take_all || Admits(trim, at)) {
      Accept(shell.screen, survey, {location.id, {at, Usable(values[column - 1], file)}});
    }
  }
  survey.scratch.Flush();
  if (trim && survey.samples.empty()) {
    shell.screen.Clear();
    throw Fatal("POLYGON TRIM RESULTED IN NO DATA VALUES");
  }
  return survey;
}

// Declining the check does not keep the repeats: they are dropped without being named.
Survey CheckDuplicatePoints(Console& console, Survey survey) {
  if (!console.AskYes("CHECK FOR DUPLICATES?(Y/n): ")) return WithoutRepeats(std::move(survey));
  console.WriteLine("CHECKING DATA FOR DUPLICATE LOCATIONS - STANDBY");
  if (ListDuplicates(console, survey)) {
    throw Fatal("PROGRAM CANNOT PROCEED SINCE INPUT DATA FILE HAS DUPLICATE\nPOINTS - FIX AND RETRY");
  }
  return survey;
}

}  // namespace punkta::contouring
