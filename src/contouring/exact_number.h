#pragma once

#include <vector>

namespace punkta::contouring {

/// A number that is added and multiplied without any rounding, as long as nothing leaves the range of a double.
///
/// It is held as a sum of doubles, the smallest first, each of which lies wholly below the lowest set bit of the next.
class ExactNumber {
 public:
  ExactNumber(double value) { Add(value); }

  /// -1, 0 or 1.
  int Sign() const;

  friend ExactNumber operator+(ExactNumber a, const ExactNumber& b);
  friend ExactNumber operator-(ExactNumber a, const ExactNumber& b);
  friend ExactNumber operator*(const ExactNumber& a, const ExactNumber& b);

 private:
  void Add(double value);

  std::vector<double> terms_;  // none of them is 0
};

}  // namespace punkta::contouring
