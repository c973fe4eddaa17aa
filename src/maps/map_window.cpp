/*
 * Sets up the view of a part of the map and lets the user pick a smaller part. ZoomWindowCommand
 * has PickCorners collect two points, passes them to Refusal, and then returns the window, asks
 * again or gives up, as the rules say. It leaves the canvas view as it was, so a new window
 * appears only once it is handed to ShowMapWindow.
 */
#include "maps/map_window.h"

#include <string_view>

#include "maps/menu_panel.h"

namespace punkta {
namespace {

constexpr double kZoomLimit = 500;

double Width(const Box<WorldPoint>& box) { return box.high.x - box.low.x; }
double Height(const Box<WorldPoint>& box) { return box.high.y - box.low.y; }

std::optional<Box<WorldPoint>> PickCorners(Console& console, PointPicker& picker, const ZoomRules& rules) {
  Canvas& canvas = console.screen().canvas();
  console.ShowStatus(picker.uses_mouse() ? "PLACE CURSOR AT LOWER LEFT CORNER-LEFT BUTTON TO MARK IT-RIGHT TO EXIT"
                                         : "USE ARROW KEYS TO LOWER LEFT CORNER -ENTER TO SELECT-ESC TO EXIT");
  const std::optional<WorldPoint> low = picker.PickMapPoint(rules.crosshair_starts.low);
  if (!low) return std::nullopt;
  // The mouse leaves no mark behind, so the corner is drawn here; after a pick by keys the
  // crosshair is already there.
  DrawCrosshair(canvas, *low, Colour::kWhite);

  console.ShowStatus(picker.uses_mouse() ? "PLACE CURSOR AT UPPER RIGHT CORNER-LEFT BUTTON TO MARK IT-RIGHT TO EXIT"
                                         : "USE ARROW KEYS TO UPPER RIGHT CORNER -ENTER TO SELECT-ESC TO EXIT");
  const std::optional<WorldPoint> high = picker.PickMapPoint(rules.crosshair_starts.high);
  if (!high) {
    if (rules.erase_mark_on_leaving) DrawCrosshair(canvas, *low, Colour::kBlack);
    return std::nullopt;
  }
  if (rules.mark_second_corner) DrawCrosshair(canvas, *high, Colour::kWhite);
  return Box<WorldPoint>{*low, *high};
}

std::optional<std::string_view> Refusal(const Box<WorldPoint>& window, const Box<WorldPoint>& reference) {
  // The corners are not swapped into order: a low x of 30 with a high x of 20 gives a width of -10
  // and is refused. This test must precede the next one, which divides by the sizes.
  if (Width(window) <= 0 || Height(window) <= 0) return "INVALID WINDOW - TRY AGAIN.";
  // Each direction is tested by itself. With a reference 1000 wide, a window 2 wide gives exactly
  // 500 and passes, while one 1.9 wide gives 526 and is refused.
  if (Width(reference) / Width(window) > kZoomLimit || Height(reference) / Height(window) > kZoomLimit) {
    return "WINDOW EXCEEDS ZOOM LIMITS - TRY AGAIN W/LARGER AREA.";
  }
  return std::nullopt;
}

}  // namespace

void ShowMapWindow(PlotShell& shell, const Box<WorldPoint>& window, Colour frame_colour) {
  shell.ShowGraphicsScreen();
  Canvas& canvas = shell.screen.canvas();
  // The view has to be set before the frame is drawn, because DrawBox takes world coordinates.
  canvas.SetView(FitViewport(shell.screen_kind(), static_cast<float>(Width(window)), static_cast<float>(Height(window)),
                             kPanelPixels),
                 window.low, window.high);
  canvas.DrawBox(window.low, window.high, frame_colour);
}

std::optional<Box<WorldPoint>> ZoomWindowCommand(Console& console, PointPicker& picker, const ZoomRules& rules) {
  while (const std::optional<Box<WorldPoint>> window = PickCorners(console, picker, rules)) {
    const std::optional<std::string_view> refusal = Refusal(*window, rules.reference);
    if (!refusal) return window;
    Complain(console, *refusal, rules.refusal_time);
    // Leaving here gives the caller the same empty result as the user's own exit.
    if (!rules.retry_after_refusal) break;
  }
  return std::nullopt;
}

}  // namespace punkta
