#pragma once

#include <bit>
#include <cstdint>

namespace punkta {

static_assert(std::endian::native == std::endian::little, "record files hold their numbers low byte first");

/// A 4-byte real in Microsoft Binary Format. Its bytes in memory are its bytes in a file.
enum class MbfSingle : std::uint32_t {};

/// An 8-byte real in Microsoft Binary Format.
enum class MbfDouble : std::uint64_t {};

/// Exact for magnitudes from 2^-128 to just below 2^127. Smaller ones and NaN become 0, larger ones the largest there
/// is.
MbfSingle ToMbf(float value);
MbfDouble ToMbf(double value);

/// The nearest IEEE value; exact for everything that `ToMbf` gives from a value in range.
float FromMbf(MbfSingle value);
double FromMbf(MbfDouble value);

}  // namespace punkta
