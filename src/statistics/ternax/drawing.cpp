/*
 * Draws a laid-out ternary diagram on a device: grid and labels with the frame pen, then the
 * points with the marker's pen. Positions come in inches, already computed.
 */
#include "statistics/ternax/drawing.h"

#include <string>

#include "charts/presentation.h"

namespace punkta::statistics {

namespace {

void DrawTernaryGrid(Device& device) {
  for (const auto& [from, to] : TernaryGrid()) device.PlotLine(from, to);
}

void DrawCornerLabels(Device& device, const StrokeFont& font, TernaryColumns columns) {
  // Appends the data column to the corner letter: column 4 at corner A reads "A(4)".
  const auto label = [&](const std::string& corner, int column, InchPoint start) {
    PlotText(device, font, device.ToUnits(start), corner + '(' + std::to_string(column) + ')', kTitleStyle);
  };
  label("A", columns.a, {0.18F, kCornerA.y});
  label("B", columns.b, {kCornerA.x + kTriangleSide + 0.1F, kCornerA.y});
  // Centred above the apex by eye of the offsets: x is 0.75 + 3 - 0.25 = 3.5 inches, y about 6.3.
  label("C", columns.c, {kCornerA.x + kTriangleSide * kCos60 - 0.25F, kCornerA.y + kTriangleHeight + 0.1F});
}

}  // namespace

void DrawTernaryDiagram(Device& device, const StrokeFont& font, const TernaryDiagram& diagram, const Marker& marker) {
  device.SelectFramePen();
  device.SetLineType(0);
  DrawTernaryGrid(device);
  DrawCornerLabels(device, font, diagram.columns);
  device.SelectPen(marker.pen);
  device.SetLineType(0);
  for (const InchPoint point : diagram.points) DrawSymbol(device, device.ToUnits(point), marker.symbol);
  device.SelectFramePen();
}

}  // namespace punkta::statistics
