#include "formats/output_template.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "formats/fatal.h"
#include "formats/text.h"

namespace punkta {
namespace {

/// A magnitude rounded to a number of decimals, as its digits without the point and without leading zeros.
class ScaledDigits {
 public:
  ScaledDigits(double magnitude, int decimals) {
    static constexpr std::array kPowers{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    // Below 1e13 the product is right to 0.001, so it decides the rounding unless it lies next to a half.
    const double scaled = decimals < std::ssize(kPowers) ? magnitude * kPowers[decimals] : HUGE_VAL;
    const std::int64_t nearest = scaled < 1e13 ? std::llrint(scaled) : 0;
    char* end = nullptr;
    if (std::abs(scaled - static_cast<double>(nearest)) < 0.49) {
      end = std::to_chars(buffer_.begin(), buffer_.end(), nearest).ptr;
    } else {
      end = std::to_chars(buffer_.begin(), buffer_.end(), magnitude, std::chars_format::fixed, decimals).ptr;
      end = std::remove(buffer_.begin(), end, '.');
    }
    digits_ = {std::find_if(buffer_.begin(), end, [](char digit) { return digit != '0'; }), end};
  }

  ScaledDigits(const ScaledDigits&) = delete;
  ScaledDigits& operator=(const ScaledDigits&) = delete;

  std::string_view digits() const { return digits_; }

 private:
  std::array<char, 400> buffer_;  // the largest double has 309 digits
  std::string_view digits_;
};

void AppendGrouped(std::string& line, std::string_view whole) {
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) line += ',';
    line += whole[i];
  }
}

/// Replaces the number that `line` holds from `start` on with the shortest one that reads back as `value`, unless it
/// does so already.
template <class Real>
void MakeExact(std::string& line, std::size_t start, int width, Real value) {
  Real read_back = 0;
  std::from_chars(line.data() + line.find_first_not_of(' ', start), line.data() + line.size(), read_back);
  if (read_back == value) return;
  std::array<char, 32> buffer{};
  const std::string shortest = UpperCase({buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value).ptr});
  line.resize(start);
  line.append(std::max<std::ptrdiff_t>(width - std::ssize(shortest), line.ends_with(' ') ? 0 : 1), ' ')
      .append(shortest);
}

}  // namespace

OutputTemplate::OutputTemplate(std::string_view pattern, Overflow overflow) : overflow_(overflow) {
  while (!pattern.empty()) {
    Field field = FieldAt(pattern);
    if (field.width == 0) {
      text_after_ += pattern.front();
      pattern.remove_prefix(1);
    } else {
      pattern.remove_prefix(field.width);
      field.text_before = std::exchange(text_after_, {});
      fields_.push_back(std::move(field));
    }
  }
}

/// The field that `pattern` starts with; of width 0 when it starts with plain text.
OutputTemplate::Field OutputTemplate::FieldAt(std::string_view pattern) {
  const auto at = [pattern](int i) { return i < std::ssize(pattern) ? pattern[i] : '\0'; };
  if (at(0) == '!') return {.is_text = true, .width = 1};
  if (at(0) == '\\') {
    int last = 1;
    while (at(last) == ' ') ++last;
    return {.is_text = true, .width = at(last) == '\\' ? last + 1 : 0};
  }
  Field field;
  const auto is_group_comma = [&](int i) { return i > 0 && at(i) == ',' && (at(i + 1) == '#' || at(i + 1) == '.'); };
  for (; at(field.width) == '#' || is_group_comma(field.width); ++field.width) {
    if (at(field.width) == ',') field.grouped = true;
  }
  field.has_point = at(field.width) == '.' && (field.width > 0 || at(1) == '#');
  if (field.has_point) {
    for (++field.width; at(field.width) == '#'; ++field.width) ++field.decimals;
  }
  return field;
}

std::string OutputTemplate::Format(std::initializer_list<Item> items) const {
  std::string line;
  AppendTo(line, items);
  return line;
}

void OutputTemplate::AppendTo(std::string& line, std::initializer_list<Item> items) const {
  if (!std::ranges::equal(fields_, items, {}, &Field::is_text, &Item::is_text)) {
    throw std::logic_error("the items do not match the output template");
  }
  const Item* item = items.begin();
  for (const Field& field : fields_) {
    line += field.text_before;
    if (field.is_text) {
      const std::string_view text = item->text.substr(0, field.width);
      line.append(text).append(field.width - text.size(), ' ');
    } else {
      const std::size_t start = line.size();
      AppendNumber(line, field, item->number);
      if (item->exactness == Item::Exactness::kSingle) {
        MakeExact(line, start, field.width, static_cast<float>(item->number));
      }
      if (item->exactness == Item::Exactness::kDouble) MakeExact(line, start, field.width, item->number);
    }
    ++item;
  }
  line += text_after_;
}

void OutputTemplate::AppendNumber(std::string& line, const Field& field, double value) const {
  if (!std::isfinite(value)) {
    if (overflow_ == Overflow::kWiden) throw Fatal("A NUMBER IS TOO LARGE TO BE WRITTEN");
    line += "%UNDEFINED";
    return;
  }
  const ScaledDigits scaled(std::abs(value), field.decimals);
  const std::string_view digits = scaled.digits();
  const bool negative = value < 0 && !digits.empty();
  const int whole_digits = std::max(0, static_cast<int>(digits.size()) - field.decimals);
  const int commas = field.grouped ? std::max(0, whole_digits - 1) / 3 : 0;

  int room = field.width - (negative + whole_digits + commas + field.has_point + field.decimals);
  const bool leading_zero = whole_digits == 0 && room > 0;
  room -= leading_zero;
  if (room >= 0) {
    line.append(room, ' ');
  } else if (overflow_ == Overflow::kMark) {
    line += '%';
  } else if (!line.ends_with(' ')) {
    line += ' ';
  }

  if (negative) line += '-';
  if (leading_zero) line += '0';
  if (commas > 0) {
    AppendGrouped(line, digits.substr(0, whole_digits));
  } else {
    line += digits.substr(0, whole_digits);
  }
  if (field.has_point) {
    const std::string_view fraction = digits.substr(whole_digits);
    line += '.';
    line.append(field.decimals - fraction.size(), '0').append(fraction);
  }
}

}  // namespace punkta
