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

Clipping ClippingOf(const SectionGeometry& section) {
  return {.window = {{0, 0}, section.size}, .move_colour = MoveColour::kPen};
}

void SelectPenAndLineType(Device& device, const SectionRow& row) {
  device.SelectPen(row.pen);
  device.SetLineType(row.line_type);
}

void HatchLayer(Device& device, const Trace& layer, const Clipping& clipping) {
  if (layer.row.hatching == Hatching::kNone) return;
  const std::vector<InchPoint> rings = AsRings(layer.points);
  const auto [angle, spacing] = layer.row.hatch;
  HatchPolygon(device, rings, {angle, spacing}, clipping);
  if (layer.row.hatching == Hatching::kCross) HatchPolygon(device, rings, {{angle.value + 90}, spacing}, clipping);
}

bool DrawStackedSection(Console& console, Device& device, const SectionGeometry& section) {
  for (const Trace& layer : section.traces) {
    SelectPenAndLineType(device, layer.row);
    HatchLayer(device, layer, ClippingOf(section));
    device.SetLineType(0);
    PlotPolyline(device, layer.points, ClippingOf(section));
    if (console.PauseKeyHandler()) return false;
  }
  return true;
}

bool DrawProfileSection(Console& console, Device& device, const SectionGeometry& section) {
  for (const Trace& profile : section.traces) {
    SelectPenAndLineType(device, profile.row);
    device.SetLineType(profile.row.line_type);  // as for a layer, the line gets a command of its own
    PlotPolyline(device, profile.points, ClippingOf(section));
    if (console.PauseKeyHandler()) return false;
  }
  return true;
}

}  // namespace

bool DrawSection(PlotShell& shell, Device& device, const SectionGeometry& section) {
  device.SelectFramePen();
  device.SetLineType(0);
  DrawSectionAxes(device, shell.font(), section);
  shell.console.ShowStatus("FUNCTION KEY 9 TO PAUSE, THEN Q TO QUIT, RETURN TO CONTINUE");
  shell.screen.Locate({1, 1});  // on the last row a hatch's warning would scroll the half-drawn section
  return section.type == SectionType::kStacked ? DrawStackedSection(shell.console, device, section)
                                               : DrawProfileSection(shell.console, device, section);
}

}  // namespace punkta::sections
