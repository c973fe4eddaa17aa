/*
 * Shows the sites on the screen and lets the user zoom, add a grid, find a site and pick points.
 * Positions pass through map units, sheet inches, plotter units and the canvas's world points, and
 * the small helpers at the end do most of these conversions. The current window is the shared
 * state: a zoom replaces it and redraws, and centre, clipping and view all follow from it. The
 * site symbol is prepared by the drawing of the map, so that must come before a site is located.
 */
#include "sections/site_map.h"

#include "formats/output_template.h"
#include "maps/grid_nodes.h"
#include "maps/map_window.h"
#include "sections/site_scan.h"
#include "sections/site_selection.h"
#include "shell/plot_view.h"

namespace punkta::sections {
namespace {

using namespace std::chrono_literals;

constexpr int kSiteSymbol = 1;
constexpr float kSiteSymbolSize = 0.08F * kPlotterUnitsPerInch;
constexpr Colour kSiteColour = ColourNumber(4);
constexpr Colour kGridColour = ColourNumber(1);

/// A symbol that the set lacks is drawn as a dot.
PreparedSymbol PrepareSymbol(PlotShell& shell, int number, float size) {
  // A null result means the set has no such symbol, and the empty prepared symbol takes its place.
  const Symbol* symbol = shell.FindSymbol(number);
  return symbol != nullptr ? RotateSymbol(ScaleSymbol(*symbol, size)) : PreparedSymbol{};
}

}  // namespace

// The device is built from the window, so the class must declare the window first; members are
// initialised in the order of their declaration, not of this list.
SiteMap::SiteMap(PlotShell& shell, const Plot& plot)
    : shell_(shell),
      plot_(plot),
      window_(plot.sheet.window()),
      device_(shell.screen, HalfExtent(window_.high)),
      picker_(shell.console) {}

void SiteMap::DrawSiteMap() {
  ShowMapWindow(shell_, WorldWindow());
  ShowPauseHint(shell_.console);
  device_.SetScreenColour(kSiteColour);
  // Kept in a member because locating a site draws the same symbol again later.
  site_symbol_ = PrepareSymbol(shell_, kSiteSymbol, kSiteSymbolSize);
  // The scan passes each site in map units, so it is converted to inches before the test against
  // the window.
  ScanSites(shell_.console, plot_.sites,
            [&](std::int32_t /*record*/, MapPoint site) { DrawInWindow(plot_.sheet.MapToInches(site), site_symbol_); });
}

void SiteMap::ZoomWindow() {
  // Both crosshairs start at the centre of the present view, and a refused window is not asked for
  // again.
  const ZoomRules rules{.crosshair_starts = {Centre(), Centre()},
                        .reference = WorldWindow(),
                        .refusal_time = 5s,
                        .retry_after_refusal = false,
                        .mark_second_corner = true,
                        .erase_mark_on_leaving = false};
  if (const auto corners = ZoomWindowCommand(shell_.console, picker_, rules)) {
    // The corners come back as points on the canvas and must be in inches before they can become
    // the window.
    Show({device_.DeviceToInches(corners->low), device_.DeviceToInches(corners->high)});
  }
}

void SiteMap::ZoomOut() {
  // The full sheet goes along with the present window, and without a result the view stays as it
  // is.
  if (const auto wider = ZoomOutCommand(shell_.console, window_, plot_.sheet.window())) Show(*wider);
}

void SiteMap::DrawGrid() {
  device_.SetScreenColour(kGridColour);
  const PreparedSymbol mark = PrepareSymbol(shell_, kGridMarkSymbol, kGridMarkSize);
  // The marks are drawn once and not remembered, so a later zoom redraws the sites without them.
  for (const InchPoint node : AskGridNodes(shell_.console, plot_.sheet, GridPrecision::kDouble)) {
    DrawInWindow(node, mark);
  }
}

void SiteMap::LocateSite() {
  Console& console = shell_.console;
  // Tested before the user is asked to point, since there would be nothing to find.
  if (plot_.sites.record_count() == 0) return Complain(console, "THERE ARE NO SITES ON THIS MAP.", 2s);
  console.ShowStatus("LOCATE SITE");
  const std::optional<MapPoint> point = PickPoint(Picked::kUnmarked);
  // A cancelled pick skips the search and leaves through the same return as a search without a
  // result.
  const std::optional<SiteRecord> site = point ? FindNearestSite(console, plot_.sites, *point) : std::nullopt;
  if (!site) return;

  DrawSite(site->position.AsMapPoint(), Colour::kWhite);
  console.ShowStatus(OutputTemplate(R"(SITE \             \ HIT ANY KEY TO CONTINUE)").Format({site->id}));
  FlushAndWaitKey(console, Sound::kBeep);
  // Drawing the same symbol over itself in the normal colour takes the highlight away without
  // redrawing the map.
  DrawSite(site->position.AsMapPoint(), kSiteColour);
  console.ClearPromptLine();
}

std::optional<MapPoint> SiteMap::PickPoint(Picked picked) {
  const std::optional<WorldPoint> point = picker_.PickMapPoint(Centre());
  if (!point) return std::nullopt;
  // The mark goes on the canvas at the picked point itself; only the returned value is converted
  // back to map units.
  if (picked == Picked::kMarked) DrawCrosshair(shell_.screen.canvas(), *point, Colour::kWhite);
  return plot_.sheet.InchesToMap(device_.DeviceToInches(*point));
}

void SiteMap::MarkPoint(MapPoint point) {
  // A typed point takes the opposite way to a picked one, from map units through plotter units to
  // the canvas.
  DrawCrosshair(shell_.screen.canvas(), InWorld(UnitsOf(point)), Colour::kWhite);
}

void SiteMap::DrawLine(MapPoint from, MapPoint to) {
  device_.SetScreenColour(Colour::kWhite);
  device_.PlotLine(UnitsOf(from), UnitsOf(to));
}

void SiteMap::Show(const Box<InchPoint>& window) {
  // The window has to change before the redraw, which reads it for both the view and the clipping.
  window_ = window;
  DrawSiteMap();
}

void SiteMap::DrawInWindow(InchPoint at, const PreparedSymbol& symbol) {
  // An outcode of zero means that the point lies inside the window on all sides. Only the symbol's
  // position is tested, not its extent.
  if (ClipOutcode(at, window_) == 0) DrawSymbol(device_, device_.ToUnits(at), symbol, MoveColour::kPen);
}

void SiteMap::DrawSite(MapPoint site, Colour colour) {
  device_.SetScreenColour(colour);
  DrawSymbol(device_, UnitsOf(site), site_symbol_, MoveColour::kPen);
}

Box<WorldPoint> SiteMap::WorldWindow() const {
  return {InWorld(device_.ToUnits(window_.low)), InWorld(device_.ToUnits(window_.high))};
}

WorldPoint SiteMap::Centre() const {
  // A window from (2, 1) to (10, 7) sums to (12, 8), and half of that is its centre (6, 4).
  const InchPoint sum = window_.low + window_.high;
  return InWorld(device_.ToUnits({sum.x / 2, sum.y / 2}));
}

}  // namespace punkta::sections
