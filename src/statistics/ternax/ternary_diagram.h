#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "charts/value_scratch.h"
#include "graphics/units.h"

// Where everything on a ternary diagram lies, in inches. Corner A is at the lower left, B at the lower right and C at
// the top.

namespace punkta::statistics {

inline constexpr float kCos60 = 0.5F, kSin60 = 0.8660254F;
inline constexpr float kTriangleSide = 6;
inline constexpr float kTriangleHeight = kTriangleSide * kSin60;
inline constexpr InchPoint kCornerA{0.75F, 1};
inline constexpr InchPoint kTernaryPlotSize{kTriangleSide + 2, kTriangleSide + 2};

/// The data columns that the corners stand for.
struct TernaryColumns {
  int a, b, c;
};

struct TernaryDiagram {
  TernaryColumns columns;
  std::vector<InchPoint> points;  ///< in record order
  std::int32_t skipped = 0;       ///< records without a position
};

using GridSegment = std::array<InchPoint, 2>;

/// The lines of equal A, then of equal B, then of equal C. Each family starts with a side of the triangle, goes on
/// every 10 percent, and ends with an eleventh segment of next to no length at the opposite corner.
std::vector<GridSegment> TernaryGrid();

/// Nothing when the sum is 0. A negative value can put the point outside the triangle.
std::optional<InchPoint> TernaryPosition(float a, float b, float c);

/// Every record of the scratch file; those whose values sum to 0 are only counted.
TernaryDiagram LayOutTernaryDiagram(const ValueScratch& data, TernaryColumns columns);

}  // namespace punkta::statistics
