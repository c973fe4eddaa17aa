#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace punkta {

/// Integers made from reals saturate here, which leaves room to add a small one without wrapping.
inline constexpr std::int32_t kIntegerLimit = 1 << 30;

/// The nearest integer, a half going to the even neighbour. Saturates; NaN gives 0.
inline std::int32_t RoundToEven(double value) {
  if (std::abs(value) < kIntegerLimit) return static_cast<std::int32_t>(std::lrint(value));
  if (std::isnan(value)) return 0;
  return value < 0 ? -kIntegerLimit : kIntegerLimit;
}

/// The whole part, toward zero. Saturates; NaN gives 0.
inline std::int32_t Truncate(double value) { return RoundToEven(std::trunc(value)); }

/// The largest integer not above `value`. Saturates; NaN gives 0.
inline std::int32_t RoundDown(double value) { return RoundToEven(std::floor(value)); }

/// a + b, held within ±kIntegerLimit.
inline std::int32_t SaturatingSum(std::int64_t a, std::int64_t b) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(a + b, -kIntegerLimit, kIntegerLimit));
}

/// The smaller of the two. When they are equal, or either is NaN, the first.
template <class Real>
constexpr Real MinOf(Real a, Real b) {
  return b < a ? b : a;
}

/// The larger of the two. When they are equal, or either is NaN, the first.
template <class Real>
constexpr Real MaxOf(Real a, Real b) {
  return b > a ? b : a;
}

}  // namespace punkta
