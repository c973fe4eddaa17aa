#include "graphics/polyline.h"

#include <cmath>
#include <optional>

namespace punkta {
namespace {

struct Segment {
  InchPoint from, to;
};

/// Each end needs at most two moves. Rounding can make one that grazes a corner go to and fro, and it is then dropped.
constexpr int kMostMoves = 8;

/// `end` moved towards `other` onto the edge that it lies beyond; top and bottom come before left and right.
InchPoint OntoEdge(InchPoint end, InchPoint other, const Box<InchPoint>& window) {
  const int code = ClipOutcode(end, window);
  if ((code & (kAboveWindow | kBelowWindow)) != 0) {
    const float y = (code & kAboveWindow) != 0 ? window.high.y : window.low.y;
    return {end.x + (other.x - end.x) * (y - end.y) / (other.y - end.y), y};
  }
  const float x = (code & kRightOfWindow) != 0 ? window.high.x : window.low.x;
  return {x, end.y + (other.y - end.y) * (x - end.x) / (other.x - end.x)};
}

std::optional<Segment> Clipped(Segment segment, const Box<InchPoint>& window) {
  auto& [from, to] = segment;
  for (int moves = 0; moves <= kMostMoves && std::isfinite(from.x + from.y + to.x + to.y); ++moves) {
    const int from_code = ClipOutcode(from, window);
    const int to_code = ClipOutcode(to, window);
    if ((from_code & to_code) != 0) break;
    if (to_code != 0) {
      to = OntoEdge(to, from, window);
    } else if (from_code != 0) {
      from = OntoEdge(from, to, window);
    } else {
      return segment;
    }
  }
  return std::nullopt;
}

}  // namespace

void PlotPolyline(Device& device, std::span<const InchPoint> points, const Clipping& clipping) {
  std::optional<Segment> previous;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const std::optional<Segment> visible = Clipped({points[i - 1], points[i]}, clipping.window);
    if (visible) {
      if (!previous || previous->to != visible->from) {
        device.PlotMove(device.ToUnits(clipping.offset + visible->from), clipping.move_colour);
      }
      device.PlotDraw(device.ToUnits(clipping.offset + visible->to));
    }
    previous = visible;
  }
  device.PenUp();
}

}  // namespace punkta
