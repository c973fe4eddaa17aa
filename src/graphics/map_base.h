#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "graphics/units.h"
#include "platform/files.h"

namespace punkta {

/// The two layouts of the line-segment file.
enum class MapBaseForm {
  kCartesian,   ///< x and y as singles, a title of 8 characters
  kGeographic,  ///< latitude and longitude as doubles, a title of 16
};

/// A point of a data base: x and y, or latitude and longitude.
struct MapBasePoint {
  MapBasePoint(double x_or_latitude, double y_or_longitude) : first(x_or_latitude), second(y_or_longitude) {}
  MapBasePoint(InchPoint point) : first(point.x), second(point.y) {}

  double first, second;
};

/// Upper left, lower left, lower right, upper right.
using MapBaseCorners = std::array<MapBasePoint, 4>;

/// The corners of a plot that reaches from (0, 0) to `size`.
MapBaseCorners PlotCorners(InchPoint size);

/// What a line or a point stands for.
struct Feature {
  float code;
  float first_attribute = 0, second_attribute = 0;
};

/// Writes a map data base of KARTEX: the index file NAME.NDX and the line-segment file NAME.LSF.
///
/// Existing files are written over, not emptied: the header's counts say where the valid records end. The data base is
/// complete only when `Close` has returned.
class MapBase {
 public:
  /// Opens both files and writes the title, the corners and an empty header.
  MapBase(const Files& files, const std::string& name, std::string_view title, const MapBaseCorners& corners,
          MapBaseForm form = MapBaseForm::kCartesian);

  /// Throws error 64 for a name that is empty or ends in a folder, and error 55 when either file would replace one
  /// that the run reads.
  static void CheckName(const Files& files, const std::string& name);

  /// Adds one line of any points that convert to `MapBasePoint`. A point feature is a line of one point.
  template <class Points>
  void WriteMapRecord(const Feature& feature, const Points& points) {
    const std::int32_t first = last_record_ + 1;
    for (const auto& point : points) MapBaseLine(point);
    MapBaseIndex(first, feature);
  }
  void WriteMapRecord(const Feature& feature, std::initializer_list<InchPoint> points) {
    WriteMapRecord<std::span<const InchPoint>>(feature, points);
  }

  void Close();

 private:
  static RecordFile MapBaseOpen(const Files& files, const std::string& name);
  void MapBaseHeader();
  void MapBaseIndex(std::int32_t first_record, const Feature& feature);
  void MapBaseLine(MapBasePoint point);

  MapBaseForm form_;
  RecordFile index_, segments_;
  std::int32_t line_count_ = 0;
  std::int32_t last_record_ = 1;
};

}  // namespace punkta
