#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "contouring/sample.h"
#include "formats/rounding.h"
#include "graphics/units.h"

namespace punkta::contouring {

/// What a node holds when it lies in no triangle.
inline constexpr float kNoValue = 1e26F;

inline constexpr std::int64_t kMaxGridNodes = 16'000'000;

/// One direction of a grid, as the user typed it.
struct GridAxis {
  float minimum, maximum, step;

  int count() const { return RoundToEven((maximum - minimum) / step + 1); }

  /// The coordinate of a row or column, counted from 0.
  float At(int index) const { return minimum + static_cast<float>(index) * step; }
};

/// Counted from 0 at the south-west corner.
struct GridNode {
  int row, column;
  friend bool operator==(GridNode, GridNode) = default;
};

struct GridLayout {
  GridAxis x, y;

  int rows() const { return y.count(); }
  int columns() const { return x.count(); }
  std::int64_t nodes() const { return std::int64_t{rows()} * columns(); }
  Box<Location> area() const { return {{x.minimum, y.minimum}, {x.maximum, y.maximum}}; }
  Location At(GridNode node) const { return {x.At(node.column), y.At(node.row)}; }
};

/// A value for each node. They start as kNoValue.
class Grid {
 public:
  explicit Grid(const GridLayout& layout) : layout_(layout), rows_(layout.rows()), values_(layout.nodes(), kNoValue) {}

  const GridLayout& layout() const { return layout_; }

  float operator[](GridNode node) const { return values_[node.column * rows_ + node.row]; }
  float& operator[](GridNode node) { return values_[node.column * rows_ + node.row]; }

  /// Column after column.
  std::vector<float>& values() { return values_; }

 private:
  GridLayout layout_;
  std::ptrdiff_t rows_;
  std::vector<float> values_;
};

}  // namespace punkta::contouring
