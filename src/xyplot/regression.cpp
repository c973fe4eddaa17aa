/*
 * Fits the line in two passes over the pairs, one for the means and one for the spread about them,
 * and words the result for the prompt line. The pairs hold axis values, so a logarithmic axis
 * makes this a fit of logarithms.
 */
#include "xyplot/regression.h"

#include <cmath>

#include "formats/output_template.h"

namespace punkta::xyplot {

std::optional<Regression> FitLine(const ValueScratch& data, const ScatterSetup& setup) {
  double sum_x = 0, sum_y = 0;
  ForEachPair(data, setup, [&](PlottedPair pair) {
    sum_x += pair.x;
    sum_y += pair.y;
  });
  const double mean_x = sum_x / data.record_count();
  const double mean_y = sum_y / data.record_count();

  double sxx = 0, syy = 0, sxy = 0;
  ForEachPair(data, setup, [&](PlottedPair pair) {
    const double dx = pair.x - mean_x;
    const double dy = pair.y - mean_y;
    sxx += dx * dx;
    syy += dy * dy;
    sxy += dx * dy;
  });
  // Both spreads are divisors below. Without records the sums also stay zero, so the undefined
  // means never get out.
  if (sxx == 0 || syy == 0) return std::nullopt;

  // The intercept goes with the slope as it was rounded, which keeps the line on the means.
  const auto b1 = static_cast<float>(sxy / sxx);
  const auto b0 = static_cast<float>(mean_y - b1 * mean_x);
  if (!std::isfinite(b0) || !std::isfinite(b1)) return std::nullopt;
  // For (1, 2), (2, 4), (3, 6) the sums are 2, 8 and 4: slope 2, intercept 0, r = 1.
  return Regression{static_cast<float>(sxy / std::sqrt(sxx * syy)), b0, b1};
}

std::string ResultsLine(const std::optional<Regression>& fit) {
  if (!fit) return "r, b0 AND b1 CANNOT BE COMPUTED   HIT RETURN TO CONTINUE";
  return OutputTemplate("r=#.###  b0=#####.####  b1=#####.####   HIT RETURN TO CONTINUE")
      .Format({fit->r, fit->b0, fit->b1});
}

}  // namespace punkta::xyplot
