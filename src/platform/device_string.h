#pragma once

#include <string>
#include <string_view>

namespace punkta {

enum class Parity { kNone, kEven, kOdd, kSpace, kMark };

/// A port and how its line is set.
struct PortSettings {
  std::string path;
  int speed = 9600;  ///< bits per second
  Parity parity = Parity::kNone;
  int data_bits = 8;
  int stop_bits = 1;

  bool operator==(const PortSettings&) const = default;
};

/// Reads "COM1:9600,N,8,1", "LPT1:" or "/dev/ttyUSB0:9600,N,8,1". A field that is empty or left out keeps its default,
/// and options after the fields ("RS", "CS65535") are passed over. A field that makes no sense is error 64.
PortSettings ParseDeviceString(std::string_view device_string);

}  // namespace punkta
