/*
 * Reads items from short texts in memory and checks the values, the error messages and the line
 * counting. Each call on a reader takes up where the last one stopped, so the order of calls has
 * to follow the text. ParseAnswer is checked by itself on whole answers.
 */
#include "formats/item_reader.h"

#include <gmock/gmock.h>

namespace punkta {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

ItemReader Reading(std::string text) { return {"T.DAT", BytesOf(std::move(text))}; }

TEST(ItemReader, TakesItemsAcrossSeparatorsAndLines) {
  // Unquoted text runs to the comma with its tab turned into a blank, two commas enclose an empty
  // item, and \x1A ends the input before the junk.
  ItemReader reader = Reading("2.5 ,\t+1.5D2\r\n\r\n  \"A, B\"  SITE\t7 ,,1E-60\n rest, as is\n\n \x1A junk");
  EXPECT_EQ(reader.Integer(""), 2);
  EXPECT_EQ(reader.Double(""), 150);
  EXPECT_EQ(reader.Text(""), "A, B");
  EXPECT_EQ(reader.Text(""), "SITE 7");
  EXPECT_EQ(reader.Text(""), "");
  EXPECT_EQ(reader.Single(""), 0);
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.Line(""), " rest, as is");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReader, ReportsFileLineAndExpectation) {
  const std::pair<const char*, const char*> cases[] = {
      {"1\n\n12x", "FILE T.DAT, LINE 3: EXPECTED A NUMBER FOR THE SCALE, FOUND \"12x\""},
      {"1 nan", "FILE T.DAT, LINE 1: EXPECTED A NUMBER FOR THE SCALE, FOUND \"nan\""},
      {"1 1e39", "FILE T.DAT, LINE 1: EXPECTED A NUMBER FOR THE SCALE, FOUND \"1e39\""},
      {"1,,2", "FILE T.DAT, LINE 1: EXPECTED A NUMBER FOR THE SCALE, FOUND A COMMA"},
      {"1\n\n", "FILE T.DAT, LINE 2: EXPECTED THE SCALE, FOUND THE END OF THE FILE"}};
  for (const auto& [text, message] : cases) {
    ItemReader reader = Reading(text);
    // Takes the leading 1, so that the second item is the one that fails.
    reader.Single("");
    EXPECT_THAT([&] { reader.Single("THE SCALE"); }, ThrowsMessage<InputError>(StrEq(message)));
  }
}

TEST(ItemReader, StreamsLinesLongerThanItsBuffer) {
  std::string text;
  // The first 40,000 numbers make a single line of 228,890 characters.
  for (int i = 0; i < 60000; ++i) text += std::to_string(i) + (i < 40000 ? " " : "\r\n");
  ItemReader reader = Reading(text);
  for (int i = 0; i < 60000; ++i) ASSERT_EQ(reader.Integer(""), i);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReader, CopiesNumbersAsTheyWereWritten) {
  ItemReader reader = Reading("1.50,  2e3\n\n+3 NEXT\n4 5 remark\n6");
  EXPECT_EQ(reader.NumbersAsText(3, ItemReader::Surplus::kLeave, ""), "1.50,  2e3 +3 ");
  EXPECT_EQ(reader.Text(""), "NEXT");
  // kCopy goes on to the end of the line, remark included, where kLeave stopped before NEXT.
  EXPECT_EQ(reader.NumbersAsText(2, ItemReader::Surplus::kCopy, ""), "4 5 remark");
  EXPECT_THROW(reader.NumbersAsText(2, ItemReader::Surplus::kCopy, ""), InputError);
}

TEST(ParseAnswer, WantsExactlyTheItems) {
  EXPECT_EQ((ParseAnswer<int, float, std::string>(" 3, .5 n ")), std::tuple(3, 0.5F, "n"));
  // A blank answer is 0 for a single number, but where two are wanted both must be there.
  EXPECT_EQ(ParseAnswer<int>(" "), std::tuple(0));
  for (const char* answer : {"", "1", "1,", "1,2,", "1,2,3", "1,x", "1e10,2"}) {
    EXPECT_FALSE((ParseAnswer<int, int>(answer))) << answer;
  }
}

}  // namespace
}  // namespace punkta
