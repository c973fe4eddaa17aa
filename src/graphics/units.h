#pragma once

#include <cmath>
#include <cstdint>

#include "formats/rounding.h"

namespace punkta {

inline constexpr float kPlotterUnitsPerInch = 1016;

/// A length on the paper.
struct Inches {
  float value;
};

/// A length in 1016ths of an inch.
struct PlotterUnits {
  std::int32_t value;
};

/// An angle on the paper.
struct Degrees {
  float value;
};

/// An angle as the trigonometric functions take it.
struct Radians {
  float value;
};

inline Radians ToRadians(Degrees angle) { return {angle.value * 0.01745329F}; }

/// Worked out in double and then rounded, so that they do not depend on the machine's single-precision routines.
inline float Cosine(Radians angle) { return static_cast<float>(std::cos(static_cast<double>(angle.value))); }
inline float Sine(Radians angle) { return static_cast<float>(std::sin(static_cast<double>(angle.value))); }

/// Inches right of and above the plot's lower left corner.
struct InchPoint {
  float x, y;
  friend bool operator==(InchPoint, InchPoint) = default;
};

inline InchPoint operator+(InchPoint a, InchPoint b) { return {a.x + b.x, a.y + b.y}; }

/// A position on a device, or a step on it, in plotter units. It saturates at ±2^30 and never wraps.
struct PlotterPoint {
  std::int32_t x, y;
  friend bool operator==(PlotterPoint, PlotterPoint) = default;
};

inline PlotterPoint operator+(PlotterPoint a, PlotterPoint b) {
  return {SaturatingSum(a.x, b.x), SaturatingSum(a.y, b.y)};
}

/// A position in plotter units before it is rounded.
struct FinePoint {
  float x, y;
  friend bool operator==(FinePoint, FinePoint) = default;
};

inline PlotterPoint Rounded(FinePoint point) { return {RoundToEven(point.x), RoundToEven(point.y)}; }

/// The nearest integer to inches × 1016 − offset.
inline std::int32_t InchesToPlotterUnits(Inches length, float offset) {
  return RoundToEven(length.value * kPlotterUnitsPerInch - offset);
}

/// An upright rectangle of points of one kind. Its border belongs to it.
template <class Point>
struct Box {
  Point low, high;
  friend bool operator==(const Box&, const Box&) = default;

  /// Grows until it holds `point`.
  void Include(Point point) {
    low = {MinOf(low.x, point.x), MinOf(low.y, point.y)};
    high = {MaxOf(high.x, point.x), MaxOf(high.y, point.y)};
  }
};

/// The smallest box around `points`, of which there is at least one.
template <class Points>
auto BoxAround(const Points& points) {
  Box<typename Points::value_type> box{points.front(), points.front()};
  for (const auto& point : points) box.Include(point);
  return box;
}

inline constexpr int kLeftOfWindow = 1, kRightOfWindow = 2, kBelowWindow = 4, kAboveWindow = 8;

/// The sum of the sides of `window` that `point` lies beyond: 0 inside and on the border.
template <class Point>
constexpr int ClipOutcode(Point point, const Box<Point>& window) {
  return (point.x < window.low.x ? kLeftOfWindow : 0) + (point.x > window.high.x ? kRightOfWindow : 0) +
         (point.y < window.low.y ? kBelowWindow : 0) + (point.y > window.high.y ? kAboveWindow : 0);
}

}  // namespace punkta
