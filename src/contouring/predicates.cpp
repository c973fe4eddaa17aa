#include "contouring/predicates.h"

#include <cmath>

#include "contouring/exact_number.h"

namespace punkta::contouring {
namespace {

/// A result in plain doubles, with the sum of the sizes of all that went into it.
struct Estimate {
  Estimate(double number) : value(number), size(std::abs(number)) {}
  Estimate(double number, double sum_of_sizes) : value(number), size(sum_of_sizes) {}

  /// Each rounding on the way costs at most 1.2e-16 of `size`, and no term meets more than fifteen.
  bool HasCertainSign() const { return std::abs(value) > 1e-14 * size; }

  double value, size;
};

Estimate operator+(Estimate a, Estimate b) { return {a.value + b.value, a.size + b.size}; }
Estimate operator-(Estimate a, Estimate b) { return {a.value - b.value, a.size + b.size}; }
Estimate operator*(Estimate a, Estimate b) { return {a.value * b.value, a.size * b.size}; }

template <class Number>
struct Offset {
  Number x, y;
};

Offset<Estimate> EstimatedOffset(MapPoint from, MapPoint to) { return {to.x - from.x, to.y - from.y}; }

Offset<ExactNumber> ExactOffset(MapPoint from, MapPoint to) {
  return {ExactNumber(to.x) - from.x, ExactNumber(to.y) - from.y};
}

template <class Number>
Number Cross(const Offset<Number>& a, const Offset<Number>& b) {
  return a.x * b.y - a.y * b.x;
}

/// The squared length in `units`, multiplied through by both units squared so that nothing is divided.
template <class Number>
Number SquaredLength(const Offset<Number>& offset, AxisUnits units) {
  const Number x = offset.x * units.y, y = offset.y * units.x;
  return x * x + y * y;
}

/// The sign of `formula`, which is worked out exactly only when plain doubles leave a doubt.
template <class Formula>
int SignOf(Formula formula) {
  const Estimate estimate = formula(EstimatedOffset);
  if (estimate.HasCertainSign()) return estimate.value > 0 ? 1 : -1;
  return formula(ExactOffset).Sign();
}

}  // namespace

int Turn(MapPoint a, MapPoint b, MapPoint c) {
  return SignOf([&](auto offset) { return Cross(offset(a, b), offset(a, c)); });
}

int InCircle(MapPoint a, MapPoint b, MapPoint c, MapPoint point, AxisUnits units) {
  return SignOf([&](auto offset) {
    const auto to_a = offset(point, a), to_b = offset(point, b), to_c = offset(point, c);
    return SquaredLength(to_a, units) * Cross(to_b, to_c) + SquaredLength(to_b, units) * Cross(to_c, to_a) +
           SquaredLength(to_c, units) * Cross(to_a, to_b);
  });
}

}  // namespace punkta::contouring
