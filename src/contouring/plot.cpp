/*
 * Draws the map: mesh, data points, trim polygon and contours. `SetupPlot` clears the screen and
 * builds the base picture for the current window, so whatever else should show must be drawn after
 * it, as `Redraw` does. Setting a grid replaces the triangles by grid lines from the next
 * `SetupPlot` on. Contours come either singly as they are found or from a line file.
 */
#include "contouring/plot.h"

#include <array>
#include <cstddef>

#include "graphics/screen_device.h"
#include "maps/map_window.h"

namespace punkta::contouring {
namespace {

constexpr Colour kFrameColour = ColourNumber(14), kPointColour = ColourNumber(6), kMeshColour = ColourNumber(8);

/// A point at the first of `points`, and lines from each to the next.
template <class Points>
void DrawPath(Canvas& canvas, const Points& points, Colour colour) {
  // Makes a path of one point visible, for which the loop draws nothing. `points` must not be
  // empty.
  canvas.DrawPoint(InWorld(points.front()), colour);
  for (std::size_t i = 1; i < points.size(); ++i) canvas.DrawLine(InWorld(points[i - 1]), InWorld(points[i]), colour);
}

Box<WorldPoint> Widened(const Box<Location>& area, double margin) {
  return {{area.low.x - margin, area.low.y - margin}, {area.high.x + margin, area.high.y + margin}};
}

}  // namespace

// Data 2000 wide gives 100. Only the width counts, not the height.
float StartingRadius(const Box<Location>& data_area) { return (data_area.high.x - data_area.low.x) / 20; }

// Keeps references to the shell and survey and a view of the triangles, so all of these must
// outlive the plot. `window_` copies `full_window_`, which must therefore stay declared before it.
Plot::Plot(PlotShell& shell, const Survey& survey, std::span<const Triangle> triangles, const Box<Location>& data_area)
    : shell_(shell),
      canvas_(shell.screen.canvas()),
      survey_(survey),
      triangles_(triangles),
      marker_radius_((data_area.high.x - data_area.low.x) * 0.0125F),
      full_window_(Widened(data_area, StartingRadius(data_area))),
      window_(full_window_) {}

void Plot::SetupPlot() {
  ShowMapWindow(shell_, window_, grid_ ? Colour::kWhite : kFrameColour);
  if (grid_) {
    DrawGridLines(*grid_);
  } else {
    DrawTriangulation();
  }
  // Drawn after the mesh, so that the markers lie on top of its lines.
  DrawDataPoints();
}

void Plot::Redraw(const LineFile& contours) {
  SetupPlot();
  DrawTrimPolygon();
  DrawContourFile(contours);
}

void Plot::DrawTrimPolygon() {
  if (survey_.trim) DrawPath(canvas_, survey_.trim->vertices(), Colour::kWhite);
}

void Plot::DrawContour(const ContourLine& line) { DrawPath(canvas_, line.points, Colour::kWhite); }

void Plot::DrawDataPoint(Location at, Marker marker) {
  canvas_.DrawCircle(InWorld(at), marker_radius_, marker == Marker::kIdentified ? Colour::kWhite : kPointColour);
}

void Plot::DrawNode(Location at) { canvas_.DrawPoint(InWorld(at), Colour::kWhite); }

void Plot::DrawTriangulation() {
  // The first corner comes again at the end to close the triangle.
  for (const auto& [p1, p2, p3] : triangles_) DrawPath(canvas_, std::array{p1.at, p2.at, p3.at, p1.at}, kMeshColour);
}

void Plot::DrawGridLines(const GridLayout& grid) {
  for (int row = 0; row < grid.rows(); ++row) {
    canvas_.DrawLine({grid.x.minimum, grid.y.At(row)}, {grid.x.maximum, grid.y.At(row)}, kMeshColour);
  }
  for (int column = 0; column < grid.columns(); ++column) {
    canvas_.DrawLine({grid.x.At(column), grid.y.minimum}, {grid.x.At(column), grid.y.maximum}, kMeshColour);
  }
}

void Plot::DrawDataPoints() {
  for (const Sample& sample : survey_.samples) DrawDataPoint(sample.at, Marker::kPlain);
}

void Plot::DrawContourFile(const LineFile& contours) {
  // Lines are read and drawn one at a time, so the whole set is never in memory here. The file
  // must have been closed by its writer first.
  contours.ForEachLine([this](const ContourLine& line) { DrawContour(line); });
}

}  // namespace punkta::contouring
