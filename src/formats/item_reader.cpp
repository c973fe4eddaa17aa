#include "formats/item_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "formats/text.h"

namespace punkta {
namespace {

constexpr std::size_t kLongestQuotation = 24;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool EndsNumber(char c) { return c == ',' || IsBlank(c); }

std::string_view WithoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

/// The slow road, for what `from_chars` does not take as it stands: a plus sign, a D exponent, a number too small to
/// hold.
template <class Real>
std::optional<Real> ParseUnusualNumber(std::string_view token) {
  if (token.starts_with('+') && !token.starts_with("+-")) token.remove_prefix(1);
  std::string text = UpperCase(token);
  std::ranges::replace(text, 'D', 'E');
  const char* last = text.data() + text.size();
  Real value = 0;
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (end != last || !std::isfinite(value)) return std::nullopt;
  if (error == std::errc{}) return value;
  long double wide = 0;
  if (std::from_chars(text.data(), last, wide).ec == std::errc{} && std::abs(wide) < 1) return Real{0};
  return std::nullopt;
}

}  // namespace

ItemReader::ItemReader(std::string name, ByteSource source) : name_(std::move(name)), lines_(std::move(source)) {}

template <class Real>
Real ItemReader::Number(std::string_view what) {
  FindItem(what);
  const char* first = rest_.data();
  const char* last = first + rest_.size();
  Real value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{} || (end != last && !EndsNumber(*end)) || !std::isfinite(value)) {
    end = std::find_if(first, last, EndsNumber);
    const std::optional<Real> unusual = ParseUnusualNumber<Real>({first, end});
    if (!unusual) throw Unexpected("A NUMBER FOR " + std::string(what), {first, end});
    value = *unusual;
  }
  FinishItem(end - first);
  return value;
}

float ItemReader::Single(std::string_view what) { return Number<float>(what); }

double ItemReader::Double(std::string_view what) { return Number<double>(what); }

int ItemReader::Integer(std::string_view what) {
  const double value = Double(what);
  if (std::abs(value) > std::numeric_limits<int>::max()) throw Error("NUMBER TOO LARGE FOR " + std::string(what));
  return static_cast<int>(std::lrint(value));
}

std::string ItemReader::Text(std::string_view what) {
  FindItem(what);
  std::string_view item;
  if (rest_.front() == '"') {
    const std::size_t close = rest_.find('"', 1);
    if (close == std::string_view::npos) throw Unexpected("A CLOSING QUOTE AFTER " + std::string(what), rest_);
    item = rest_.substr(1, close - 1);
    FinishItem(close + 1);
  } else {
    item = rest_.substr(0, rest_.find(','));
    while (!item.empty() && IsBlank(item.back())) item.remove_suffix(1);
    FinishItem(item.size());
  }
  std::string text(item);
  std::ranges::replace_if(text, IsBlank, ' ');
  return text;
}

std::string ItemReader::Line(std::string_view what) {
  if (!in_line_ && !EnterLine()) throw UnexpectedEnd(what);
  in_line_ = false;
  return std::string(std::exchange(rest_, {}));
}

std::string ItemReader::NumbersAsText(int count, Surplus surplus, std::string_view what) {
  std::string text;
  while (count > 0) {
    if (AtEnd()) throw UnexpectedEnd(what);
    if (!text.empty()) text += ' ';
    const std::string_view piece = rest_;
    for (; count > 0 && !WithoutLeadingBlanks(rest_).empty(); --count) Single(what);
    if (surplus == Surplus::kCopy || WithoutLeadingBlanks(rest_).empty()) {
      rest_ = {};
      in_line_ = false;
    }
    text += piece.substr(0, piece.size() - rest_.size());
  }
  return text;
}

bool ItemReader::AtEnd() {
  while (WithoutLeadingBlanks(rest_).empty()) {
    if (!EnterLine()) return true;
  }
  return false;
}

InputError ItemReader::Error(std::string_view complaint) const {
  return InputError("FILE " + name_ + ", LINE " + std::to_string(std::max(line_number_, 1LL)) + ": " +
                    std::string(complaint));
}

bool ItemReader::EnterLine() {
  const std::optional<std::string_view> line = lines_.NextLine();
  rest_ = line.value_or("");
  in_line_ = line.has_value();
  if (in_line_) ++line_number_;
  return in_line_;
}

void ItemReader::FindItem(std::string_view what) {
  while ((rest_ = WithoutLeadingBlanks(rest_)).empty()) {
    if (!EnterLine()) throw UnexpectedEnd(what);
  }
}

void ItemReader::FinishItem(std::size_t length) {
  rest_ = WithoutLeadingBlanks({rest_.data() + length, rest_.size() - length});
  if (rest_.empty()) {
    in_line_ = false;
  } else if (rest_.front() == ',') {
    rest_.remove_prefix(1);
  }
}

InputError ItemReader::Unexpected(std::string_view what, std::string_view found) const {
  return Error("EXPECTED " + std::string(what) + ", FOUND " +
               (found.empty() ? "A COMMA" : '"' + std::string(found.substr(0, kLongestQuotation)) + '"'));
}

InputError ItemReader::UnexpectedEnd(std::string_view what) const {
  return Error("EXPECTED " + std::string(what) + ", FOUND THE END OF THE FILE");
}

}  // namespace punkta
