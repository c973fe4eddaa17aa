/*
 * Formats statistics and frequency tables as lines of text, without writing them anywhere. In the
 * statistics, percentiles share the first seven lines with other figures, so the order in which
 * lines are added decides which percentile stands where.
 */
#include "statistics/histova/report_lines.h"

#include <string_view>

#include "formats/output_template.h"

namespace punkta::statistics {

std::vector<std::string> StatisticsHeading(ColumnChoice column) {
  return {
      OutputTemplate("  Column ###                                             PERCENTILES").Format({column.number}),
      column.logarithms ? " VALUES PRINTED ARE IN TERMS OF LOGARITHMS BASE 10        %       VALUES"
                        : "                                                          %       VALUES"};
}

std::vector<std::string> StatisticsLines(const ColumnStatistics& statistics, Medium medium) {
  // The caller must have checked that there are moments, as Report::Show does; reading an empty
  // optional is undefined.
  const Moments& moments = *statistics.moments;
  std::vector<std::string> lines;
  const auto add_with_percentile = [&](std::string_view pattern, OutputTemplate::Item statistic) {
    // The number of lines already added picks the percentile: the variance, fourth, has index 3
    // and stands beside the 50 percent level. There are seven levels, so exactly seven lines may
    // be added this way, and all before the first plain one.
    const std::size_t i = lines.size();
    lines.push_back(OutputTemplate(pattern).Format({statistic, kPercentileLevels[i], statistics.percentiles[i]}));
  };
  const auto add = [&](std::string_view pattern, double statistic) {
    lines.push_back(OutputTemplate(pattern).Format({statistic}));
  };

  add_with_percentile("  Sum of the Values            = ############,.####      ###  #######.####", moments.sum);
  // The only line that depends on the medium.
  add_with_percentile(medium == Medium::kScreen
                          ? "  Mean                         = ############,.####      ###  #######.####"
                          : "  Arithmetic Mean              = ############,.####      ###  #######.####",
                      moments.mean);
  add_with_percentile("  Standard Error of the Mean   = ############,.####      ###  #######.####",
                      moments.standard_error);
  add_with_percentile("  Variance                     = ############,.####      ###  #######.####", moments.variance);
  add_with_percentile("  Standard Deviation           = ############,.####      ###  #######.####",
                      moments.standard_deviation);
  // Both branches add one line, so that the skewness keeps index 6 and the 95 percent level.
  if (const std::optional<double> ratio = moments.coefficient_of_variation) {
    add_with_percentile("  Coefficient of Variation     = ############,.####      ###  #######.####", *ratio);
  } else {
    // A raw string, so that the backslashes reach the template as they are. With the seven spaces
    // between them they span nine characters, the length of the word.
    add_with_percentile(R"(  Coefficient of Variation     =          \       \      ###  #######.####)", "undefined");
  }
  add_with_percentile("  Skewness                     = ############,.####      ###  #######.####", moments.skewness);
  add("  Kurtosis                     = ############,.####", moments.kurtosis);
  add("  Minimum Value                = ############,.####", statistics.column.minimum());
  add("  Maximum Value                = ############,.####", statistics.column.maximum());
  add("  Range                        = ############,.####", moments.range);
  // Reports have always been spelt so, and what reads them may look for these lines.
  add("  Mimimum Z score              = ############,.####", moments.minimum_z);
  add("  Maximim Z score              = ############,.####", moments.maximum_z);
  return lines;
}

std::vector<std::string> FrequencyLines(const FrequencyTable& table) {
  const OutputTemplate line("  ###  #######.####  #####  ###.##  ###.##");
  std::vector<std::string> lines;
  int number = 0;
  // The names are bound by position and must follow the order of the members in FrequencyClass.
  for (const auto& [lower_bound, frequency, percent, cumulative_percent] : table.classes) {
    // Raised before use, so the classes are numbered from 1.
    lines.push_back(line.Format({++number, lower_bound, frequency, percent, cumulative_percent}));
  }
  return lines;
}

}  // namespace punkta::statistics
