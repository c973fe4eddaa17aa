#include "formats/number_form.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace punkta {
namespace {

constexpr std::size_t kZoneWidth = 14;

/// The number d.ddd × 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal ToDecimal(double magnitude, int significant_digits) {
  std::array<char, 32> buffer{};
  const char* end =
      std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific, significant_digits - 1).ptr;
  const std::string_view text(buffer.data(), end);
  const std::size_t mark = text.find('e');
  Decimal decimal{text.front() + std::string(text.substr(2, mark - 2))};
  decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
  // from_chars takes a minus sign, but not a plus.
  std::from_chars(buffer.data() + mark + (text[mark + 1] == '+' ? 2 : 1), end, decimal.exponent);
  return decimal;
}

std::string FixedForm(Decimal decimal) {
  if (decimal.exponent < 0) return '.' + std::string(-decimal.exponent - 1, '0') + decimal.digits;
  const std::size_t whole_digits = decimal.exponent + 1;
  if (decimal.digits.size() > whole_digits) return decimal.digits.insert(whole_digits, ".");
  return decimal.digits.append(whole_digits - decimal.digits.size(), '0');
}

std::string ExponentForm(Decimal decimal, char exponent_letter) {
  if (decimal.digits.size() > 1) decimal.digits.insert(1, ".");
  const int size = std::abs(decimal.exponent);
  return decimal.digits + exponent_letter + (decimal.exponent < 0 ? '-' : '+') + (size < 10 ? "0" : "") +
         std::to_string(size);
}

std::string RealForm(double value, int significant_digits, char exponent_letter) {
  if (value == 0) return " 0";
  if (!std::isfinite(value)) return " UNDEFINED";
  const Decimal decimal = ToDecimal(std::abs(value), significant_digits);
  const int positions =
      decimal.exponent < 0 ? static_cast<int>(decimal.digits.size()) - decimal.exponent - 1 : decimal.exponent + 1;
  return (value < 0 ? '-' : ' ') +
         (positions <= significant_digits ? FixedForm(decimal) : ExponentForm(decimal, exponent_letter));
}

}  // namespace

std::string GeneralForm(float value) { return RealForm(value, 7, 'E'); }

std::string GeneralForm(double value) { return RealForm(value, 16, 'D'); }

std::string GeneralForm(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string InPrintZones(std::initializer_list<std::string_view> items) {
  std::string line;
  std::size_t next_zone = 0;
  for (const std::string_view item : items) {
    line.resize(next_zone, ' ');
    line += item;
    next_zone = (line.size() / kZoneWidth + 1) * kZoneWidth;
  }
  return line;
}

}  // namespace punkta
