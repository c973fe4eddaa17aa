#include "contouring/contour_levels.h"

#include <cmath>
#include <limits>

#include "formats/rounding.h"

namespace punkta::contouring {
namespace {

/// A little too large, so that a step of exactly 10, 100, ... counts with the decade below.
constexpr float kLogOfTen = 2.3025851F;

/// The most that rounding to a single changes a number, as a share of it, and as much again for one operation.
constexpr double kRounding = std::numeric_limits<float>::epsilon();

/// How many whole units `value` holds. The single nearest to 4.2 lies just below it, and still holds 42 tenths.
double WholeUnits(float value, double unit) {
  const double nearest = std::round(value / unit);
  return static_cast<float>(nearest * unit) == value ? nearest : std::floor(value / unit);
}

}  // namespace

ContourParameters AutomaticParameters(float z_minimum, float z_maximum) {
  const double step = static_cast<double>(z_maximum - z_minimum) / 10;
  const double unit = std::pow(10.0, std::floor(std::log(step) / kLogOfTen));
  const auto minimum = static_cast<float>((WholeUnits(z_minimum, unit) + 1) * unit);
  const auto maximum = static_cast<float>(WholeUnits(z_maximum, unit) * unit);
  return {minimum, maximum, (maximum - minimum) / 10};
}

double FracPart(double x) { return x - std::floor(x) - (x < 0 ? 1 : 0); }

bool IsWholeMultiple(const ContourParameters& parameters) {
  if (std::isinf(parameters.maximum - parameters.minimum)) return false;  // the upper levels would overflow too
  const double minimum = parameters.minimum, maximum = parameters.maximum;
  const double fraction = FracPart((maximum - minimum) / parameters.interval);
  const double miss = MinOf(fraction, 1 - fraction) * std::abs(parameters.interval);
  return fraction >= 0 && miss <= 2 * kRounding * (std::abs(minimum) + std::abs(maximum));
}

std::vector<float> ContourLevels(const ContourParameters& parameters) {
  std::vector<float> levels;
  const int intervals = IntervalsUpTo(parameters.maximum, parameters);
  for (int i = 0; i < intervals; ++i) {
    const float level = parameters.minimum + static_cast<float>(i) * parameters.interval;
    const bool only_rounding_left = std::abs(level) <= 2 * kRounding * std::abs(parameters.minimum);
    levels.push_back(only_rounding_left ? 0 : level);
  }
  levels.push_back(parameters.maximum);
  return levels;
}

int IntervalsUpTo(float level, const ContourParameters& parameters) {
  return RoundToEven((static_cast<double>(level) - parameters.minimum) / parameters.interval);
}

}  // namespace punkta::contouring
