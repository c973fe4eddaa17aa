/*
 * Runs the main menu of the section program: it draws the site map, then carries out one chosen
 * function after another until the exit item. The section distance and the last section outlive
 * each function, so a new distance serves the next section and a finished section can be sent to
 * another device.
 */
#include "sections/main_menu.h"

#include <array>
#include <optional>

#include "maps/menu_panel.h"
#include "sections/section_line.h"
#include "sections/section_output.h"
#include "sections/site_map.h"
#include "sections/site_selection.h"

namespace punkta::sections {
namespace {

using namespace std::chrono_literals;

// The order has to match `Function`, since a choice comes back as a number and not as a letter.
constexpr std::array<std::string_view, 10> kMenu{"A=SECTION",  "B=WINDOW  ", "C=ZOOMOUT ", "D=ORG.WND.", "E=REFRESH ",
                                                 "F=SEC.DST.", "G=DRW GRID", "H=ID.SITE ", "I=CHG.DEV ", "X=EXIT    "};

/// The items of `kMenu`, by their numbers.
enum class Function {
  // Counts from 1, as the cast in `Run` takes the menu's number unchanged.
  kSection = 1,
  kWindow,
  kZoomOut,
  kOriginalWindow,
  kRefresh,
  kSectionDistance,
  kDrawGrid,
  kIdentifySite,
  kChangeDevice,
  kExit,
};

/// What lasts from one function to the next.
class MainMenu {
 public:
  // Keeps references to the shell and the plot, so both must outlive the menu.
  MainMenu(PlotShell& shell, const Plot& plot) : shell_(shell), plot_(plot), map_(shell, plot) {}

  void Run() {
    map_.DrawSiteMap();
    while (true) {
      switch (static_cast<Function>(SelectMenuFunction(shell_.console, kMenu, Sound::kBeep))) {
        case Function::kSection:
          MakeSection();
          break;
        case Function::kWindow:
          map_.ZoomWindow();
          break;
        case Function::kZoomOut:
          map_.ZoomOut();
          break;
        case Function::kOriginalWindow:
          map_.ShowWholePlot();
          break;
        case Function::kRefresh:
          map_.DrawSiteMap();
          break;
        case Function::kSectionDistance:
          SetSectionDistance();
          break;
        case Function::kDrawGrid:
          map_.DrawGrid();
          break;
        case Function::kIdentifySite:
          map_.LocateSite();
          break;
        case Function::kChangeDevice:
          CopyLastSection();
          break;
        case Function::kExit:
          return;
      }
    }
  }

 private:
  void MakeSection() {
    // Without a line nothing changes, and the earlier section is kept.
    const std::optional<SectionLine> line = AskSectionLine(shell_, map_, plot_.sheet);
    if (!line) return;
    // Stored before it is tested, so a selection that finds no sites also drops the earlier
    // section, and I=CHG.DEV then has nothing to plot.
    section_ = SelectSectionSites(shell_.console, plot_, *line, distance_);
    if (!section_) return Complain(shell_.console, "NO SITES SELECTED CHANGE DISTANCE- TRY AGAIN.", 2s);
    ShowSection(shell_, plot_, *section_);
    map_.DrawSiteMap();
  }

  // The present distance goes in with the question and the answer replaces it. A section already
  // made keeps its sites.
  void SetSectionDistance() { distance_ = AskDistance(shell_.console, "ENTER SECTION DISTANCE( ##.# ): ", distance_); }

  void CopyLastSection() {
    if (!section_) return Complain(shell_.console, "THERE IS NO SECTION TO PLOT - USE A=SECTION FIRST.", 2s);
    // The map is drawn again only when `ChangeOutputDevice` returns true.
    if (ChangeOutputDevice(shell_, plot_, *section_)) map_.DrawSiteMap();
  }

  PlotShell& shell_;
  const Plot& plot_;
  SiteMap map_;
  float distance_ = 2;              // of a section's sites from its line, in map units
  std::optional<Section> section_;  // the last one, if it found any sites
};

}  // namespace

void MainMenuLoop(PlotShell& shell, const Plot& plot) { MainMenu(shell, plot).Run(); }

}  // namespace punkta::sections
