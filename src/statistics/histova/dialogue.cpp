/*
 * Asks the questions that steer a run and turns the answers into report options, a report file,
 * class limits and a bar pen. Only the class limits are checked here, by FindFault, and they are
 * asked again until it finds nothing.
 */
#include "statistics/histova/dialogue.h"

#include "charts/prompts.h"
#include "charts/start_up.h"
#include "shell/guards.h"
#include "statistics/column_dialogue.h"

namespace punkta::statistics {

namespace {

constexpr int kStandardBarPen = 3;

const char* MessageFor(LimitsFault fault) {
  switch (fault) {
    case LimitsFault::kZeroInterval:
      return "INVALID VALUE OF ZERO FOR CLASS INTERVAL";
    case LimitsFault::kTooManyClasses:
      return "MORE THAN 50 CLASSES TO INCLUDE MAXIMUM";
    case LimitsFault::kNegativeInterval:
      return "INVALID NEGATIVE VALUE FOR CLASS INTERVAL";
    case LimitsFault::kAboveMaximum:
      return "LOWER LIMIT IS ABOVE THE MAXIMUM";
  }
  // Reached only by a value outside the enumeration. Without a default case, a compiler can still
  // warn when a new fault has no message.
  return "";
}

}  // namespace

ReportOptions AskReportOptions(Console& console) {
  const bool frequency_tables = console.AskYes("FREQUENCY DISTRIBUTION?(Y/n): ");
  // A no to the first question short-circuits the second, so histograms can't be on without
  // frequency tables.
  return {frequency_tables, frequency_tables && console.AskYes("HISTOGRAMS?(Y/n): ")};
}

std::optional<TextOutput> AskReportFile(Shell& shell) {
  if (!shell.console.AskYes("SAVE STATISTICS AND FREQUENCY TABLES TO AN ASCII FILE?(y/N): ")) return std::nullopt;
  TextOutput file = AskOutputFile(shell, "ENTER FILENAME FOR ASCII OUTPUT: ", NameCase::kUpper);
  shell.files.Protect(file.path());
  return file;
}

ClassLimits AskClassLimits(Console& console, const SortedColumn& column) {
  while (true) {
    // Inside the loop, so that after a refusal the extremes are on the screen again beside the
    // repeated questions.
    ReturnToTextScreen(console.screen());
    ShowExtremes(console, column);
    // Braces evaluate from left to right, which fixes the order of the two questions; function
    // arguments would leave it open.
    const ClassLimits limits{console.Ask<float>("Enter Lower Limit of First Class: "),
                             console.Ask<float>("Enter Class Interval: ")};
    const std::optional<LimitsFault> fault = FindFault(limits, column.maximum());
    if (!fault) return limits;
    // The request after a zero interval has always been spelt so, and scripts may look for it.
    const char* request = fault == LimitsFault::kZeroInterval ? "RESPECIFIY LOWER LIMIT AND CLASS INTERVAL"
                                                              : "RESPECIFY LOWER LIMIT AND CLASS INTERVAL";
    RefuseUntilKey(console, {MessageFor(*fault), request});
  }
}

int AskBarPen(Console& console) {
  console.screen().Clear();
  const int pen = console.Ask<int>("ENTER PEN # FOR BARS: ");
  return pen == 0 ? kStandardBarPen : pen;
}

bool AskToChangeLimits(Console& console) {
  return console.AskYes(OnPromptLine(Marked("CHANGE LOWER LIMIT AND/OR CLASS INTERVAL?(y/N): ")));
}

}  // namespace punkta::statistics
