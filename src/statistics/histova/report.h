#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/console.h"
#include "platform/text_output.h"
#include "statistics/histova/column_statistics.h"
#include "statistics/histova/frequency_table.h"

namespace punkta::statistics {

/// Shows results on the text screen until Return is hit, and adds them to the report file if there is one. Whatever is
/// on the screen is already on the disk.
class Report {
 public:
  Report(Console& console, std::optional<TextOutput> file);

  /// In a frame; or else the message that there are none.
  void Show(const ColumnStatistics& statistics);

  /// Twenty classes to the page.
  void Show(const FrequencyTable& table);

  void Close();

 private:
  void Save(std::span<const std::string> heading, std::span<const std::string> lines = {});
  void Write(std::span<const std::string> lines);
  void WaitForReturn();

  Console& console_;
  std::optional<TextOutput> file_;
};

}  // namespace punkta::statistics
