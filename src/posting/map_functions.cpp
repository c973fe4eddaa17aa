/*
 * Shows the map on the screen and serves a menu beside it. Each turn of the outer loop posts the
 * map for one view, and the inner loop handles menu choices until one of them yields the next view
 * or ends the session. Choices that leave the view alone return to the menu without posting the
 * sites again. The device and the whole-map view stay the same throughout, and the data file
 * carries changed settings from one view to the next.
 */
#include "posting/map_functions.h"

#include <array>
#include <string_view>

#include "maps/map_window.h"
#include "maps/menu_panel.h"
#include "posting/decorations.h"
#include "posting/posted_map.h"
#include "posting/save_changes.h"
#include "posting/site_selection.h"
#include "shell/plot_view.h"

namespace punkta::posting {
namespace {

/// A part of the map, in the screen's plotter units.
using View = Box<WorldPoint>;

// The numbers are those that SelectMenuFunction returns for the entries of kMenu, so both lists
// must keep the same order: kSelect is 1 for the first entry, kExit is 9 for the last.
enum class Function { kSelect = 1, kWindow, kZoomOut, kWholeMap, kRefresh, kPointingDistance, kGrid, kSave, kExit };

constexpr std::array<std::string_view, 9> kMenu{"A=SELECT  ", "B=WINDOW  ", "C=ZOOMOUT ", "D=ORG.WND.", "E=REFRESH ",
                                                "F=EDT.DST.", "G=DRW GRID", "H=SAVE CHG", "X=EXIT    "};

Function ChooseMapFunction(Console& console) {
  ClearPanel(console.screen(), 11, 15);
  ClearSitePanel(console.screen());
  console.Beep();
  return static_cast<Function>(SelectMenuFunction(console, kMenu, Sound::kQuiet));
}

/// Five pixels inside the corners of what is on the screen.
View CrosshairStarts(const Canvas& canvas, const View& view) {
  // Pixel rows count downwards while the map's y grows upwards, so -5 moves up from the low corner
  // and +5 moves down from the high one.
  return {PixelsAway(canvas, view.low, {5, -5}), PixelsAway(canvas, view.high, {-5, 5})};
}

/// Serves the menu beside a map that has just been drawn. Returns the view to draw next, or nothing after X=EXIT.
std::optional<View> RunMapFunctions(PostingShell& shell, DataFile& file, const PostedMap& map, const View& whole) {
  Console& console = shell.console;
  // The surface must have a view, which PlotOnScreen provides for each map that it builds.
  const View view = *map.surface().view;
  const View starts = CrosshairStarts(shell.screen.canvas(), view);
  const ZoomRules zoom{.crosshair_starts = starts,
                       .reference = whole,
                       .refusal_time = std::chrono::seconds(1),
                       .retry_after_refusal = true,
                       .mark_second_corner = false,
                       .erase_mark_on_leaving = true};
  std::optional<View> next;
  while (!next) {
    // Drawn again before each menu choice, so the outlines are restored after a command that has
    // drawn over them.
    OutlineExcludedAreas(map.surface(), file.sheet(), file.exclusion);
    switch (ChooseMapFunction(console)) {
      case Function::kSelect:
        SelectSites(shell, file, map, starts.low);
        break;
      case Function::kWindow:
        // A zoom command that yields no view leaves `next` empty, and the menu is served again
        // beside the same picture.
        next = ZoomWindowCommand(console, shell.picker, zoom);
        break;
      case Function::kZoomOut:
        next = ZoomOutCommand(console, view, whole);
        break;
      case Function::kWholeMap:
        return whole;
      case Function::kRefresh:
        // Returning the current view makes PlotOnScreen open the window and post the sites afresh.
        // Saving ends the same way.
        return view;
      case Function::kPointingDistance:
        file.pointing_distance = {
            AskDistance(console, "ENTER POINTING DISTANCE( ##.# ): ", file.pointing_distance.value)};
        break;
      case Function::kGrid:
        DrawTickMarks(shell, map.surface(), file.sheet());
        break;
      case Function::kSave:
        SaveChangedData(shell, file);
        return view;
      case Function::kExit:
        return std::nullopt;
    }
  }
  return next;
}

}  // namespace

void PlotOnScreen(PostingShell& shell, DataFile& file, const VariableBlock& block) {
  const Box<InchPoint> window = file.sheet().window();
  ScreenDevice device(shell.screen, HalfExtent(window.high));
  const View whole{InWorld(device.ToUnits(window.low)), InWorld(device.ToUnits(window.high))};
  // An empty view ends the loop. The map keeps its own copy of the view, so assigning the next one
  // does not disturb the map in use.
  for (std::optional<View> view = whole; view;) {
    ShowMapWindow(shell, *view);
    const PostedMap map(file, block, shell.font(), {.device = device, .view = view});
    map.PostRecords(shell.console);
    view = RunMapFunctions(shell, file, map, whole);
  }
}

}  // namespace punkta::posting
