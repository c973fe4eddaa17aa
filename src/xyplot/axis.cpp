/*
 * Turns a column's statistics and a typed range into an axis, and an axis into tick positions and
 * a title. FaultOf must accept a linear range before LinearAxis gets it, because only FaultOf
 * keeps a scale of zero and an axis without length out of the shared WholeInches. A logarithmic
 * axis takes its limits from the decades of the column itself, so no range is typed for it.
 */
#include "xyplot/axis.h"

#include <limits>

#include "formats/number_form.h"
#include "formats/steps.h"

namespace punkta::xyplot {
namespace {

constexpr int kMostInches = 32767;

/// A tick that was meant for the end of the axis can miss it by the rounding of the typed scale and interval.
constexpr double kTickTolerance = 1 + 2.0 * std::numeric_limits<float>::epsilon();

// The added inch leaves room beyond the maximum: from 0 at 25 to the inch, a maximum of 110 gives
// 4.4 + 1, rounded to 5 inches, and the axis ends at 125.
int WholeInches(const LinearRange& range, const ColumnStatistics& statistics) {
  return RoundToEven((statistics.maximum - range.start) / range.scale + 1);
}

/// Each tick is placed by its own number, so that no error builds up along the axis.
std::vector<AxisTick> LinearTicks(const AxisSetting& axis, TickKind kind, double step) {
  const double inches_apart = step / axis.scale;
  // At scale 25 and interval 5 the ticks stand 0.2 inch apart, so 5 inches give a last number of
  // 25 and, with the one at the origin, 26 ticks. Without the tolerance a quotient just under 25
  // would lose the end tick.
  const int last = RoundDown(axis.whole_inches / inches_apart * kTickTolerance);
  std::vector<AxisTick> ticks;
  for (int i = 0; i <= last; ++i) {
    // The tolerance can let the last tick fall a trace past the end, so it is held there.
    ticks.push_back({kind, MinOf(static_cast<float>(i * inches_apart + kOrigin), axis.end())});
  }
  return ticks;
}

std::vector<AxisTick> LogarithmicTicks(const AxisSetting& axis) {
  std::vector<AxisTick> ticks;
  for (int decade = 0; decade < axis.whole_inches; ++decade) {
    for (int k = 1; k <= 10; ++k) {
      // The tenth tick of a decade falls where the next decade has its first, so that place is
      // listed twice; the tenth of the last decade closes the axis.
      ticks.push_back({TickKind::kMinor, static_cast<float>(decade) + SafeLog10(static_cast<float>(k)) + kOrigin});
    }
  }
  return ticks;
}

}  // namespace

std::optional<std::string> FaultOf(const LinearRange& range, const ColumnStatistics& statistics) {
  if (range.scale <= 0 || range.tick_interval <= 0) return "SCALE AND TICKS MUST BE ABOVE ZERO";
  // Divides by the scale, so this has to follow the test above.
  const int inches = WholeInches(range, statistics);
  if (inches < 1) return "START LIES BEYOND THE MAXIMUM VALUE";
  if (inches > kMostInches) return "THE AXIS WOULD BE LONGER THAN 32767 INCHES";
  if (!IsUsableStep(inches * double{range.scale}, range.tick_interval)) return kStepRefusal;
  return std::nullopt;
}

AxisSetting LinearAxis(int column, const ColumnStatistics& statistics, const LinearRange& range) {
  return {.kind = AxisKind::kLinear,
          .column = column,
          .start = range.start,
          .scale = range.scale,
          .tick_interval = range.tick_interval,
          .whole_inches = WholeInches(range, statistics),
          .largest = statistics.maximum};
}

AxisSetting LogarithmicAxis(int column, const ColumnStatistics& statistics) {
  const float largest = SafeLog10(statistics.maximum);
  const int lower_decade = RoundDown(SafeLog10(statistics.minimum));
  // One decade is added even when the maximum is an exact power of ten, so the length is at least
  // an inch. Values from 3 to 250 have logarithms 0.48 and 2.40, which gives decades 0 to 3 and
  // three inches.
  const int upper_decade = RoundDown(largest) + 1;
  return {.kind = AxisKind::kLogarithmic,
          .column = column,
          .start = static_cast<float>(lower_decade),
          .scale = 1,
          .whole_inches = upper_decade - lower_decade,
          .largest = largest};
}

std::vector<AxisTick> TicksOf(const AxisSetting& axis) {
  if (!axis.is_linear()) return LogarithmicTicks(axis);
  std::vector<AxisTick> ticks = LinearTicks(axis, TickKind::kMinor, axis.tick_interval);
  // A step of one scale is one inch.
  const std::vector<AxisTick> major = LinearTicks(axis, TickKind::kMajor, axis.scale);
  ticks.insert(ticks.end(), major.begin(), major.end());
  return ticks;
}

std::string TitleOf(const AxisSetting& axis) {
  const std::string column = "COLUMN " + PlainForm(axis.column);
  if (!axis.is_linear()) return column + " LOGARITHMIC";
  return column + " START=" + GeneralForm(axis.start) + " SCALE=" + GeneralForm(axis.scale);
}

}  // namespace punkta::xyplot
