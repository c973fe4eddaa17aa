/*
 * Draws corner braces, grid marks and the outlines of excluded areas over a posted map. Map
 * positions become inches through the sheet and device units through the surface, so the same code
 * serves paper and screen. Grid marks consult a flag in the shell that tells whether braces were
 * wanted, so that flag must be set before they are drawn.
 */
#include "posting/decorations.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "graphics/symbol.h"
#include "maps/grid_nodes.h"

namespace punkta::posting {
namespace {

constexpr int kBraceSymbol = 50;
constexpr float kBraceSize = 100;
constexpr float kQuarterTurnLeft = -1.5707963268F;  // symbols turn clockwise

// Changes the pen and line type even when the symbol turns out to be missing, so a caller that
// gives up still leaves the frame pen selected.
std::optional<Symbol> TakePenAndSymbol(PlotShell& shell, Device& device, int number, float size) {
  device.SelectFramePen();
  device.SetLineType(0);
  const Symbol* symbol = shell.FindSymbol(number);
  if (symbol == nullptr) return std::nullopt;
  return ScaleSymbol(*symbol, size);
}

/// At a corner of the map's window, or at one of the map itself: a projected map seldom fills its window.
bool IsAtCorner(InchPoint node, const MapSheet& sheet) {
  // Both tolerances are in inches, and a projected map gets the tighter one.
  const float tolerance = sheet.projection() != nullptr ? 0.0001F : 0.001F;
  const auto near = [&](InchPoint corner) {
    return std::abs(node.x - corner.x) <= tolerance && std::abs(node.y - corner.y) <= tolerance;
  };
  const auto [low, high] = sheet.window();
  return near(low) || near({low.x, high.y}) || near({high.x, low.y}) || near(high) ||
         std::ranges::any_of(sheet.limits().corners, [&](MapPoint corner) { return near(sheet.MapToInches(corner)); });
}

}  // namespace

void DrawCornerBraces(PlotShell& shell, const MapSurface& surface, const MapSheet& sheet) {
  const std::optional<Symbol> brace = TakePenAndSymbol(shell, surface.device, kBraceSymbol, kBraceSize);
  if (!brace) return;
  // The corners run counter-clockwise from the northwest, so each brace needs one more quarter
  // turn to the left: the third, at the southeast, gets 2 * -1.5708 = -3.1416, half a turn.
  float turns = 0;
  for (const MapPoint corner : sheet.limits().corners) {
    DrawSymbol(surface.device, surface.InchesToDeviceUnits(sheet.MapToInches(corner)),
               RotateSymbol(*brace, {turns++ * kQuarterTurnLeft}));
  }
}

void DrawTickMarks(PostingShell& shell, const MapSurface& surface, const MapSheet& sheet) {
  const std::optional<Symbol> symbol = TakePenAndSymbol(shell, surface.device, kGridMarkSymbol, kGridMarkSize);
  if (!symbol) return;
  const PreparedSymbol mark = RotateSymbol(*symbol);
  for (const InchPoint node : AskGridNodes(shell.console, sheet, GridPrecision::kSingle)) {
    // The flag outlives the hard copy that set it, so it also decides about corner marks when the
    // grid is drawn on the screen.
    if (ClipOutcode(node, sheet.window()) != 0 || (shell.corner_braces && IsAtCorner(node, sheet))) continue;
    const PlotterPoint at = surface.InchesToDeviceUnits(node);
    if (surface.Shows(at)) DrawSymbol(surface.device, at, mark);
  }
}

void OutlineExcludedAreas(const MapSurface& surface, const MapSheet& sheet, const ExclusionFile& exclusion) {
  if (exclusion.areas.empty()) return;
  const auto on_device = [&](MapPoint corner) { return surface.InchesToDeviceUnits(sheet.MapToInches(corner)); };
  Device& device = surface.device;
  device.SelectFramePen();
  for (const MapPolygon& area : exclusion.areas) {
    const std::span<const MapPoint> corners = area.vertices();
    device.PlotMove(on_device(corners.front()));
    for (const MapPoint corner : corners.subspan(1)) device.PlotDraw(on_device(corner), Stroke::kSolid);
    // The vertices do not repeat the first one, so this stroke closes the outline. An area needs
    // at least one vertex for front() to be valid.
    device.PlotDraw(on_device(corners.front()), Stroke::kSolid);
  }
}

}  // namespace punkta::posting
