#include "statistics/ternax/ternary_diagram.h"

namespace punkta::statistics {

namespace {

constexpr float kTan30 = 0.57735027F;

/// The sides of the ever smaller triangles that one family's lines cut off at a corner. Ten subtractions leave a trace
/// of the height, which makes the eleventh.
std::vector<float> CutOffSides() {
  std::vector<float> sides;
  for (float height = kTriangleHeight; height > 0; height -= kTriangleHeight / 10) sides.push_back(height / kSin60);
  return sides;
}

}  // namespace

std::vector<GridSegment> TernaryGrid() {
  const float left = kCornerA.x, middle = left + kTriangleSide * kCos60, right = left + kTriangleSide;
  const float base = kCornerA.y, apex = base + kTriangleHeight;
  const std::vector<float> sides = CutOffSides();

  std::vector<GridSegment> grid;
  const auto add = [&](InchPoint from, InchPoint to) { grid.push_back({from, to}); };
  for (const float side : sides) add({left + side * kCos60, base + side * kSin60}, {left + side, base});
  for (const float side : sides) add({right - side * kCos60, base + side * kSin60}, {right - side, base});
  for (const float side : sides) {
    const float y = apex - side * kSin60;
    add({middle - side * kCos60, y}, {middle + side * kCos60, y});
  }
  return grid;
}

std::optional<InchPoint> TernaryPosition(float a, float b, float c) {
  const float sum = a + b + c;
  if (sum == 0) return std::nullopt;
  const float share_of_c = c / sum;
  const float y = share_of_c * kTriangleHeight;
  const float from_a = (1 - a / sum) * kTriangleHeight;  // measured square to side BC
  // At the apex the general formula falls a rounding error short of the middle.
  const float x = share_of_c == 1 ? kCos60 * kTriangleSide : from_a * kCos60 * kTan30 - y * kTan30 + from_a * kSin60;
  return InchPoint{x, y} + kCornerA;
}

TernaryDiagram LayOutTernaryDiagram(const ValueScratch& data, TernaryColumns columns) {
  TernaryDiagram diagram{columns};
  diagram.points.reserve(data.record_count());
  for (std::int32_t record = 1; record <= data.record_count(); ++record) {
    const auto value = [&](int column) { return data.ScratchRead(record, column); };
    if (const auto position = TernaryPosition(value(columns.a), value(columns.b), value(columns.c))) {
      diagram.points.push_back(*position);
    } else {
      ++diagram.skipped;
    }
  }
  return diagram;
}

}  // namespace punkta::statistics
