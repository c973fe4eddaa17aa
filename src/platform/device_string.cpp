#include "platform/device_string.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "formats/text.h"
#include "platform/file_error.h"

namespace punkta {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// The device that COMn or LPTn stands for.
std::optional<std::string> NumberedPort(std::string_view name) {
  const std::string kind = UpperCase(name.substr(0, 3));
  const int number = WholeNumber(name.substr(kind.size())).value_or(0);
  if (number < 1 || (kind != "COM" && kind != "LPT")) return std::nullopt;
  return (kind == "COM" ? "/dev/ttyS" : "/dev/lp") + std::to_string(number - 1);
}

/// The length of the port's name. A path may hold colons of its own, so only one that is followed by the speed, or by
/// nothing, ends it.
std::size_t NameLength(std::string_view text) {
  const std::string_view head = text.substr(0, text.find(','));
  const std::size_t colon = head.rfind(':');
  if (colon == kNowhere) return head.size();
  const std::string_view speed = Trimmed(head.substr(colon + 1));
  return speed.empty() || WholeNumber(speed) || NumberedPort(head.substr(0, colon)) ? colon : head.size();
}

/// The fields after the port's name, taken one by one.
class SettingFields {
 public:
  explicit SettingFields(std::string_view fields) : rest_(fields) {}

  /// The next field, upper-cased and trimmed; empty once there are no more. An option, which begins with two letters,
  /// counts as an empty field.
  std::string Next() {
    const std::size_t length = std::min(rest_.find(','), rest_.size());
    const std::string field = UpperCase(Trimmed(rest_.substr(0, length)));
    rest_.remove_prefix(std::min(length + 1, rest_.size()));
    const auto is_letter = [](char character) { return character >= 'A' && character <= 'Z'; };
    return field.size() >= 2 && is_letter(field[0]) && is_letter(field[1]) ? "" : field;
  }

 private:
  std::string_view rest_;
};

}  // namespace

PortSettings ParseDeviceString(std::string_view device_string) {
  const std::string_view text = Trimmed(device_string);
  const std::string_view name = text.substr(0, NameLength(text));
  SettingFields fields(text.substr(std::min(name.size() + 1, text.size())));
  PortSettings settings{NumberedPort(name).value_or(std::string(name))};

  const auto require = [&](bool sound) {
    if (!sound) throw FileError("OPEN", device_string, ErrorNumber::kBadFileName);
  };
  require(!name.empty());
  if (const std::string speed = fields.Next(); !speed.empty()) {
    settings.speed = WholeNumber(speed).value_or(0);
    require(settings.speed > 0);
  }
  if (const std::string parity = fields.Next(); !parity.empty()) {
    const std::size_t place = std::string_view("NEOSM").find(parity);  // in the order of `Parity`
    require(place != kNowhere);
    settings.parity = static_cast<Parity>(place);
  }
  if (const std::string data_bits = fields.Next(); !data_bits.empty()) {
    settings.data_bits = WholeNumber(data_bits).value_or(0);
    require(settings.data_bits >= 5 && settings.data_bits <= 8);
  }
  if (const std::string stop_bits = fields.Next(); !stop_bits.empty()) {
    require(stop_bits == "1" || stop_bits == "1.5" || stop_bits == "2");
    settings.stop_bits = stop_bits == "1" ? 1 : 2;
  }
  return settings;
}

}  // namespace punkta
