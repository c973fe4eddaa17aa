/*
 * Runs the keyboard menu over a contour plot. ReviewContours draws the plot, then alternates
 * between ChooseReviewFunction, which turns a key into a function, and Review::Perform, which
 * carries it out, until exit is chosen. The functions share one location picker, the plot's
 * current window and the search radius, while the survey and the contours are only read. On the
 * way out the full window is restored and the radius goes back to the caller in the panel values.
 */
#include "contouring/review.h"

#include <array>
#include <chrono>
#include <cmath>
#include <string_view>

#include "contouring/location_picker.h"
#include "contouring/nearest_contour.h"
#include "formats/number_form.h"
#include "formats/output_template.h"
#include "graphics/screen_device.h"
#include "maps/menu_panel.h"

namespace punkta::contouring {
namespace {

using Start = LocationPicker::Start;

// Numbered from 1 in the order of kMenu, because the menu number is cast straight to this type.
enum class Function { kIdentify = 1, kWindow, kRestore, kContourLine, kChangeRadius, kExit };

constexpr std::array<std::string_view, 6> kMenu{"A=IDENTIFY ", "B=WINDOW   ", "C=RESTORE  ",
                                                "D=CON.LINE ", "E=CHG. RAD.", "X=EXIT     "};

/// The keys G to I give numbers beyond the last function.
Function ChooseReviewFunction(Console& console) {
  constexpr int kCount = kMenu.size();
  console.DiscardKeys();
  ClearPanel(console.screen(), 1, 14, 9);
  console.screen().SetForeground(kMenuTextColour);
  ShowMenu(console, kMenu);
  console.Beep();
  std::optional<int> item;
  while (!item) {
    item = MenuItemOf(console.WaitForKey(), kCount);
    // A key without a menu number beeps and the wait goes on. A number above 6 beeps too but ends
    // the loop, and Perform then answers it with INVALID CHOICE.
    if (!item || *item > kCount) console.Beep();
  }
  console.ClearPromptLine();
  return static_cast<Function>(*item);
}

class Review {
 public:
  Review(Console& console, const Survey& survey, const LineFile& contours, Plot& plot, float search_radius)
      : console_(console), survey_(survey), contours_(contours), plot_(plot), search_radius_(search_radius) {}

  void Perform(Function function) {
    switch (function) {
      case Function::kIdentify:
        return IdentifyPoints();
      case Function::kWindow:
        PickWindow();
        return plot_.Redraw(contours_);
      case Function::kRestore:
        plot_.RestoreWindow();
        return plot_.Redraw(contours_);
      case Function::kContourLine:
        return IdentifyContour();
      case Function::kChangeRadius:
        return ChangeRadius();
      default:
        ShowAt(50, "INVALID CHOICE");
        return console_.Beep();
    }
  }

  float search_radius() const { return search_radius_; }

 private:
  void ShowAt(int column, std::string_view text) { console_.screen().WriteAt({console_.prompt_row(), column}, text); }

  void IdentifyPoints() {
    const WorldPoint pick = picker_.PickLocation(Start::kLowerLeft);
    for (int point = 0; point < std::ssize(survey_.samples); ++point) {
      const Location at = survey_.samples[point].at;
      // Points outside the current window are passed over even when they lie within the radius of
      // the pick.
      if (ClipOutcode(InWorld(at), plot_.window()) != 0) continue;
      if (std::hypot(at.x - pick.x, at.y - pick.y) <= search_radius_) {
        // Scratch numbers match the positions in `samples`, so this fetches the id that `samples`
        // lacks. Several points in range are shown one after another, each with its own wait for
        // the space bar.
        ShowPoint(survey_.scratch.PointScratchRead(point));
      }
    }
  }

  void ShowPoint(const PointRecord& record) {
    const auto& [at, z] = record.sample;
    const OutputTemplate number("#####.###");
    plot_.DrawDataPoint(at, Plot::Marker::kIdentified);
    console_.ShowStatus(OutputTemplate(R"(\          \)").Format({record.id}));
    ShowAt(13, number.Format({at.x}));
    ShowAt(22, number.Format({at.y}));
    ShowAt(32, number.Format({z}));
    WaitForSpaceBar(console_, 50);
    plot_.DrawDataPoint(at, Plot::Marker::kPlain);
  }

  void PickWindow() {
    console_.ShowStatus("ENTER LOWER LEFT CORNER ");
    const WorldPoint first = picker_.PickLocation(Start::kLowerLeft);
    picker_.ToggleCursorImage(first);
    console_.ShowStatus("ENTER UPPER RIGHT CORNER ");
    const WorldPoint second = picker_.PickLocation(Start::kUpperRight);
    // Two picks that share an x or a y would make a window without area, so the old window stays.
    // Perform redraws in either case.
    if (first.x == second.x || first.y == second.y) {
      Complain(console_, "THE WINDOW HAS NO WIDTH OR NO HEIGHT", std::chrono::seconds(3));
    } else {
      plot_.SetWindow(BoxAround(std::array{first, second}));
    }
  }

  void IdentifyContour() {
    const WorldPoint pick = picker_.PickLocation(Start::kLowerLeft);
    NearestContour nearest({pick.x, pick.y});
    contours_.ForEachLine([&nearest](const ContourLine& line) { nearest.Consider(line); });
    const std::optional<float> level = nearest.level();
    console_.ShowStatus(level ? OutputTemplate("CONTOUR VALUE=####.###").Format({*level}) : "CANNOT IDENTIFY");
    WaitForSpaceBar(console_, 41);
  }

  void ChangeRadius() {
    Prompt prompt = OnPromptLine("ENTER RADIUS: ");
    prompt.remark = {50, "CURRENT VALUE= " + PrintedForm(search_radius_)};
    // An answer of 0 keeps the current radius.
    if (const auto radius = console_.Ask<float>(prompt); radius != 0) search_radius_ = radius;
  }

  Console& console_;
  const Survey& survey_;
  const LineFile& contours_;
  Plot& plot_;
  float search_radius_;
  LocationPicker picker_{console_};
};

}  // namespace

PanelValues ReviewContours(Console& console, const Survey& survey, const LineFile& contours, Plot& plot,
                           PanelValues panel) {
  Review review(console, survey, contours, plot, panel.search_radius);
  plot.Redraw(contours);
  // `function` is assigned before the first comparison, so its zero starting value is never
  // performed.
  for (Function function{}; (function = ChooseReviewFunction(console)) != Function::kExit;) review.Perform(function);
  // The window must be restored before the redraw, or a zoomed part would be drawn again.
  plot.RestoreWindow();
  plot.Redraw(contours);
  panel.search_radius = review.search_radius();
  ShowParameterPanel(console.screen(), panel);
  return panel;
}

}  // namespace punkta::contouring
