#pragma once

#include <optional>

#include "graphics/screen_device.h"
#include "graphics/symbol.h"
#include "maps/picking.h"
#include "sections/plot.h"

namespace punkta::sections {

/// The map of the sites on the screen: the window that it shows, and what can be drawn and pointed at on it.
class SiteMap {
 public:
  /// It starts with the whole plot as its window, and is not drawn yet.
  SiteMap(PlotShell& shell, const Plot& plot);

  /// Clears the screen and draws the window's frame and sites. F9 and "Q" leave it partly drawn.
  void DrawSiteMap();

  // These three draw the map again when they have set a window.
  void ZoomWindow();
  void ZoomOut();
  void ShowWholePlot() { Show(plot_.sheet.window()); }

  /// Asks for a step, and marks the grid's nodes.
  void DrawGrid();

  /// Has a point picked, and names and highlights the site nearest to it until a key is pressed.
  void LocateSite();

  enum class Picked { kUnmarked, kMarked };

  /// Nothing after ESC or the right button.
  std::optional<MapPoint> PickPoint(Picked picked);

  // Both draw in white over the map as it is: a cross, and a line.
  void MarkPoint(MapPoint point);
  void DrawLine(MapPoint from, MapPoint to);

 private:
  void Show(const Box<InchPoint>& window);
  void DrawInWindow(InchPoint at, const PreparedSymbol& symbol);
  void DrawSite(MapPoint site, Colour colour);
  PlotterPoint UnitsOf(MapPoint point) const { return device_.ToUnits(plot_.sheet.MapToInches(point)); }
  Box<WorldPoint> WorldWindow() const;
  WorldPoint Centre() const;

  PlotShell& shell_;
  const Plot& plot_;
  Box<InchPoint> window_;
  ScreenDevice device_;
  PointPicker picker_;
  PreparedSymbol site_symbol_;
};

}  // namespace punkta::sections
