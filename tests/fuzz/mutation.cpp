/*
 * Turns a text into a damaged variant of itself. Mutated chooses between two kinds of change:
 * MutateNumbers replaces or alters numbers, and MutateShape swaps words, drops or repeats lines,
 * cuts bytes and inserts keystrokes. Both find their places with Spans, and Confine cleans up
 * after each change. The choices come from the caller's Dice, so the same seed and text give the
 * same variant.
 */
#include "fuzz/mutation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

namespace punkta::fuzz {
namespace {

// clang-format off
constexpr std::array kNumbers{
    "0", "-0", "1", "-1", "2", "3", "4", "5", "7", "8", "9", "13", "16", "19", "25", "26", "50", "51", "59.9999999",
    "60", "-64", "89.9999999", "90", "-90", "91", "179.9999999", "180", "-180", "270", "360", "255", "256", "999",
    "32767", "32768", "-32768", "-32769", "65536", "16777216", "16777217", "1073741824", "2147483647", "2147483648",
    "-2147483647", "-2147483648", "4294967296", "9223372036854775808", ".5", "-.5", ".01", "1.0000001", "1E-7", "1E-10",
    "1E-20", "1E-30", "1E-38", "1E-45", "-1E-45", "1E-300", "5E-324", "1E7", "1E10", "-1E10", "1E19", "1E20", "1E30",
    "1E38", "1.7E38", "-1.7E38", "3E38", "-3E38", "3.4028235E38", "1E39", "1D154", "1E308", "-1E308", "1.79E308",
    "1E999", "1E99999999999"};
constexpr std::array kWords{
    "", "Y", "N", "S", "E", "W", "P", "D", "PR", "Q", "X", "K", "G", "C", "GDD", "GDMS", "QUIT", "PU", "PD", "CI", "PM",
    "PA", "CGAC", "CGAM", "CIII", "EGAM", "EGAC", "HERM", "NAN", "INF", "%", "%n%s", "1E", "-", ".", "\"", "\"\"",
    "\"A,B\"", "IN.DAT", "in.dat", "MAP.CTL", "CONFIG8.SCR", "CONFIG8.PLT", "0.FNT", "OUT", "OUT.HPG", "NEW.DAT",
    "REGIST.HPG", "PRINTER.TXT", "LPT1:", "COM2147483647:"};
constexpr std::array kKeystrokes{
    "\n", " ", ",", "\t", "\r", "\"", "\x1A", "\x1B", "\b", "\x03", "\xFF", "A", "B", "C", "D", "E", "F", "G", "H", "I",
    "P", "Q", "R", "X", "Y\n", "N\n", "^G", "^H", "^I", "^K", "^M", "^O", "^P", "^Q", "^R", "^S", "^C", "^CQ", "~",
    "{0,0}", "{200,100}", "{201,101}", "{719,479}", "}"};
// clang-format on

struct Span {
  std::size_t start = 0, length = 0;
};

// Leaves out E, so 1E38 counts as two numbers and its exponent can change alone.
bool InNumber(unsigned char byte) { return std::isdigit(byte) != 0 || byte == '.' || byte == '-'; }
bool InWord(unsigned char byte) { return std::isalnum(byte) != 0 || InNumber(byte); }
bool InLine(unsigned char byte) { return byte != '\n'; }

/// The longest stretches of `text` whose bytes all belong. Never none.
std::vector<Span> Spans(std::string_view text, bool (*belongs)(unsigned char)) {
  std::vector<Span> spans;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t start = at;
    while (at < text.size() && belongs(text[at])) ++at;
    if (at > start && text.substr(start, at - start) != ".") spans.push_back({start, at - start});
  }
  // The empty span at the start keeps later picks from dividing by zero, and turns a replacement
  // into an insertion.
  if (spans.empty()) spans.emplace_back();
  return spans;
}

void Put(std::string& text, Span span, const std::string& with) { text.replace(span.start, span.length, with); }

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

/// Changes some neighbouring numbers together: a range is often extreme only when both of its ends are.
void MutateNumbers(std::string& text, Dice& dice) {
  const std::vector<Span> numbers = Spans(text, InNumber);
  // A stride above 1 passes over neighbours and can reach, for instance, the same column of the
  // line before.
  const std::size_t stride = dice.OneIn(4) ? 1 + dice.Below(8) : 1;
  const std::size_t count = dice.OneIn(2) ? 1 : 1 + dice.Below(dice.OneIn(3) ? 12 : 3);
  const std::size_t way = dice.Below(8);
  const std::string shared = dice.Pick(kNumbers);
  const std::string exponent = dice.Pick(std::array{"E1", "E-1", "E3", "E-3", "E9", "E-9", "E36", "E-40", "E305"});
  const std::size_t last = dice.Below(numbers.size());
  // Works from the last number backwards, because a replacement of another length shifts what
  // follows it but not the spans still to come.
  for (std::size_t i = 0; i < count && i * stride <= last; ++i) {
    const Span span = numbers[last - i * stride];
    const std::string old = text.substr(span.start, span.length);
    if (way < 4) Put(text, span, dice.Pick(kNumbers));
    if (way == 4) Put(text, span, shared);
    if (way == 5) Put(text, span, old + exponent);
    if (way == 6) Put(text, span, old.starts_with('-') ? old.substr(1) : '-' + old);
    if (way == 7) Put(text, span, std::to_string(dice.Below(dice.OneIn(2) ? 15 : 400)));
  }
}

void MutateShape(std::string& text, Dice& dice) {
  const std::size_t at = dice.Below(text.size() + 1);
  const std::vector<Span> words = Spans(text, InWord), lines = Spans(text, InLine);
  const Span word = dice.Pick(words), other_word = dice.Pick(words), line = dice.Pick(lines);
  const std::size_t line_start = dice.Pick(lines).start;
  // Numbers 10 to 12 have no case of their own, so keystrokes are inserted 3 times in 13, and a
  // word from kWords is put in 2 times in 13.
  switch (dice.Below(13)) {
    case 0:
    case 1:
      return Put(text, word, dice.Pick(kWords));
    case 2:
      return Put(text, word, text.substr(other_word.start, other_word.length));
    case 3:
      // The literal's closing null is among the five choices, so the long run may also consist of
      // null bytes.
      return Put(text, word, std::string(dice.Pick(std::array{16, 80, 300, 5000}), dice.Pick("W9 \xDB")));
    case 4:
      return Put(text, {line.start, line.length + 1}, "");
    case 5:
      // The extra length takes the line break along, and in about half the cases up to 59 bytes of
      // what follows.
      return Put(text, {line_start, 0}, text.substr(line.start, line.length + 1 + dice.Below(2) * dice.Below(60)));
    case 6:
      return Put(text, {at, 1 + dice.Below(8)}, "");
    case 7:
      // Length 0 inserts the byte, length 1 overwrites one.
      return Put(text, {at, dice.Below(2)}, std::string(1, static_cast<char>(dice.Below(256))));
    case 8:
      return text.resize(at);
    case 9:
      // At most 40 bytes are repeated, so the text grows by 200,000 bytes at most.
      return Put(
          text, {line.start, 0},
          Repeated(text.substr(line.start, std::min<std::size_t>(line.length + 1, 40)), dice.OneIn(8) ? 5000 : 60));
    default:
      return Put(text, {dice.OneIn(2) ? at : line_start, 0}, dice.Pick(kKeystrokes));
  }
}

void Confine(std::string& text) {
  std::ranges::replace_if(
      text, [](char byte) { return byte == '/' || byte == '\\'; }, '_');
  // Searches again from the same place after an erasure, so that a longer run of points shrinks to
  // a single one.
  for (std::size_t at = 0; (at = text.find("..", at)) != std::string::npos;) text.erase(at, 1);
}

}  // namespace

std::string Mutated(const std::string& text, Dice& dice) {
  std::string result = text;
  // Goes on until the text differs, since a change may put back what was there or be undone by
  // Confine, and then stops with an even chance after each round.
  do {
    dice.OneIn(3) ? MutateShape(result, dice) : MutateNumbers(result, dice);
    Confine(result);
  } while (result == text || dice.OneIn(2));
  return result;
}

}  // namespace punkta::fuzz
