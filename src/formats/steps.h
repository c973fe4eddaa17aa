#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <optional>
#include <vector>

namespace punkta {

/// The most ticks, marks, lines or levels that one step may give.
inline constexpr int kMaxSteps = 1'000'000;

/// How a step that is zero or gives too many is refused: asked for again when typed, fatal when it comes from a file.
inline constexpr const char* kStepRefusal = "STEP IS ZERO OR GIVES MORE THAN 1000000 STEPS";

/// Whether `step` covers `extent` in no more than kMaxSteps steps. False for a step of 0 and for anything not finite.
inline bool IsUsableStep(double extent, double step) {
  return std::isfinite(step) && std::abs(extent / step) <= kMaxSteps;
}

/// start, start + step, ... by repeated addition in the precision of `Real`, until the value has passed `end`.
/// Nothing when the step is zero, is lost in the addition, or gives more than kMaxSteps values.
template <std::floating_point Real>
std::optional<std::vector<Real>> SteppedValues(Real start, Real end, Real step) {
  // A hopeless step is refused at once, not after a million additions.
  if (step == 0 || (double{end} - start) / step > kMaxSteps) return std::nullopt;
  std::vector<Real> values;
  for (Real value = start; step > 0 ? value <= end : value >= end; value += step) {
    if (values.size() == std::size_t{kMaxSteps} || value + step == value) return std::nullopt;
    values.push_back(value);
  }
  return values;
}

}  // namespace punkta
