#pragma once

#include <optional>
#include <string_view>

#include "formats/item_reader.h"
#include "platform/console.h"
#include "projection/coordinates.h"

namespace punkta {

/// An angle as it was written. Only the letter decides the sign.
struct DmsGroup {
  double degrees = 0, minutes = 0, seconds = 0;
  char letter = ' ';     ///< as read, or the first of several
  bool is_word = false;  ///< more characters followed the letter, which makes it invalid
};

struct DmsPosition {
  DmsGroup latitude, longitude;
};

/// Four items: degrees, minutes, seconds, hemisphere letter.
DmsGroup ReadDmsGroup(ItemReader& reader, std::string_view what);

/// Signed decimal degrees. Nothing unless the letter is N, E, S or W, in either case.
std::optional<double> DmsToDegrees(const DmsGroup& group);

/// The size of `degrees` as whole degrees, whole minutes and seconds rounded to thousandths, with carries. It gets the
/// letter `negative` when it is below 0, and `positive` otherwise.
DmsGroup DegreesToDms(double degrees, char positive, char negative);
DmsPosition DegreesToDms(GeoPoint point);

/// The forgiving way to read angles, one for each run: an invalid hemisphere letter gets "INVALID CODE " on the screen
/// and the sign of the last valid one, or the value 0 when there has been none.
class AngleReader {
 public:
  explicit AngleReader(Console& console) : console_(console) {}

  double DmsToDegrees(const DmsGroup& group);
  GeoPoint DmsToDegrees(const DmsPosition& position);

  /// Eight items from a file: the latitude's group, then the longitude's.
  GeoPoint ReadLatLonDms(ItemReader& reader, std::string_view what);

  /// The same from the keyboard.
  GeoPoint ReadLatLonDms(const Prompt& prompt = "DD,MM,SS,C,DDD,MM,SS,C: ");

 private:
  Console& console_;
  int last_sign_ = 0;
};

}  // namespace punkta
