#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "formats/text.h"

namespace punkta {

/// Lays fields one after another into a fixed-length record. Numbers go in as they lie in memory.
class FieldWriter {
 public:
  explicit FieldWriter(std::span<char> record) : rest_(record) {}

  template <class Number>
  FieldWriter& Put(Number value) {
    static_assert(std::is_arithmetic_v<Number> || std::is_enum_v<Number>);
    std::memcpy(Next(sizeof value).data(), &value, sizeof value);
    return *this;
  }

  /// `text` cut or blank-padded to `width` characters.
  FieldWriter& PutText(std::string_view text, std::size_t width) {
    const std::span<char> field = Next(width);
    std::fill(std::ranges::copy(text.substr(0, width), field.begin()).out, field.end(), ' ');
    return *this;
  }

  FieldWriter& Skip(std::size_t width) {
    Next(width);
    return *this;
  }

 private:
  std::span<char> Next(std::size_t width) {
    const std::span<char> field = rest_.first(width);
    rest_ = rest_.subspan(width);
    return field;
  }

  std::span<char> rest_;
};

/// Takes the fields of a fixed-length record in the order that a `FieldWriter` put them.
class FieldReader {
 public:
  explicit FieldReader(std::string_view record) : rest_(record) {}

  template <class Number>
  Number Get() {
    Number value;
    std::memcpy(&value, Next(sizeof value).data(), sizeof value);
    return value;
  }

  /// A text field without the blanks at either end.
  std::string_view GetText(std::size_t width) { return Trimmed(Next(width)); }

  FieldReader& Skip(std::size_t width) {
    Next(width);
    return *this;
  }

 private:
  std::string_view Next(std::size_t width) {
    const std::string_view field = rest_.substr(0, width);
    rest_.remove_prefix(width);
    return field;
  }

  std::string_view rest_;
};

}  // namespace punkta
