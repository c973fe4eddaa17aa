/*
 * Sends each result first to the report file, if there is one, and then to the text screen, where
 * it waits for Return. The lines come ready made from the functions for report lines; paging,
 * frames and the order of output are settled here.
 */
#include "statistics/histova/report.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/text_screen.h"
#include "statistics/histova/report_lines.h"

namespace punkta::statistics {

namespace {

constexpr std::size_t kClassesPerPage = 20;

}  // namespace

Report::Report(Console& console, std::optional<TextOutput> file) : console_(console), file_(std::move(file)) {}

void Report::Show(const ColumnStatistics& statistics) {
  if (statistics.moments) {
    const std::vector<std::string> heading = StatisticsHeading(statistics.column.choice());
    Save(heading, StatisticsLines(statistics, Medium::kFile));
    console_.screen().Clear();
    console_.WriteLine();
    Write(heading);
    console_.WriteLine();
    Write(StatisticsLines(statistics, Medium::kScreen));
    // The heading's frame runs over the blank rows above and below it; the outer one down to the row below the last
    // statistic.
    DrawFrame(console_.screen(), {1, 1}, {4, kTextColumns});
    // Row 18 follows from the lines above: the heading fills rows 2 and 3 and the thirteen
    // statistics rows 5 to 17. Another statistic would need a lower frame.
    DrawFrame(console_.screen(), {1, 1}, {18, kTextColumns});
  } else {
    // The message takes the place of the heading, and Save is left with its empty default for the
    // lines.
    const std::vector<std::string> message{kNoStatistics};
    Save(message);
    Write(message);
  }
  WaitForReturn();
}

void Report::Show(const FrequencyTable& table) {
  const std::vector<std::string> heading{kFrequencyHeading};
  const std::vector<std::string> lines = FrequencyLines(table);
  Save(heading, lines);
  // A full page is always followed by another, if only with the heading.
  for (std::size_t first = 0; first <= lines.size(); first += kClassesPerPage) {
    console_.screen().Clear();
    Write(heading);
    // For 40 classes the pages start at 0, 20 and 40, and the last holds an empty span. The loop's
    // bound keeps the unsigned subtraction from wrapping.
    Write(std::span(lines).subspan(first, std::min(kClassesPerPage, lines.size() - first)));
    WaitForReturn();
  }
}

void Report::Close() {
  if (file_) file_->Close();
}

void Report::Save(std::span<const std::string> heading, std::span<const std::string> lines) {
  if (!file_) return;
  for (const std::string& line : heading) file_->WriteLine(line);
  for (const std::string& line : lines) file_->WriteLine(line);
  file_->Flush();
}

void Report::Write(std::span<const std::string> lines) {
  for (const std::string& line : lines) console_.WriteLine(line);
}

void Report::WaitForReturn() {
  console_.screen().Locate({25, 1});
  console_.AskLine("HIT RETURN TO CONTINUE");
}

}  // namespace punkta::statistics
