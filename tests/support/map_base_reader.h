#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace punkta {

/// In a geographic data base `x` is the latitude and `y` the longitude.
struct StoredPoint {
  double x, y;

  bool operator==(const StoredPoint&) const = default;
};

std::ostream& operator<<(std::ostream& stream, StoredPoint point);

struct StoredLine {
  int first_record, last_record;
  double code;
  double first_attribute;   ///< a point's symbol, a contour's level
  double second_attribute;  ///< a point's size
  std::vector<StoredPoint> points;
};

struct StoredMapBase {
  int head_records;  ///< those taken by the title and the corners
  int last_record;
  char location;      ///< 'C', or 'G' for the form with 16-byte records
  std::string title;  ///< with its padding
  std::array<StoredPoint, 4> corners;
  std::vector<StoredLine> lines;  ///< as many as the header counts

  std::vector<StoredLine> LinesWithCode(double code) const;
};

/// Reads NAME.NDX and NAME.LSF, sharing no code with their writer. Throws if a record that is counted is not there, or
/// if the lines do not follow one another from the corners to the last record.
StoredMapBase ReadMapBase(const std::string& name);

}  // namespace punkta
