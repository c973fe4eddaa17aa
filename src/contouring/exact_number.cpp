/*
 * Keeps what each rounding leaves behind as a further term, so that sums and products stay exact.
 */
#include "contouring/exact_number.h"

#include <cmath>
#include <cstddef>

namespace punkta::contouring {

int ExactNumber::Sign() const {
  if (terms_.empty()) return 0;
  // The last term outweighs all those before it together, so its sign is that of the whole number.
  return terms_.back() > 0 ? 1 : -1;
}

// The value is carried up through the terms. What each addition rounds away is itself a double, and stays behind.
void ExactNumber::Add(double value) {
  std::size_t kept = 0;
  for (const double term : terms_) {
    const double sum = value + term;
    const double share_of_term = sum - value;
    // Adding 1 to a term of 2^53 gives a sum of 2^53 and a loss of 1, and both are kept.
    const double lost = (value - (sum - share_of_term)) + (term - share_of_term);
    // Writing in place works because `kept` never passes the term being read.
    if (lost != 0) terms_[kept++] = lost;
    value = sum;
  }
  terms_.resize(kept);
  if (value != 0) terms_.push_back(value);
}

ExactNumber operator+(ExactNumber a, const ExactNumber& b) {
  for (const double term : b.terms_) a.Add(term);
  return a;
}

ExactNumber operator-(ExactNumber a, const ExactNumber& b) {
  for (const double term : b.terms_) a.Add(-term);
  return a;
}

ExactNumber operator*(const ExactNumber& a, const ExactNumber& b) {
  ExactNumber result = 0;
  for (const double left : a.terms_) {
    for (const double right : b.terms_) {
      const double product = left * right;
      result.Add(std::fma(left, right, -product));
      result.Add(product);
    }
  }
  return result;
}

}  // namespace punkta::contouring
