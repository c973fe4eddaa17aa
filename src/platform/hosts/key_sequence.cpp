/*
 * Decodes the first key in a run of typed bytes and reports how many bytes it takes up, so that a
 * caller can drop those and go on with the rest. The first byte decides the way: an ESC leads to
 * the escape decoder, and a '[' after it to the one for control sequences, which look keys up by
 * final letter or by number. Nothing is remembered between calls, so a result marked unfinished
 * has to be decoded again from the same start when more bytes have come.
 */
#include "platform/hosts/key_sequence.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace punkta {
namespace {

constexpr char kEscape = '\x1B';
constexpr char kRubOut = '\x7F';
// Only the ESC itself is used up. What follows it is left to be decoded as keys of its own, so ESC
// x is Escape and then x.
constexpr KeySequence kLoneEscape{kEscapeKey, 1};
constexpr KeySequence kEscapeSoFar{kEscapeKey, 1, true};

template <class Name>
struct NamedKey {
  Name name;
  Key key;
};

/// After "ESC [" or "ESC O".
constexpr auto kLetterKeys = std::to_array<NamedKey<char>>({{'A', kUpKey},
                                                            {'B', kDownKey},
                                                            {'C', kRightKey},
                                                            {'D', kLeftKey},
                                                            {'H', kHomeKey},
                                                            {'F', kEndKey},
                                                            {'P', FunctionKey(1)},
                                                            {'Q', FunctionKey(2)},
                                                            {'R', FunctionKey(3)},
                                                            {'S', FunctionKey(4)}});

/// Between "ESC [" and "~".
constexpr auto kNumberKeys = std::to_array<NamedKey<int>>({{1, kHomeKey},
                                                           {2, kInsertKey},
                                                           {3, kDeleteKey},
                                                           {4, kEndKey},
                                                           {5, kPageUpKey},
                                                           {6, kPageDownKey},
                                                           {7, kHomeKey},
                                                           {8, kEndKey},
                                                           {11, FunctionKey(1)},
                                                           {12, FunctionKey(2)},
                                                           {13, FunctionKey(3)},
                                                           {14, FunctionKey(4)},
                                                           {15, FunctionKey(5)},
                                                           {17, FunctionKey(6)},
                                                           {18, FunctionKey(7)},
                                                           {19, FunctionKey(8)},
                                                           {20, FunctionKey(9)},
                                                           {21, FunctionKey(10)}});

template <class Name, std::size_t kCount>
std::optional<Key> KeyNamed(const std::array<NamedKey<Name>, kCount>& keys, Name name) {
  const auto found = std::ranges::find(keys, name, &NamedKey<Name>::name);
  return found == keys.end() ? std::nullopt : std::optional(found->key);
}

/// "ESC [", numbers and a final character. A second number tells of Shift, Ctrl or Alt, which make no difference.
KeySequence DecodeControlSequence(std::string_view bytes) {
  // The search starts behind "ESC [". If those two bytes are all there is, or only digits and
  // semicolons follow, the final character is still to come.
  const std::size_t last = bytes.find_first_not_of("0123456789;", 2);
  if (last == std::string_view::npos) return kEscapeSoFar;
  // A final character lies between '@' and '~'. Anything else, such as another ESC, breaks the
  // sequence off, and the first ESC stands alone.
  if (bytes[last] < '@' || bytes[last] > '~') return kLoneEscape;
  // An unlisted letter gives no key but still uses up the whole sequence, so that its bytes are
  // not taken for typing. In "ESC [1;5A" the letter is at index 5, which gives the Up key and a
  // length of 6.
  if (bytes[last] != '~') return {KeyNamed(kLetterKeys, bytes[last]), last + 1};
  int number = 0;
  // Parsing stops at a semicolon, so "ESC [3;5~" gives 3, the Delete key. Without a leading digit
  // the number stays 0, which is not in the table.
  std::from_chars(bytes.data() + 2, bytes.data() + last, number);
  return {KeyNamed(kNumberKeys, number), last + 1};
}

KeySequence DecodeEscape(std::string_view bytes) {
  if (bytes.size() == 1) return kEscapeSoFar;
  if (bytes[1] == '[') return DecodeControlSequence(bytes);
  if (bytes[1] != 'O') return kLoneEscape;
  if (bytes.size() == 2) return kEscapeSoFar;
  const std::optional<Key> key = KeyNamed(kLetterKeys, bytes[2]);
  // Unlike after "ESC [", an unlisted character is not swallowed here: ESC O x is read as Escape,
  // O and x.
  return key ? KeySequence{key, 3} : kLoneEscape;
}

}  // namespace

KeySequence DecodeKey(std::string_view bytes) {
  switch (bytes.front()) {
    case kEscape:
      return DecodeEscape(bytes);
    case '\r':
      // A CR at the end of the bytes is unfinished because an LF may follow and belong to it.
      // Taken as final too early, CR LF would count as two Enter keys.
      return {kEnterKey, bytes.starts_with("\r\n") ? 2U : 1U, bytes.size() == 1};
    case '\n':
      return {kEnterKey, 1};
    case kRubOut:
      return {kBackspaceKey, 1};
    default:
      return {Key{bytes.front()}, 1};
  }
}

}  // namespace punkta
