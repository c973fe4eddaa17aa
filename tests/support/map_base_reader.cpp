/*
 * Reads a map data base back into plain structures. The index file has records of five 4-byte
 * reals: the first is a header with the number of lines, the records taken by the head and the
 * last record in use, and each later one describes a line. `ReadMapBase` follows these entries
 * into the segment file and collects the points, while `Require` turns each broken expectation
 * into an exception.
 */
#include "support/map_base_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "support/work_folder.h"

namespace punkta {
namespace {

void Require(bool sound, const std::string& fault) {
  if (!sound) throw std::runtime_error("bad map data base: " + fault);
}

/// A real of 4 or 8 bytes, least significant first: a fraction from 1/2 to 1 whose top bit is replaced by the sign,
/// then the power of two plus 128.
double Real(std::string_view bytes) {
  const int exponent = static_cast<unsigned char>(bytes.back());
  if (exponent == 0) return 0;
  std::uint64_t fraction = 0;
  int bits = 0;
  for (const char byte : bytes.substr(0, bytes.size() - 1)) {
    fraction |= std::uint64_t{static_cast<unsigned char>(byte)} << bits;
    bits += 8;
  }
  const std::uint64_t top_bit = std::uint64_t{1} << (bits - 1);
  // With the bytes 00 00 00 81 in hexadecimal, the exponent is 129, `bits` is 24 and the fraction
  // with its top bit put back is 2^23, so the result is 2^23 times 2^-23, or 1. A third byte of 80
  // makes it -1.
  const double size = std::ldexp(static_cast<double>(fraction | top_bit), exponent - 128 - bits);
  return (fraction & top_bit) != 0 ? -size : size;
}

/// A file of records, which are numbered from 1.
struct Records {
  std::string bytes;
  std::size_t length;

  std::string_view At(int record) const {
    // The test for 1 comes first because the product is unsigned. The record must be there in
    // full: record 2 of length 8 needs 16 bytes.
    Require(record >= 1 && record * length <= bytes.size(), "record " + std::to_string(record) + " is missing");
    return std::string_view(bytes).substr((record - 1) * length, length);
  }

  double Single(int record, std::size_t field) const { return Real(At(record).substr(4 * field, 4)); }

  int Count(int record, std::size_t field) const {
    const double count = Single(record, field);
    // The upper bound keeps the conversion to `int` in range.
    Require(count >= 0 && count < 1e9 && count == std::floor(count), std::to_string(count) + " is not a count");
    return static_cast<int>(count);
  }

  // Half a record is one coordinate, so 8-byte records hold 4-byte reals and 16-byte records hold
  // 8-byte ones.
  StoredPoint Point(int record) const {
    return {Real(At(record).substr(0, length / 2)), Real(At(record).substr(length / 2))};
  }
};

}  // namespace

std::ostream& operator<<(std::ostream& stream, StoredPoint point) {
  return stream << '(' << point.x << ", " << point.y << ')';
}

std::vector<StoredLine> StoredMapBase::LinesWithCode(double code) const {
  std::vector<StoredLine> found;
  std::ranges::copy_if(lines, std::back_inserter(found), [&](const StoredLine& line) { return line.code == code; });
  return found;
}

StoredMapBase ReadMapBase(const std::string& name) {
  const Records index{Contents(name + ".NDX"), 20};
  StoredMapBase base{index.Count(1, 1), index.Count(1, 2), index.At(1).back()};
  Require(base.location == 'C' || base.location == 'G', "no location letter");

  const Records segments{Contents(name + ".LSF"), base.location == 'G' ? 16U : 8U};
  base.title = segments.At(1);
  base.corners = {segments.Point(2), segments.Point(3), segments.Point(4), segments.Point(5)};

  // `used` is the last record taken so far. With 5 head records, a line from 6 to 8 reads records
  // 6, 7 and 8, and the next line has to start at 9.
  int used = base.head_records;
  for (int entry = 2; entry <= index.Count(1, 0) + 1; ++entry) {
    StoredLine line{index.Count(entry, 0), index.Count(entry, 1), index.Single(entry, 2), index.Single(entry, 3),
                    index.Single(entry, 4)};
    Require(line.first_record == used + 1, "line " + std::to_string(entry - 1) + " does not follow the one before");
    while (used < line.last_record) line.points.push_back(segments.Point(++used));
    base.lines.push_back(std::move(line));
  }
  Require(used == base.last_record, "the lines do not end at the header's last record");
  return base;
}

}  // namespace punkta
