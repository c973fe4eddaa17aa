/*
 * Checks OutputTemplate, which fills the number and text fields of a pattern with the values in
 * order and copies other characters. A number that outgrows its field gets a % in front, or with
 * Overflow::kWiden just more room; the last test compares the rounding with snprintf.
 */
#include "formats/output_template.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "formats/fatal.h"

namespace punkta {
namespace {

TEST(OutputTemplate, FillsNumberFields) {
  // A minus sign takes a place of its own: in #.### it displaces the zero, giving -.500, while
  // ##.### has room for -0.500. Width is judged after rounding, so 9.996 becomes 10.00 and
  // overflows #.##.
  const std::tuple<const char*, double, const char*> cases[] = {{"#.###", 0.5, "0.500"},
                                                                {"#.###", -0.5, "-.500"},
                                                                {"##.###", -0.5, "-0.500"},
                                                                {".##", 0.25, ".25"},
                                                                {"#.###", -0.0001, "0.000"},
                                                                {"###", 0, "  0"},
                                                                {"###", -99, "-99"},
                                                                {"###", -100, "%-100"},
                                                                {"#.##", 9.996, "%10.00"},
                                                                {"##.", 3.2, " 3."},
                                                                {"#", 2.5, "2"},
                                                                {"##,###.#", 1234.56, " 1,234.6"},
                                                                {"#,###", 1234567, "%1,234,567"},
                                                                {"N. #, \\X", 4, "N. 4, \\X"},
                                                                {"#.#", 1e15, "%1000000000000000.0"}};
  for (const auto& [pattern, value, text] : cases) EXPECT_EQ(OutputTemplate(pattern).Format({value}), text) << pattern;
}

TEST(OutputTemplate, CutsAndPadsText) {
  // A field between two backslashes is as wide as both marks and the blanks between them, here
  // four, so ABCDEF is cut to ABCD. An empty text still fills its field with a blank.
  EXPECT_EQ(OutputTemplate("!\\  \\! \\\\|!|").Format({"\"", "ABCDEF", "\"", "X", ""}), "\"ABCD\" X | |");
}

TEST(OutputTemplate, AWidenedNumberReadsBack) {
  const OutputTemplate data("## ###", Overflow::kWiden);
  EXPECT_EQ(data.Format({123, -1234}), " 123 -1234");
  EXPECT_THROW(data.Format({1, HUGE_VAL}), Fatal);
}

TEST(OutputTemplate, AnExactNumberGetsTheDigitsItNeeds) {
  const OutputTemplate data(" ######.#####", Overflow::kWiden);
  // 12.3 fits the five decimals, 1.2e-6 would lose digits there and turns to an exponent, and the
  // last value takes 14 characters in a field of 12.
  EXPECT_EQ(data.Format({Exact{12.3F}}), "     12.30000");
  EXPECT_EQ(data.Format({Exact{1.2e-6F}}), "      1.2E-06");
  EXPECT_EQ(data.Format({Exact{-105.123456789}}), " -105.123456789");
}

TEST(OutputTemplate, RoundsAsTheCLibraryDoes) {
  const OutputTemplate field("############.#####");
  std::mt19937 random(1);
  for (int i = 0; i < 20000; ++i) {
    // Adding 0.5 before dividing by 1e5 puts the even rounds next to a tie in the fifth decimal,
    // where a tiny error flips the last digit.
    const double value = (static_cast<double>(random() >> (i % 32)) + 0.5) / (i % 2 == 0 ? 1e5 : 7.3);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%18.5f", value);
    ASSERT_EQ(field.Format({value}), expected);
  }
}

}  // namespace
}  // namespace punkta
