/*
 * Shows a summary of the data and lets the user edit the contour minimum, maximum and interval.
 * `EditContourParameters` draws the screen once, then asks for the three values in rounds and
 * redraws just the fields that changed. Each round starts from the values of the last, so an empty
 * answer keeps what was entered before. It returns only when the values pass `IsWholeMultiple` and
 * the user accepts them.
 */
#include "contouring/parameter_dialogue.h"

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "formats/number_form.h"
#include "formats/output_template.h"
#include "formats/steps.h"
#include "platform/text_screen.h"

namespace punkta::contouring {
namespace {

/// One of the three values in the box, with the columns that it may take.
struct Field {
  const char* pattern;
  int first_column, last_column;
};

constexpr int kFieldRow = 20;
// The columns are inclusive and the three fields adjoin without overlap, so clearing one leaves
// its neighbours alone.
constexpr Field kMinimumField{"MIN.CONTOUR=#####.###", 6, 29};
constexpr Field kIntervalField{"INTERVAL=#####.###", 30, 49};
constexpr Field kMaximumField{"MAX.CONTOUR=#####.###", 50, 75};

void Show(Screen& screen, const Field& field, float value) {
  ClearTextArea(screen, {kFieldRow, field.first_column}, {kFieldRow, field.last_column});
  // A number too large for its pattern could run into the next field, so the text is cut to the
  // field: columns 30 to 49 hold 20 characters.
  screen.Write(OutputTemplate(field.pattern).Format({value}).substr(0, field.last_column - field.first_column + 1));
}

void ShowDataSummary(Screen& screen, const Survey& survey, const DataExtent& extent) {
  const auto show = [&screen](TextPosition at, std::string_view pattern, float value) {
    screen.WriteAt(at, OutputTemplate(pattern).Format({value}));
  };
  DrawFrame(screen, {1, 4}, {7, 76});
  screen.WriteAt({2, 30}, "ORIGINAL DATA VALUES");
  screen.WriteAt({3, 6}, "NO OF POINTS=" + PrintedForm(static_cast<int>(survey.samples.size())));
  show({4, 6}, "X MINIMUM=#####.###", extent.area.low.x);
  show({4, 40}, "X MAXIMUM=#####.###", extent.area.high.x);
  show({5, 6}, "Y MINIMUM=#####.###", extent.area.low.y);
  show({5, 40}, "Y MAXIMUM=#####.###", extent.area.high.y);
  show({6, 6}, "Z MINIMUM=#####.###", extent.z_minimum);
  show({6, 40}, "Z MAXIMUM=#####.###", extent.z_maximum);
  if (survey.repeats_left_out > 0) {
    screen.WriteAt({9, 6}, "POINTS LEFT OUT AS DUPLICATE LOCATIONS:" + GeneralForm(survey.repeats_left_out));
  }
}

void ShowParameterBox(Screen& screen, const ContourParameters& parameters) {
  DrawFrame(screen, {17, 4}, {21, 76});
  screen.WriteAt({18, 30}, "CURRENT CONTOUR VALUES");
  Show(screen, kMinimumField, parameters.minimum);
  Show(screen, kIntervalField, parameters.interval);
  Show(screen, kMaximumField, parameters.maximum);
}

/// An empty answer keeps `value`, and text that is no number gives 0.
float AskValue(Console& console, const Prompt& prompt, float value) {
  // Asked as text, because an empty answer must be told apart from a number.
  const auto answer = console.Ask<std::string>(prompt);
  if (answer.empty()) return value;
  return std::get<0>(ParseAnswer<float>(answer).value_or(std::tuple{0.0F}));
}

float AskInterval(Console& console, const ContourParameters& parameters) {
  const Prompt prompt = OnPromptLine("ENTER DELTA CONTOUR VALUE: ");
  while (true) {
    const float interval = AskValue(console, prompt, parameters.interval);
    // The range is taken in double, so that the subtraction is not rounded to a single.
    if (IsUsableStep(double{parameters.maximum} - parameters.minimum, interval)) return interval;
    console.Refuse(prompt, kStepRefusal);
  }
}

}  // namespace

ContourParameters EditContourParameters(Console& console, const Survey& survey, const DataExtent& extent,
                                        ContourParameters parameters) {
  Screen& screen = console.screen();
  ShowDataSummary(screen, survey, extent);
  ShowParameterBox(screen, parameters);
  const auto change = [&screen](float& value, float answer, const Field& field) {
    // Stores the answer in any case, but redraws the field only if the value is new.
    if (std::exchange(value, answer) != answer) Show(screen, field, answer);
  };
  while (true) {
    // The names refer to `parameters` itself, so `AskInterval` already sees the new minimum and
    // maximum. They bind by position and must follow the order of the struct's members.
    auto& [minimum, maximum, interval] = parameters;
    change(minimum, AskValue(console, OnPromptLine("ENTER MINIMUM CONTOUR VALUE: "), minimum), kMinimumField);
    change(maximum, AskValue(console, OnPromptLine("ENTER MAXIMUM CONTOUR VALUE: "), maximum), kMaximumField);
    // Asked last, since the interval is checked against the range just entered.
    change(interval, AskInterval(console, parameters), kIntervalField);
    if (!IsWholeMultiple(parameters)) {
      console.Beep();
      // Falls through to the next round, which asks for all three values again.
      console.AskLine(OnPromptLine("INTERVAL NOT MULTIPLE OF MIN AND MAX HIT ENTER TO CONTINUE "));
    } else if (console.AskChoice(OnPromptLine("ARE THE PARAMETERS OK?(Y/n): "), "Y") != "N") {
      return parameters;
    }
  }
}

}  // namespace punkta::contouring
