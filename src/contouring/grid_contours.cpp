#include "contouring/grid_contours.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>
#include <utility>

namespace punkta::contouring {
namespace {

enum class Side { kLeft, kTop, kRight, kBottom };

Side Opposite(Side side) { return static_cast<Side>((static_cast<int>(side) + 2) % 4); }

/// A cell goes by its lower left node.
using Cell = GridNode;

Cell Across(Cell cell, Side side) {
  return {cell.row + (side == Side::kTop) - (side == Side::kBottom),
          cell.column + (side == Side::kRight) - (side == Side::kLeft)};
}

struct Crossing {
  Location at;
  Side side;
};

/// Two crossings of one cell that a straight piece of the line joins.
struct Pair {
  Cell cell;
  std::array<Crossing, 2> ends;
  bool used = false;
};

/// Where `level` crosses the side that starts at `first`, its lower or left end. Both cells get the same point.
Location CrossingOn(const GridLayout& layout, Side side, GridNode first, float share) {
  const Location start = layout.At(first);
  if (side == Side::kLeft || side == Side::kRight) return {start.x, start.y + share * layout.y.step};
  return {start.x + share * layout.x.step, start.y};
}

/// The pairs of one cell: none, one, or two in a saddle.
std::vector<Pair> FindCellCrossings(const Grid& grid, Cell cell, float level) {
  const GridNode lower_left = cell, upper_left{cell.row + 1, cell.column};
  const GridNode lower_right{cell.row, cell.column + 1}, upper_right{cell.row + 1, cell.column + 1};
  const auto [lowest, highest] =
      std::minmax({grid[lower_left], grid[upper_left], grid[upper_right], grid[lower_right]});
  if (level < lowest || level > highest || highest >= kNoValue) return {};

  std::array<Crossing, 4> crossings{};
  int count = 0;
  const auto look_at = [&](Side side, GridNode first, GridNode second) {
    const float z1 = grid[first], z2 = grid[second];
    if ((z1 > level) == (z2 > level)) return;
    crossings[count++] = {CrossingOn(grid.layout(), side, first, (level - z1) / (z2 - z1)), side};
  };
  look_at(Side::kLeft, lower_left, upper_left);
  look_at(Side::kTop, upper_left, upper_right);
  look_at(Side::kRight, lower_right, upper_right);
  look_at(Side::kBottom, lower_left, lower_right);

  // In a saddle the two corners of the diagonal with the larger sum are cut off.
  if (count == 4 && grid[lower_left] + grid[upper_right] >= grid[upper_left] + grid[lower_right]) {
    std::swap(crossings[1], crossings[3]);
  }
  // Going round the cell, the nodes change sides of the level an even number of times, so the crossings pair up.
  std::vector<Pair> pairs;
  for (int i = 0; i < count; i += 2) pairs.push_back({cell, {crossings[i], crossings[i + 1]}});
  return pairs;
}

/// Follows the pairs of one level from cell to cell, using each once.
class Tracer {
 public:
  /// `pairs` are in the order of their cells: column by column.
  Tracer(std::vector<Pair> pairs, float level) : pairs_(std::move(pairs)), level_(level) {}

  std::vector<ContourLine> TraceAll(const GridLayout& layout) {
    const auto on_border = [last = Cell{layout.rows() - 2, layout.columns() - 2}](Cell cell, Side side) {
      const Cell next = Across(cell, side);
      return next.row < 0 || next.row > last.row || next.column < 0 || next.column > last.column;
    };
    std::vector<ContourLine> lines;
    for (const Pair& pair : pairs_) {
      for (const Crossing& end : pair.ends) {
        if (!pair.used && on_border(pair.cell, end.side)) lines.push_back(TraceGridLine(pair.cell, end));
      }
    }
    for (const Pair& pair : pairs_) {
      if (!pair.used) lines.push_back(TraceGridLine(pair.cell, pair.ends[0]));
    }
    return lines;
  }

 private:
  /// The line ends where no free pair continues it: at the border, beside a node without value, or back at its start.
  /// Coordinates cannot tell that it has closed, since the two crossings beside a node may round to one point.
  ContourLine TraceGridLine(Cell cell, const Crossing& start) {
    ContourLine line{level_, {start.at}};
    Side entry = start.side;
    while (const Crossing* exit = PassThrough(cell, entry)) {
      line.points.push_back(exit->at);
      cell = Across(cell, exit->side);
      entry = Opposite(exit->side);
    }
    return line;
  }

  /// Uses the free pair that enters `cell` on this side, and gives its other end. Null when there is none.
  const Crossing* PassThrough(Cell cell, Side entry) {
    const auto comes_before = [](Cell a, Cell b) { return std::tie(a.column, a.row) < std::tie(b.column, b.row); };
    auto pair = std::ranges::lower_bound(pairs_, cell, comes_before, &Pair::cell);
    for (; pair != pairs_.end() && pair->cell == cell; ++pair) {
      if (pair->used || (pair->ends[0].side != entry && pair->ends[1].side != entry)) continue;
      pair->used = true;
      return &pair->ends[pair->ends[0].side == entry ? 1 : 0];
    }
    return nullptr;
  }

  std::vector<Pair> pairs_;
  float level_;
};

}  // namespace

std::optional<std::vector<ContourLine>> ContourGridLevel(Grid& grid, float level) {
  std::ranges::replace(grid.values(), level, level + level * 1e-6F);
  if (level == 0) level = 1e-12F;

  std::vector<Pair> pairs;
  const int rows = grid.layout().rows(), columns = grid.layout().columns();
  for (int column = 0; column + 1 < columns; ++column) {
    for (int row = 0; row + 1 < rows; ++row) {
      std::ranges::copy(FindCellCrossings(grid, {row, column}, level), std::back_inserter(pairs));
    }
    if (pairs.size() >= kPairLimit) return std::nullopt;
  }
  return Tracer(std::move(pairs), level).TraceAll(grid.layout());
}

}  // namespace punkta::contouring
