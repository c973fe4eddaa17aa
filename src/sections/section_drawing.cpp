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

void SelectPenAndLineType(Device& device, const SectionRow& row) {
  device.SelectPen(row.pen);
  device.SetLineType(row.line_type);
}

void HatchLayer(Device& device, const Trace& layer, const Clipping& clipping) {
  if (layer.row.hatching == Hatching::kNone) return;
  const std::vector<InchPoint> rings = AsRings(layer.points);
  const Hatch hatch = layer.row.hatch;
  HatchPolygon(device, rings, hatch, clipping);
  if (layer.row.hatching == Hatching::kCross) {
    HatchPolygon(device, rings, {{hatch.angle.value + 90}, hatch.spacing}, clipping);
  }
}

/// The hatch in the row's line type, and the outline solid.
void DrawLayer(Device& device, const Trace& layer, const Clipping& clipping) {
  SelectPenAndLineType(device, layer.row);
  HatchLayer(device, layer, clipping);
  device.SetLineType(0);
  PlotPolyline(device, layer.points, clipping);
}

void DrawProfile(Device& device, const Trace& profile, const Clipping& clipping) {
  SelectPenAndLineType(device, profile.row);
  device.SetLineType(profile.row.line_type);  // as for a layer, the line gets a command of its own
  PlotPolyline(device, profile.points, clipping);
}

}  // namespace

bool DrawSection(PlotShell& shell, Device& device, const SectionGeometry& section) {
  device.SelectFramePen();
  device.SetLineType(0);
  DrawSectionAxes(device, shell.font(), section);
  shell.console.ShowStatus("FUNCTION KEY 9 TO PAUSE, THEN Q TO QUIT, RETURN TO CONTINUE");
  shell.screen.Locate({1, 1});  // on the last row a hatch's warning would scroll the half-drawn section
  const Clipping clipping{.window = {{0, 0}, section.size}, .move_colour = MoveColour::kPen};
  for (const Trace& trace : section.traces) {
    if (section.type == SectionType::kStacked) {
      DrawLayer(device, trace, clipping);
    } else {
      DrawProfile(device, trace, clipping);
    }
    if (shell.console.PauseKeyHandler()) return false;
  }
  return true;
}

}  // namespace punkta::sections
