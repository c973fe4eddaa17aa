#include "sections/section_drawing.h"

#include "sections/section_axes.h"

namespace punkta::sections {
namespace {

/// The hatch takes any return to the first point for the end of a ring, and an outline can return there early when its
/// first sites share one position. Starting the next ring at that same point keeps every edge.
std::vector<InchPoint> AsRings(const std::vector<InchPoint>& outline) {
  std::vector<InchPoint> rings;
  for (const InchPoint point : outline) {
    if (!rings.empty() && point == outline.front()) rings.push_back(point);
    rings.push_back(point);
  }
  return rings;
}

void DrawLayer(Device& device, const Trace& layer, const Clipping& clipping) {
  const std::vector<InchPoint> rings = AsRings(layer.points);
  const auto [angle, spacing] = layer.row.hatch;
  if (layer.row.hatching != Hatching::kNone) HatchPolygon(device, rings, {angle, spacing}, clipping);
  if (layer.row.hatching == Hatching::kCross) HatchPolygon(device, rings, {{angle.value + 90}, spacing}, clipping);
  device.SetLineType(0);
  PlotPolyline(device, layer.points, clipping);
}

void DrawProfileLine(Device& device, const Trace& profile, const Clipping& clipping) {
  device.SetLineType(profile.row.line_type);
  PlotPolyline(device, profile.points, clipping);
}

}  // namespace

bool DrawSection(PlotShell& shell, Device& device, const SectionGeometry& section) {
  device.SelectFramePen();
  device.SetLineType(0);
  DrawSectionAxes(device, shell.font(), section);
  shell.console.ShowStatus("FUNCTION KEY 9 TO PAUSE, THEN Q TO QUIT, RETURN TO CONTINUE");

  const Clipping clipping{.window = {{0, 0}, section.size}, .move_colour = MoveColour::kPen};
  const auto draw = section.type == SectionType::kStacked ? DrawLayer : DrawProfileLine;
  for (const Trace& trace : section.traces) {
    device.SelectPen(trace.row.pen);
    device.SetLineType(trace.row.line_type);
    draw(device, trace, clipping);
    if (shell.console.PauseKeyHandler()) return false;
  }
  return true;
}

}  // namespace punkta::sections
