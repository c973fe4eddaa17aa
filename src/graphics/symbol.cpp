/*
 * Scales, turns and draws symbols made of moves, lines, circles and filled polygons. ScaleSymbol
 * and then RotateSymbol turn the instructions into whole-unit steps, which DrawSymbol replays
 * through a fresh SymbolPen. The pen keeps the current point itself. While a polygon is open it
 * collects corners and draws nothing, until the closing step fills and outlines them.
 */
#include "graphics/symbol.h"

#include <cmath>
#include <span>
#include <utility>

#include "formats/steps.h"
#include "graphics/shading.h"
#include "platform/interrupt.h"

namespace punkta {
namespace {

constexpr int kStartPolygon = 0;
constexpr int kClosePolygon = 2;

FinePoint Fine(PlotterPoint point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

/// The 37 corners of a circle of radius 1, ten degrees apart.
const std::vector<FinePoint>& UnitCircle() {
  // Built once, at the first call. Both 0 and 360 degrees are in it, but rounding can keep those
  // two corners from being exactly equal.
  static const std::vector<FinePoint> circle = [] {
    std::vector<FinePoint> corners;
    for (int degrees = 0; degrees <= 360; degrees += 10) {
      const Radians angle = ToRadians({static_cast<float>(degrees)});
      corners.push_back({Cosine(angle), Sine(angle)});
    }
    return corners;
  }();
  return circle;
}

/// Follows a symbol's steps across a device.
class SymbolPen {
 public:
  SymbolPen(Device& device, PlotterPoint at, MoveColour move_colour)
      : device_(device), at_(at), move_colour_(move_colour) {
    device_.PlotMove(at_, move_colour_);
  }

  void Take(const PreparedSymbol::Step& step) { in_polygon_ ? Collect(step) : Draw(step); }

 private:
  void Draw(const PreparedSymbol::Step& step) {
    switch (step.operation) {
      case SymbolOperation::kMove:
        at_ = at_ + step.by;
        device_.PlotMove(at_, move_colour_);
        // The move has already brought the pen to the current point, so there is nothing left to
        // return from.
        on_outline_ = false;
        break;
      case SymbolOperation::kDraw:
        ReturnFromOutline();
        at_ = at_ + step.by;
        device_.PlotDraw(at_, Stroke::kSolid);
        break;
      case SymbolOperation::kCircle:
        // A plotter draws a circle around its pen; the screen needs no move, which would leave a dot in the middle.
        if (!device_.is_screen()) ReturnFromOutline();
        // The step holds a diameter and the device takes a radius: 7 gives 3.5, which rounds to 4.
        device_.PlotCircle(at_, {RoundToEven(step.by.x / 2.0)});
        break;
      case SymbolOperation::kPolygon:
        in_polygon_ = step.by.x == kStartPolygon;
        break;
    }
  }

  // Moves and draws both add the point they reach as a corner; the point where the polygon was
  // opened is not one unless a step returns to it. A circle adds its rim and leaves the current
  // point at its centre.
  void Collect(const PreparedSymbol::Step& step) {
    if (step.operation == SymbolOperation::kCircle) {
      const FinePoint centre = Fine(at_);
      // The extra place is for the corner that FillAndOutline may add to close the ring.
      vertices_.reserve(vertices_.size() + UnitCircle().size() + 1);
      const float radius = static_cast<float>(step.by.x) / 2;
      for (const auto [x, y] : UnitCircle()) vertices_.push_back({centre.x + x * radius, centre.y + y * radius});
    } else if (step.operation != SymbolOperation::kPolygon) {
      at_ = at_ + step.by;
      vertices_.push_back(Fine(at_));
    } else if (step.by.x == kClosePolygon) {
      if (!vertices_.empty()) FillAndOutline();
      vertices_.clear();
      in_polygon_ = false;
    }
  }

  void FillAndOutline() {
    // FillPolygon needs a ring that ends with a repeat of its first point. The test is exact, so a
    // circle whose ends differ by rounding gets one more corner.
    if (vertices_.back() != vertices_.front()) vertices_.push_back(vertices_.front());
    FillPolygon(device_, vertices_, move_colour_);
    device_.PlotMove(Rounded(vertices_.front()), move_colour_);
    for (const FinePoint vertex : std::span(vertices_).subspan(1)) device_.PlotDraw(Rounded(vertex), Stroke::kSolid);
    // The closed outline ends where it began. For a circle of diameter 10 around (100, 100) that
    // is (105, 100), so the pen is away from the current point and the flag is set.
    on_outline_ = Rounded(vertices_.front()) != at_;
  }

  /// The outline leaves the pen at its first corner, which need not be the current point: a disc's lies on its rim.
  void ReturnFromOutline() {
    // The exchange clears the flag, so the pen is brought back once per outline, and only if a
    // later step needs it.
    if (std::exchange(on_outline_, false)) device_.PlotMove(at_, move_colour_);
  }

  Device& device_;
  PlotterPoint at_;
  MoveColour move_colour_;
  bool in_polygon_ = false;
  bool on_outline_ = false;  // the pen is still where the last outline ended, away from the current point
  std::vector<FinePoint> vertices_;
};

}  // namespace

Symbol ScaleSymbol(Symbol symbol, float size) {
  for (SymbolInstruction& instruction : symbol.instructions) {
    // The dx of a polygon instruction is a code, 0 or 2, and not a length; scaling would change
    // its meaning.
    if (instruction.operation == SymbolOperation::kPolygon) continue;
    instruction.dx *= size;
    instruction.dy *= size;
  }
  return symbol;
}

PreparedSymbol RotateSymbol(const Symbol& symbol, Radians angle) {
  const float cosine = Cosine(angle);
  const float sine = Sine(angle);
  PreparedSymbol prepared;
  for (const auto [operation, dx, dy] : symbol.instructions) {
    // Only offsets have a direction. A diameter and a polygon code pass through unturned. At 90
    // degrees the offset (10, 0) becomes (0, -10).
    const bool is_offset = operation == SymbolOperation::kMove || operation == SymbolOperation::kDraw;
    prepared.steps.push_back({operation, Rounded(is_offset ? FinePoint{dx * cosine + dy * sine, dy * cosine - dx * sine}
                                                           : FinePoint{dx, 0})});
  }
  return prepared;
}

bool IsDrawableSize(const Symbol& symbol, float size) {
  // The sum of all offsets and diameters is an upper bound on the symbol's extent, whatever its
  // angle. Offsets (3, 4) and (0, -5) give 12; at size 100 that is 1200 units, or 150 fill lines.
  // The symbol must still be unscaled, as the size is applied here.
  double reach = 0;
  for (const auto [operation, dx, dy] : symbol.instructions) {
    if (operation != SymbolOperation::kPolygon) reach += std::abs(dx) + std::abs(dy);
  }
  return IsUsableStep(reach * size, kFillSpacing);
}

void DrawSymbol(Device& device, PlotterPoint at, const PreparedSymbol& symbol, MoveColour move_colour) {
  // Asked once per symbol, before the pen moves.
  ThrowIfInterrupted();
  SymbolPen pen(device, at, move_colour);
  for (const PreparedSymbol::Step& step : symbol.steps) pen.Take(step);
}

}  // namespace punkta
