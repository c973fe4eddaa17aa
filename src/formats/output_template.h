#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace punkta {

/// What becomes of a number that is too wide for its field. It is always written in full.
enum class Overflow {
  kMark,   ///< With "%" in front: for screens and reports.
  kWiden,  ///< After a blank: for whatever is read back. A number that is not finite is fatal.
};

/// A number that must read back the same: where its field would change it, it gets the digits it needs.
template <class Real>
struct Exact {
  Real value;
};
template <class Real>
Exact(Real) -> Exact<Real>;

/// Formatted output by a pattern, parsed once.
///
///   ###      a number, aligned right; a minus sign takes one position
///   ##.##    rounded to the places shown; a value below 1 gets its leading zero where there is room
///   #,###    with a comma between every three digits
///   \   \    text, cut or padded to the width of the backslashes and the blanks between them
///   !        one character of text
///
/// Every other character is written as it stands.
class OutputTemplate {
 public:
  /// The number or text for one field.
  struct Item {
    Item(double value) : number(value) {}
    Item(int value) : number(value) {}
    Item(std::string_view value) : text(value), is_text(true) {}
    Item(const std::string& value) : text(value), is_text(true) {}
    Item(const char* value) : text(value), is_text(true) {}
    Item(Exact<float> exact) : number(exact.value), exactness(Exactness::kSingle) {}
    Item(Exact<double> exact) : number(exact.value), exactness(Exactness::kDouble) {}
    Item(char) = delete;

    enum class Exactness { kNone, kSingle, kDouble };

    double number = 0;
    Exactness exactness = Exactness::kNone;
    std::string_view text;
    bool is_text = false;
  };

  explicit OutputTemplate(std::string_view pattern, Overflow overflow = Overflow::kMark);

  /// The pattern filled with one item for each of its fields.
  std::string Format(std::initializer_list<Item> items) const;

  /// Adds the same to the end of `line`, so that a record loop can reuse one buffer.
  void AppendTo(std::string& line, std::initializer_list<Item> items) const;

 private:
  struct Field {
    std::string text_before;
    bool is_text = false;
    int width = 0;
    bool has_point = false;
    int decimals = 0;
    bool grouped = false;
  };

  static Field FieldAt(std::string_view pattern);
  void AppendNumber(std::string& line, const Field& field, double value) const;

  std::vector<Field> fields_;
  std::string text_after_;
  Overflow overflow_;
};

}  // namespace punkta
