#include "statistics/cumula/inverse_normal.h"

#include <cmath>

namespace punkta::statistics {

// Formula 26.2.23 of Abramowitz and Stegun's Handbook of Mathematical Functions.
float InverseNormal(float p) {
  const bool lower_half = p < 0.5F;
  const double tail = lower_half ? p : 1.0 - p;
  const double t = std::sqrt(std::log(1 / (tail * tail)));
  const double z =
      t - (2.515517 + 0.802853 * t + 0.010328 * t * t) / (1 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
  return static_cast<float>(lower_half ? -z : z);
}

}  // namespace punkta::statistics
