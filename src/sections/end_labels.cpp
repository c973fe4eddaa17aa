#include "sections/end_labels.h"

#include <cmath>

#include "formats/number_form.h"
#include "formats/text.h"

namespace punkta::sections {
namespace {

/// Fewer seconds are written as 0: cut to five characters, they would show as ".0000".
constexpr float kLeastSeconds = 0.0001F;

char Hemisphere(AngleKind kind, double degrees) {
  if (degrees == 0) return ' ';
  if (kind == AngleKind::kLatitude) return degrees > 0 ? 'N' : 'S';
  return degrees > 0 ? 'E' : 'W';
}

/// Never in exponent form, which could not be cut: tiny seconds are written as the fraction of 1 + seconds.
std::string SecondsText(float seconds) {
  const std::string text = PlainForm(seconds);
  return text.find('E') == std::string::npos ? text : PlainForm(1.0 + seconds).substr(1);
}

}  // namespace

std::string FormatLatLon(AngleKind kind, double degrees) {
  double whole_degrees = std::trunc(std::abs(degrees));
  const double minutes = (std::abs(degrees) - whole_degrees) * 60;
  double whole_minutes = std::trunc(minutes);
  auto seconds = static_cast<float>((minutes - whole_minutes) * 60);
  if (seconds < kLeastSeconds) seconds = 0;
  if (seconds >= 60) {
    seconds -= 60;
    ++whole_minutes;
  }
  if (whole_minutes >= 60) {
    whole_minutes -= 60;
    ++whole_degrees;
  }
  return Fitted(PlainForm(whole_degrees), 3) + ' ' + Fitted(PlainForm(whole_minutes), 2) + ' ' +
         Fitted(SecondsText(seconds), 5) + Hemisphere(kind, degrees);
}

std::string EndLabel(GeoPoint point) {
  return FormatLatLon(AngleKind::kLatitude, point.latitude) + ' ' +
         FormatLatLon(AngleKind::kLongitude, point.longitude);
}

std::string EndLabel(MapPoint point) { return GeneralForm(point.x) + ' ' + GeneralForm(point.y); }

}  // namespace punkta::sections
