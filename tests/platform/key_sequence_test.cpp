/*
 * Checks DecodeKey on the start of a byte stream: which key it finds, how many bytes that key
 * takes, and whether more bytes could change the answer.
 */
#include "platform/hosts/key_sequence.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace punkta {
namespace {

TEST(KeySequence, DecodesWhatTerminalsSend) {
  // Bytes after the first key must not count towards the length. An unknown but complete sequence
  // has a length and no key, so a caller can skip it whole.
  const struct {
    std::string_view bytes;
    std::optional<Key> key;
    std::size_t length;
    // A lone \r may still be followed by \n, and a lone \33 by the rest of a sequence.
    bool unfinished = false;
  } cases[] = {
      {"ab", Key{'a'}, 1},
      {"\n\n", kEnterKey, 1},
      {"\r\n", kEnterKey, 2},
      {"\r", kEnterKey, 1, true},
      {"\177", kBackspaceKey, 1},
      {"\33[Ax", kUpKey, 3},
      {"\33OD", kLeftKey, 3},
      {"\33[1;5C", kRightKey, 6},
      {"\33[6~", kPageDownKey, 4},
      {"\33[20~Q", kPauseKey, 5},
      {"\33[20;2~", kPauseKey, 7},
      {"\33[24~", std::nullopt, 5},
      {"\33[99999999999999999999~", std::nullopt, 23},
      {"\33", kEscapeKey, 1, true},
      {"\33[2", kEscapeKey, 1, true},
      {"\33X", kEscapeKey, 1},
      {"\33O\n", kEscapeKey, 1},
      {"\33\33[A", kEscapeKey, 1},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::PrintToString(expected.bytes));
    const KeySequence decoded = DecodeKey(expected.bytes);
    EXPECT_EQ(decoded.key, expected.key);
    EXPECT_EQ(decoded.length, expected.length);
    EXPECT_EQ(decoded.unfinished, expected.unfinished);
  }
}

}  // namespace
}  // namespace punkta
