/*
 * Gets the two ends of a section line from the user, by pointing on the map or by typing, and
 * draws the line between them. The method is asked once and serves both ends. Either way an end
 * comes back as a map point with its label, so the caller need not know how it was given. The
 * sheet's projection decides what the label shows: a null one means plain x and y, any other
 * latitude and longitude.
 */
#include "sections/section_line.h"

#include "maps/status_line.h"
#include "sections/end_labels.h"

namespace punkta::sections {
namespace {

enum class Method { kGraphical, kKeyboard };

struct EndPrompts {
  const char* pointing;
  const char* geographic;
  const char* cartesian;
};

constexpr EndPrompts kFirstEnd{"ENTER FIRST POINT",
                               "ENTER FIRST POINT(DD,MM,SS,C,DDD,MM,SS,C):", "ENTER FIRST POINT(X,Y):"};
constexpr EndPrompts kSecondEnd{"ENTER SECOND POINT",
                                "ENTER SECOND POINT(DD,MM,SS,C,DDD,MM,SS,C):", "ENTER SECOND POINT(X,Y):"};

Method AskMethod(Console& console) {
  while (true) {
    // Trimming and upper case make " k" count as "K", and an empty answer takes the graphical
    // method.
    const std::string answer =
        UpperCase(Trimmed(console.AskLine(OnPromptLine(Marked("GRAPHICAL OR KEYBOARD METHOD(G/k):")))));
    if (answer.empty() || answer == "G") return Method::kGraphical;
    if (answer == "K") return Method::kKeyboard;
    console.Beep();
    console.ShowStatus("INVALID CHOICE -HIT ANY KEY TO TRY AGAIN");
    FlushAndWaitKey(console, Sound::kBeep);
  }
}

void RefuseUnprojectable(Console& console) {
  Complain(console, "POINT CANNOT BE PROJECTED - TRY AGAIN.", std::chrono::seconds(3));
}

// The prompt is shown again on each pass, since the refusal puts its own message before the user.
// Leaving the picker gives nothing and ends the whole request.
std::optional<SectionEnd> PickEnd(Console& console, SiteMap& map, const Projection* projection, const char* prompt) {
  while (true) {
    console.ShowStatus(prompt);
    const std::optional<MapPoint> point = map.PickPoint(SiteMap::Picked::kMarked);
    if (!point) return std::nullopt;
    if (projection == nullptr) return SectionEnd{*point, EndLabel(*point)};
    // A pointed end starts as a map point, so the projection is needed only to find the latitude
    // and longitude for its label.
    const Projected<GeoPoint> place = projection->Project(*point);
    if (place.ok()) return SectionEnd{*point, EndLabel(place.point)};
    RefuseUnprojectable(console);
  }
}

// The reverse of pointing: the typed place gives the label as it stands, and the projection
// supplies the map point.
SectionEnd AskGeographicEnd(Shell& shell, const Projection& projection, const char* prompt) {
  while (true) {
    const GeoPoint place = shell.angles.ReadLatLonDms(OnPromptLine(Marked(prompt)));
    const Projected<MapPoint> projected = projection.Project(place);
    if (projected.ok()) return {projected.point, EndLabel(place)};
    RefuseUnprojectable(shell.console);
  }
}

// No retry is needed here, because without a projection the typed numbers are the map point
// itself.
SectionEnd AskCartesianEnd(Console& console, const char* prompt) {
  const auto [x, y] = console.Ask<double, double>(OnPromptLine(Marked(prompt)));
  const MapPoint point{x, y};
  return {point, EndLabel(point)};
}

std::optional<SectionEnd> AskEnd(Shell& shell, SiteMap& map, const Projection* projection, Method method,
                                 const EndPrompts& prompts) {
  // Only this branch can come back empty; a typed end is asked for until it is usable.
  if (method == Method::kGraphical) return PickEnd(shell.console, map, projection, prompts.pointing);
  const SectionEnd end = projection != nullptr ? AskGeographicEnd(shell, *projection, prompts.geographic)
                                               : AskCartesianEnd(shell.console, prompts.cartesian);
  // A pointed end is marked while it is picked, so a typed one has to be marked here.
  map.MarkPoint(end.point);
  return end;
}

}  // namespace

std::optional<SectionLine> AskSectionLine(Shell& shell, SiteMap& map, const MapSheet& sheet) {
  const Method method = AskMethod(shell.console);
  const std::optional<SectionEnd> first = AskEnd(shell, map, sheet.projection(), method, kFirstEnd);
  if (!first) return std::nullopt;
  const std::optional<SectionEnd> second = AskEnd(shell, map, sheet.projection(), method, kSecondEnd);
  if (!second) return std::nullopt;
  // The line waits until both ends are known, so giving up at the second end leaves no line on the
  // map.
  map.DrawLine(first->point, second->point);
  return SectionLine{*first, *second};
}

}  // namespace punkta::sections
