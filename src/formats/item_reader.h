#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "formats/fatal.h"
#include "formats/line_reader.h"

namespace punkta {

/// The free-format reader of files, typed answers and plotter replies.
///
/// A number ends at a blank, a comma or a line end, and may have an E or D exponent. Text ends at a comma or a line
/// end, unless it stands in double quotes. Line ends only separate items, and tabs count as blanks. The blanks and the
/// one comma or line end after an item belong to it.
///
/// Each read is told what it is after ("THE X SCALE"), for the `InputError` that it throws when that is not there.
class ItemReader {
 public:
  /// What `NumbersAsText` does with more items on the line of the last number.
  enum class Surplus { kLeave, kCopy };

  /// `name` is what error reports call the source.
  ItemReader(std::string name, ByteSource source);

  /// A number, rounded to the nearest integer, a half to the even one. A number beyond the range of `int` is an error.
  int Integer(std::string_view what);
  float Single(std::string_view what);
  double Double(std::string_view what);
  std::string Text(std::string_view what);

  /// One of the four above, by its type.
  template <class Item>
  Item Read(std::string_view what) {
    if constexpr (std::is_same_v<Item, int>) {
      return Integer(what);
    } else if constexpr (std::is_same_v<Item, float>) {
      return Single(what);
    } else if constexpr (std::is_same_v<Item, double>) {
      return Double(what);
    } else {
      return Text(what);
    }
  }

  /// What is left of the current line, or else the whole next line, unchanged.
  std::string Line(std::string_view what);

  /// The next `count` numbers as they were written, on one line: pieces of several lines are joined by a blank.
  std::string NumbersAsText(int count, Surplus surplus, std::string_view what);

  /// Whether only blank space is left. Passes over blank lines.
  bool AtEnd();

  /// Whether the last item read was the last thing on its line, with not even a comma after it.
  bool AtLineStart() const { return !in_line_; }

  /// The report for a fault in the item just read: "FILE name, LINE n: " and `complaint`.
  InputError Error(std::string_view complaint) const;

  const std::string& name() const { return name_; }
  long long line_number() const { return line_number_; }

 private:
  template <class Real>
  Real Number(std::string_view what);
  bool EnterLine();
  void FindItem(std::string_view what);
  void FinishItem(std::size_t length);
  InputError Unexpected(std::string_view what, std::string_view found) const;
  InputError UnexpectedEnd(std::string_view what) const;

  std::string name_;
  LineReader lines_;
  std::string_view rest_;  // of the current line
  bool in_line_ = false;   // false once the current line's end has been taken
  long long line_number_ = 0;
};

/// The items of a one-line answer; nothing unless it holds exactly those. An empty answer gives a single item as 0 or
/// as empty text.
template <class... Items>
std::optional<std::tuple<Items...>> ParseAnswer(std::string_view answer) {
  ItemReader reader("", BytesOf(std::string(answer)));
  if (sizeof...(Items) == 1 && reader.AtEnd()) return std::tuple<Items...>{};
  try {
    std::tuple<Items...> items{reader.Read<Items>("")...};
    if (reader.AtLineStart() && reader.AtEnd()) return items;
    return std::nullopt;
  } catch (const InputError&) {
    return std::nullopt;
  }
}

}  // namespace punkta
