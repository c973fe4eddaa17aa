/*
 * Checks how numbers become text: GeneralForm with plain digits or an exponent, PrintedForm and
 * PlainForm joined together, and InPrintZones setting texts in columns. Blanks count, because the
 * whole strings are compared.
 */
#include "formats/number_form.h"

#include <gtest/gtest.h>

namespace punkta {
namespace {

TEST(GeneralForm, SwitchesToAnExponentWhenTheDigitsRunOut) {
  // A float gets seven digits: 9999999 is still written out, while 1e7 would need an eighth and
  // turns to 1E+07. The same holds after the point, where .0000001 fits but 1.5e-7 would need
  // eight places.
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
  // A double gets sixteen digits and the letter D: 1e15 fills all sixteen, and 1e16 needs one
  // more.
  const std::pair<double, const char*> doubles[] = {{0.1, " .1"},
                                                    {4500000.25, " 4500000.25"},
                                                    {1e15, " 1000000000000000"},
                                                    {1e16, " 1D+16"},
                                                    {-2.5e-300, "-2.5D-300"}};
  for (const auto& [value, text] : doubles) EXPECT_EQ(GeneralForm(value), text);
  EXPECT_EQ(PrintedForm(7) + PrintedForm(-7) + PlainForm(0.25F), " 7 -7 .25");
}

TEST(PrintZones, AFullZoneSkipsToTheNext) {
  // Zones are 14 wide, so the text with 64 starts at 14 and X stands at 28.
  EXPECT_EQ(InPrintZones({"AN ERROR ", " 64 ", "X"}), "AN ERROR       64           X");
  EXPECT_EQ(InPrintZones({"12345678901234", "X"}), "12345678901234              X");
}

}  // namespace
}  // namespace punkta
