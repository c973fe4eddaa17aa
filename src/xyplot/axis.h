#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/logarithm.h"
#include "xyplot/column_statistics.h"

namespace punkta::xyplot {

/// Inches of margin on every side of the frame, so also where both axes start.
inline constexpr float kOrigin = 1;

enum class AxisKind { kLinear, kLogarithmic };

/// One axis. Its values are those of its column or, when it is logarithmic, their base-10 logarithms.
struct AxisSetting {
  AxisKind kind;
  int column;           ///< counted from 1
  float start;          ///< the value at the origin
  float scale;          ///< value to the inch
  float tick_interval;  ///< of the minor ticks of a linear axis
  int whole_inches;     ///< the length of the axis
  float largest;        ///< the value of the column's maximum

  bool is_linear() const { return kind == AxisKind::kLinear; }

  /// The value that stands for a number of the column.
  float Plotted(float number) const { return is_linear() ? number : SafeLog10(number); }

  /// Inches from the edge of the plot to a value.
  float PositionOf(float value) const { return (value - start) / scale + kOrigin; }

  /// Inches from the edge of the plot to the end of the axis.
  float end() const { return static_cast<float>(whole_inches) + kOrigin; }
};

/// What the user types for a linear axis.
struct LinearRange {
  float start, scale, tick_interval;
};

/// Why no axis can be drawn over this range; nothing when one can.
std::optional<std::string> FaultOf(const LinearRange& range, const ColumnStatistics& statistics);

/// An axis that ends about an inch beyond the column's maximum. The range has no fault.
AxisSetting LinearAxis(int column, const ColumnStatistics& statistics, const LinearRange& range);

/// An inch for each decade that the column reaches into. All its numbers are above 0.
AxisSetting LogarithmicAxis(int column, const ColumnStatistics& statistics);

enum class TickKind { kMinor, kMajor };

struct AxisTick {
  TickKind kind;
  float position;  ///< inches from the edge of the plot
};

/// Linear: a minor tick at every tick interval, then a major one at every inch. Logarithmic: minor ticks at 1 to 10
/// times the power of ten of each decade.
std::vector<AxisTick> TicksOf(const AxisSetting& axis);

/// "COLUMN 2 START= 0 SCALE= 25" or "COLUMN 2 LOGARITHMIC".
std::string TitleOf(const AxisSetting& axis);

}  // namespace punkta::xyplot
