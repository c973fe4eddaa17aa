#pragma once

#include <vector>

namespace punkta::contouring {

struct ContourParameters {
  float minimum, maximum, interval;
};

/// Ten intervals between round values just inside the range of the data, which must not be empty.
ContourParameters AutomaticParameters(float z_minimum, float z_maximum);

/// What `x` has beyond the whole number below it, and 1 less than that when `x` is negative: -1 for -3.
double FracPart(double x);

/// Whether a whole number of intervals leads from the minimum to the maximum, but for the rounding of the three values.
bool IsWholeMultiple(const ContourParameters& parameters);

/// The levels from the minimum to the maximum itself, for parameters that are a whole multiple.
std::vector<float> ContourLevels(const ContourParameters& parameters);

/// How many intervals `level` lies from the minimum, to the nearest.
int IntervalsUpTo(float level, const ContourParameters& parameters);

}  // namespace punkta::contouring
