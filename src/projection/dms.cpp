/*
 * Converts angles between signed decimal degrees and groups of degrees, minutes, seconds and a
 * hemisphere letter. The free DmsToDegrees returns nothing for an invalid letter, while
 * AngleReader falls back on the sign it kept from earlier groups, so its results depend on the
 * order of conversion. Both take the sign and the size of a group from the same two helpers.
 */
#include "projection/dms.h"

#include <cmath>
#include <string>

namespace punkta {
namespace {

DmsGroup GroupOf(double degrees, double minutes, double seconds, const std::string& hemisphere) {
  return {degrees, minutes, seconds, hemisphere.empty() ? ' ' : hemisphere.front(), hemisphere.size() > 1};
}

int SignOf(const DmsGroup& group) {
  if (group.is_word) return 0;
  const char upper = UpperCase(group.letter);
  if (upper == 'N' || upper == 'E') return 1;
  return upper == 'S' || upper == 'W' ? -1 : 0;
}

double Magnitude(const DmsGroup& group) {
  // Minus signs on the parts are dropped: -10, 30, 0 with the letter S is 10.5 here and -10.5 once
  // signed.
  return std::abs(group.degrees) + std::abs(group.minutes) / 60 + std::abs(group.seconds) / 3600;
}

}  // namespace

DmsGroup ReadDmsGroup(ItemReader& reader, std::string_view what) {
  // Declarators are evaluated from left to right, as the order of the items requires. Function
  // arguments need not be.
  const double degrees = reader.Double(what), minutes = reader.Double(what), seconds = reader.Double(what);
  const DmsGroup group = GroupOf(degrees, minutes, seconds, reader.Text(what));
  if (!std::isfinite(Magnitude(group))) throw reader.Error("NUMBER TOO LARGE FOR " + std::string(what));
  return group;
}

std::optional<double> DmsToDegrees(const DmsGroup& group) {
  const int sign = SignOf(group);
  if (sign == 0) return std::nullopt;
  return Magnitude(group) * sign;
}

DmsGroup DegreesToDms(double degrees, char positive, char negative) {
  DmsGroup group{.degrees = std::trunc(std::abs(degrees)), .letter = degrees < 0 ? negative : positive};
  const double minutes = (std::abs(degrees) - group.degrees) * 60;
  group.minutes = std::trunc(minutes);
  const auto seconds = static_cast<float>((minutes - group.minutes) * 60);
  group.seconds = std::trunc(seconds * 1000 + 0.5F) / 1000.0;
  // Rounding can reach a full minute: 9.9999999 degrees gives 59 minutes and 59.99964 seconds,
  // which round to 60.000 and carry on to 10 degrees, 0 minutes.
  if (group.seconds >= 60) {
    group.seconds -= 60;
    ++group.minutes;
  }
  if (group.minutes > 59) {
    group.minutes -= 60;
    ++group.degrees;
  }
  return group;
}

DmsPosition DegreesToDms(GeoPoint point) {
  return {DegreesToDms(point.latitude, 'N', 'S'), DegreesToDms(point.longitude, 'E', 'W')};
}

double AngleReader::DmsToDegrees(const DmsGroup& group) {
  if (const int sign = SignOf(group); sign != 0) {
    last_sign_ = sign;
  } else {
    console_.Notify("INVALID CODE ");
  }
  return last_sign_ == 0 ? 0 : Magnitude(group) * last_sign_;
}

GeoPoint AngleReader::DmsToDegrees(const DmsPosition& position) {
  // Braces fix the order, so an invalid longitude letter takes the sign of a valid latitude
  // letter.
  return {DmsToDegrees(position.latitude), DmsToDegrees(position.longitude)};
}

GeoPoint AngleReader::ReadLatLonDms(ItemReader& reader, std::string_view what) {
  return DmsToDegrees(DmsPosition{ReadDmsGroup(reader, what), ReadDmsGroup(reader, what)});
}

GeoPoint AngleReader::ReadLatLonDms(const Prompt& prompt) {
  const auto [d1, m1, s1, letter1, d2, m2, s2, letter2] =
      console_.Ask<double, double, double, std::string, double, double, double, std::string>(prompt);
  return DmsToDegrees(DmsPosition{GroupOf(d1, m1, s1, letter1), GroupOf(d2, m2, s2, letter2)});
}

}  // namespace punkta
