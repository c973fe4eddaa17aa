#pragma once

#include <cmath>

#include "formats/fatal.h"

namespace punkta {

/// The base-10 logarithm. It is fatal when `x` is not above 0.
///
/// The quotient is formed in double and rounded once, which makes the logarithm of a power of ten a whole number.
inline float SafeLog10(float x) {
  if (!(x > 0)) throw Fatal("LOG OF ZERO OR NEGATIVE NUMBER");
  return static_cast<float>(std::log(static_cast<double>(x)) / 2.3025851);
}

}  // namespace punkta
