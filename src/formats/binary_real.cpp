#include "formats/binary_real.h"

#include <cmath>

// From the top bit down, both forms hold an exponent of 8 bits (0 for the value 0), the sign, and a mantissa with an
// implied leading 1. The exponent of 1.0 is 129. A single is the upper half of the double of the same value.

namespace punkta {
namespace {

constexpr int kIeeeFractionBits = 52;
constexpr int kMbfFractionBits = 55;
constexpr int kBiasDifference = 1023 - 129;
constexpr std::uint64_t kMbfSign = std::uint64_t{1} << kMbfFractionBits;

}  // namespace

MbfDouble ToMbf(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(std::abs(value));
  const int exponent = static_cast<int>(bits >> kIeeeFractionBits) - kBiasDifference;
  if (exponent < 1 || std::isnan(value)) return MbfDouble{0};
  const std::uint64_t sign = value < 0 ? kMbfSign : 0;
  if (exponent > 255) return MbfDouble{~kMbfSign | sign};
  const std::uint64_t fraction = (bits << (kMbfFractionBits - kIeeeFractionBits)) & (kMbfSign - 1);
  return MbfDouble{static_cast<std::uint64_t>(exponent) << (kMbfFractionBits + 1) | sign | fraction};
}

MbfSingle ToMbf(float value) {
  return static_cast<MbfSingle>(static_cast<std::uint64_t>(ToMbf(static_cast<double>(value))) >> 32);
}

double FromMbf(MbfDouble value) {
  const auto bits = static_cast<std::uint64_t>(value);
  const std::uint64_t exponent = bits >> (kMbfFractionBits + 1);
  if (exponent == 0) return 0;
  const auto mantissa = static_cast<std::int64_t>((bits & (kMbfSign - 1)) | kMbfSign);
  const auto power = std::bit_cast<double>((exponent + kBiasDifference - kMbfFractionBits) << kIeeeFractionBits);
  const double magnitude = static_cast<double>(mantissa) * power;
  return (bits & kMbfSign) != 0 ? -magnitude : magnitude;
}

float FromMbf(MbfSingle value) {
  return static_cast<float>(FromMbf(MbfDouble{static_cast<std::uint64_t>(value) << 32}));
}

}  // namespace punkta
