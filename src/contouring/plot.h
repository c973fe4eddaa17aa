#pragma once

#include <optional>
#include <span>

#include "contouring/grid.h"
#include "contouring/line_file.h"
#include "contouring/survey.h"
#include "shell/plot_shell.h"

namespace punkta::contouring {

/// A twentieth of the data's width: the first search radius, and the margin around the data.
float StartingRadius(const Box<Location>& data_area);

/// The map on the graphics screen, beside the panel. A window of it keeps its proportions as far as there is room.
class Plot {
 public:
  enum class Marker { kPlain, kIdentified };

  /// The window starts as the full one: the data with a margin.
  Plot(PlotShell& shell, const Survey& survey, std::span<const Triangle> triangles, const Box<Location>& data_area);

  const Box<WorldPoint>& window() const { return window_; }

  // These three show at the next `SetupPlot`.
  void SetWindow(const Box<WorldPoint>& window) { window_ = window; }
  void RestoreWindow() { window_ = full_window_; }
  void SetGrid(const GridLayout& layout) { grid_ = layout; }

  /// Clears the screen, and draws the window's frame, the triangles or else the grid's lines, and the data points.
  void SetupPlot();

  /// `SetupPlot`, the trim polygon and the contours.
  void Redraw(const LineFile& contours);

  void DrawTrimPolygon();
  void DrawContour(const ContourLine& line);
  void DrawDataPoint(Location at, Marker marker);
  void DrawNode(Location at);

 private:
  void DrawTriangulation();
  void DrawGridLines(const GridLayout& grid);
  void DrawDataPoints();
  void DrawContourFile(const LineFile& contours);

  PlotShell& shell_;
  Canvas& canvas_;
  const Survey& survey_;
  std::span<const Triangle> triangles_;
  float marker_radius_;
  Box<WorldPoint> full_window_, window_;
  std::optional<GridLayout> grid_;
};

}  // namespace punkta::contouring
