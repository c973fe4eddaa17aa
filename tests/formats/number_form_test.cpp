#include "formats/number_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "formats/binary_real.h"
#include "formats/fatal.h"
#include "formats/output_template.h"
#include "formats/rounding.h"
#include "formats/steps.h"

namespace punkta {
namespace {

TEST(GeneralForm, SwitchesToAnExponentWhenTheDigitsRunOut) {
  const std::pair<float, const char*> singles[] = {{0.0F, " 0"},
                                                   {-0.0F, " 0"},
                                                   {0.5F, " .5"},
                                                   {-12.0F, "-12"},
                                                   {1200.0F, " 1200"},
                                                   {3.14159274F, " 3.141593"},
                                                   {9999999.0F, " 9999999"},
                                                   {1e7F, " 1E+07"},
                                                   {1e-7F, " .0000001"},
                                                   {1.5e-7F, " 1.5E-07"},
                                                   {0.01234567F, " 1.234567E-02"},
                                                   {-1e23F, "-1E+23"}};
  for (const auto& [value, text] : singles) EXPECT_EQ(GeneralForm(value), text);
  const std::pair<double, const char*> doubles[] = {{0.1, " .1"},
                                                    {4500000.25, " 4500000.25"},
                                                    {1e15, " 1000000000000000"},
                                                    {1e16, " 1D+16"},
                                                    {-2.5e-300, "-2.5D-300"}};
  for (const auto& [value, text] : doubles) EXPECT_EQ(GeneralForm(value), text);
  EXPECT_EQ(PrintedForm(7) + PrintedForm(-7) + PlainForm(0.25F), " 7 -7 .25");
}

TEST(PrintZones, AFullZoneSkipsToTheNext) {
  EXPECT_EQ(InPrintZones({"AN ERROR ", " 64 ", "X"}), "AN ERROR       64           X");
  EXPECT_EQ(InPrintZones({"12345678901234", "X"}), "12345678901234              X");
}

TEST(OutputTemplate, FillsNumberFields) {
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
  EXPECT_EQ(OutputTemplate("!\\  \\! \\\\|!|").Format({"\"", "ABCDEF", "\"", "X", ""}), "\"ABCD\" X | |");
}

TEST(OutputTemplate, AWidenedNumberReadsBack) {
  const OutputTemplate data("## ###", Overflow::kWiden);
  EXPECT_EQ(data.Format({123, -1234}), " 123 -1234");
  EXPECT_THROW(data.Format({1, HUGE_VAL}), Fatal);
}

TEST(OutputTemplate, AnExactNumberGetsTheDigitsItNeeds) {
  const OutputTemplate data(" ######.#####", Overflow::kWiden);
  EXPECT_EQ(data.Format({Exact{12.3F}}), "     12.30000");
  EXPECT_EQ(data.Format({Exact{1.2e-6F}}), "      1.2E-06");
  EXPECT_EQ(data.Format({Exact{-105.123456789}}), " -105.123456789");
}

TEST(OutputTemplate, RoundsAsTheCLibraryDoes) {
  const OutputTemplate field("############.#####");
  std::mt19937 random(1);
  for (int i = 0; i < 20000; ++i) {
    const double value = (static_cast<double>(random() >> (i % 32)) + 0.5) / (i % 2 == 0 ? 1e5 : 7.3);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%18.5f", value);
    ASSERT_EQ(field.Format({value}), expected);
  }
}

TEST(Rounding, HalvesGoToEvenAndNothingWraps) {
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-0.508, -1}, {1e300, 1 << 30}, {-HUGE_VAL, -(1 << 30)},
                                          {NAN, 0}};
  for (const auto& [value, whole] : cases) EXPECT_EQ(RoundToEven(value), whole);
}

TEST(SteppedValues, TakeTheEndAndRefuseEndlessSteps) {
  EXPECT_EQ(SteppedValues(0.0F, -1.0F, -0.5F), (std::vector{0.0F, -0.5F, -1.0F}));
  EXPECT_EQ(SteppedValues(2.0, 1.0, 1.0), std::vector<double>{});
  EXPECT_FALSE(SteppedValues(0.0F, 1.0F, 0.0F));
  EXPECT_FALSE(SteppedValues(1e8F, 1e8F + 64, 1.0F));
  EXPECT_FALSE(SteppedValues(0.0, 1.0, 1e-7));
  // Each of these once took a million slow additions, and a script full of them seemed to hang.
  for (int i = 0; i < 1'000'000; ++i) ASSERT_FALSE(SteppedValues(0.0F, HUGE_VALF, 1e-45F));
}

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
  EXPECT_EQ(ToMbf(-3e38F), MbfSingle{0xFFFFFFFF});
  EXPECT_EQ(ToMbf(1e300), MbfDouble{0xFF7FFFFFFFFFFFFF});
  EXPECT_EQ(ToMbf(1e-300), MbfDouble{0});
  EXPECT_EQ(ToMbf(NAN), MbfSingle{0});
}

}  // namespace
}  // namespace punkta
