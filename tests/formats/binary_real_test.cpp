/*
 * Converts floats and doubles to MbfSingle and MbfDouble patterns and back, comparing exact bits
 * for fixed numbers and at the ends of the range.
 */
#include "formats/binary_real.h"

#include <gtest/gtest.h>

#include <cmath>

namespace punkta {
namespace {

TEST(BinaryReal, HasThePublishedBitPatterns) {
  EXPECT_EQ(ToMbf(1.0F), MbfSingle{0x81000000});
  EXPECT_EQ(ToMbf(-10.0F), MbfSingle{0x84A00000});
  EXPECT_EQ(ToMbf(-0.0F), MbfSingle{0});
  EXPECT_EQ(ToMbf(0.75), MbfDouble{0x8040000000000000});
  EXPECT_EQ(FromMbf(MbfSingle{0x00123456}), 0.0F);
}

TEST(BinaryReal, RoundTripsInRangeAndSaturatesOutside) {
  for (const float value : {0.1F, -123456.7F, 1.7e38F, 3e-39F}) EXPECT_EQ(FromMbf(ToMbf(value)), value);
  for (const double value : {0.1, -105.123456789012345, 1e-38}) EXPECT_EQ(FromMbf(ToMbf(value)), value);
  // Too large a value becomes the largest of its sign; too small a value and NaN become 0.
  EXPECT_EQ(ToMbf(-3e38F), MbfSingle{0xFFFFFFFF});
  EXPECT_EQ(ToMbf(1e300), MbfDouble{0xFF7FFFFFFFFFFFFF});
  EXPECT_EQ(ToMbf(1e-300), MbfDouble{0});
  EXPECT_EQ(ToMbf(NAN), MbfSingle{0});
}

}  // namespace
}  // namespace punkta
