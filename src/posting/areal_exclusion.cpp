/*
 * Asks for an optional file of corners, reads them in groups of four into polygons, and tests
 * points against these. The corners pass through the same projection that the caller supplies, or
 * are taken as X and Y without one. The outcome is a variant: either a usable `ExclusionFile`,
 * which may be one not in use, or the message that says why the file failed.
 */
#include "posting/areal_exclusion.h"

#include <algorithm>
#include <utility>

#include "shell/guards.h"

namespace punkta::posting {
namespace {

constexpr std::size_t kCornersOfAnArea = 4;

Projected<MapPoint> ReadCorner(ItemReader& file, AngleReader& angles, const Projection* projection) {
  if (projection != nullptr) return projection->Project(angles.ReadLatLonDms(file, "A CORNER OF AN AREA"));
  // Braces evaluate from left to right, which guarantees that X is read before Y.
  return {{file.Double("THE X OF A CORNER"), file.Double("THE Y OF A CORNER")}};
}

std::variant<ExclusionFile, FaultyExclusionFile> ReadExclusionFile(std::string name, ItemReader& file,
                                                                   AngleReader& angles, const Projection* projection) {
  ExclusionFile exclusion{std::move(name)};
  std::vector<MapPoint> corners;
  while (!file.AtEnd()) {
    const Projected<MapPoint> corner = ReadCorner(file, angles, projection);
    // One bad corner gives up the whole file, and the areas read so far are dropped.
    if (!corner.ok()) {
      return FaultyExclusionFile{std::string(corner.status.message) + '\n' +
                                 file.Error("A CORNER OF AN EXCLUDED AREA CANNOT BE PROJECTED").what()};
    }
    corners.push_back(corner.point);
    // The fourth corner completes an area, and the exchange leaves `corners` empty for the next
    // one.
    if (corners.size() == kCornersOfAnArea) exclusion.areas.emplace_back(std::exchange(corners, {}));
  }
  // Ten corners make two areas and leave two over, which is an error. A file without corners
  // passes, with no areas.
  if (!corners.empty()) return FaultyExclusionFile{"ERROR IN AREAL EXCLUSION FILE NOT MULTIPLE OF 4"};
  return exclusion;
}

std::variant<ExclusionFile, FaultyExclusionFile> AskAndRead(Shell& shell, const Projection* projection) {
  while (true) {
    const auto name = shell.console.Ask<std::string>("ENTER AREAL EXCLUSION FILENAME: ");
    // Only a failure to open leads to another round; a file that opens but has bad contents is
    // returned as faulty at once.
    if (auto file = TryOpenInput(shell.files, name)) return ReadExclusionFile(name, *file, shell.angles, projection);
    OfferRetry(shell.console, "AN ERROR HAS OCCURRED IN OPEN OF AREAL EXCLUSION FILE " + name);
  }
}

}  // namespace

bool ExclusionFile::IsExcluded(MapPoint point) const {
  // With no areas this is false, so an `ExclusionFile` that is not in use excludes nothing.
  return std::ranges::any_of(
      areas, [point](const MapPolygon& area) { return PointInPolygon(area, point) != PolygonPlace::kOutside; });
}

std::variant<ExclusionFile, FaultyExclusionFile> AskExclusionFile(Shell& shell, const Projection* projection) {
  // The empty name in this result is what makes `in_use` false.
  if (!shell.console.AskYes("DO YOU WANT TO USE AN AREAL EXCLUSION FILE?(y/N): ")) return ExclusionFile{};
  std::variant<ExclusionFile, FaultyExclusionFile> read = AskAndRead(shell, projection);
  if (const auto* faulty = std::get_if<FaultyExclusionFile>(&read)) {
    shell.console.WriteLine(faulty->message);
    shell.console.WaitOrKey(std::chrono::seconds(5));
  }
  return read;
}

}  // namespace punkta::posting
