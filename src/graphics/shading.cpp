#include "graphics/shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "formats/fatal.h"
#include "formats/steps.h"
#include "platform/interrupt.h"

namespace punkta {
namespace {

constexpr std::size_t kMostFillCrossings = 200;
constexpr std::size_t kMostHatchCrossings = 100;

/// The x of every place where the horizontal line at `y` crosses the rings, ascending. They take the room of the last
/// line's `crossings`, since a map of filled symbols has millions of lines.
template <class Point>
std::vector<float> HatchCrossings(float y, std::span<const Point> rings, std::vector<float> crossings) {
  crossings.clear();
  std::size_t ring_start = 0;
  for (std::size_t i = 1; i < rings.size(); ++i) {
    const Point a = rings[i - 1];
    const Point b = rings[i];
    if ((a.y <= y && y < b.y) || (b.y < y && y <= a.y)) {
      const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
      if (std::isfinite(x)) crossings.push_back(x);
    }
    if (b == rings[ring_start]) ring_start = ++i;  // no edge joins two rings
  }
  std::ranges::sort(crossings);
  return crossings;
}

/// Calls `stroke(from_x, to_x, y)` for the pairs of crossings of each line, every other line from right to left.
/// False when it stopped at a line with too many crossings.
template <class Point, class DrawStroke>
bool Sweep(std::span<const Point> rings, std::span<const float> lines, std::size_t most_crossings, DrawStroke stroke) {
  bool backwards = false;
  std::vector<float> crossings;
  for (const float y : lines) {
    ThrowIfInterrupted();
    crossings = HatchCrossings(y, rings, std::move(crossings));
    if (crossings.size() > most_crossings) return false;
    if (backwards) std::ranges::reverse(crossings);
    for (std::size_t i = 1; i < crossings.size(); i += 2) stroke(crossings[i - 1], crossings[i], y);
    backwards = !backwards;
  }
  return true;
}

/// Turns the paper so that lines at an angle become horizontal, and back.
class Turn {
 public:
  explicit Turn(Degrees angle) : cosine_(Cosine(ToRadians(angle))), sine_(Sine(ToRadians(angle))) {}

  std::vector<InchPoint> Level(std::span<const InchPoint> points) const {
    std::vector<InchPoint> turned;
    for (const auto [x, y] : points) turned.push_back({x * cosine_ + y * sine_, y * cosine_ - x * sine_});
    return turned;
  }

  InchPoint Back(float x, float y) const { return {x * cosine_ - y * sine_, x * sine_ + y * cosine_}; }

 private:
  float cosine_, sine_;
};

}  // namespace

void FillPolygon(Device& device, std::span<const FinePoint> rings, MoveColour move_colour) {
  if (rings.empty()) return;
  const Box<FinePoint> extent = BoxAround(rings);
  const auto lines = SteppedValues(extent.low.y + kFillSpacing / 2, extent.high.y, kFillSpacing);
  if (!lines) return;  // so far off the paper that the spacing is lost in the coordinates

  const bool complete = Sweep(rings, *lines, kMostFillCrossings, [&](float from_x, float to_x, float y) {
    device.PlotMove(Rounded({from_x, y}), move_colour);
    device.PlotDraw(Rounded({to_x, y}), Stroke::kSolid);
    device.PenUp();
  });
  if (!complete) device.Warn("MORE THAN 200 INTERSECTIONS - ABORTING HATCH");
}

void HatchPolygon(Device& device, std::span<const InchPoint> rings, Hatch hatch, const Clipping& clipping) {
  const float spacing = hatch.spacing.value;
  if (spacing <= 0 || rings.empty()) return;
  const Turn turn(hatch.angle);
  const std::vector<InchPoint> polygon = turn.Level(rings);
  const Box<InchPoint> extent = BoxAround(polygon);
  const auto [low, high] = clipping.window;
  const Box<InchPoint> window =
      BoxAround(turn.Level(std::array<InchPoint, 4>{low, {low.x, high.y}, high, {high.x, low.y}}));

  const float first = MaxOf(extent.low.y, window.low.y) + spacing / 2;
  const float last = MinOf(extent.high.y, window.high.y);
  const auto lines = first <= last ? SteppedValues(first, last, spacing) : std::vector{first};
  if (!lines) throw Fatal(std::string("HATCH SPACING: ") + kStepRefusal, Fatal::Notice::kBeepAndShow);

  const bool complete = Sweep<InchPoint>(polygon, *lines, kMostHatchCrossings, [&](float from_x, float to_x, float y) {
    if (MaxOf(from_x, to_x) < window.low.x || MinOf(from_x, to_x) > window.high.x) return;
    PlotPolyline(device, std::array{turn.Back(from_x, y), turn.Back(to_x, y)}, clipping);
  });
  if (!complete) device.Warn("MORE THAN 100 INTERSECTIONS-ABORTING HATCH");
}

}  // namespace punkta
