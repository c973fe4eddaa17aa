#pragma once

#include <functional>
#include <span>

#include "contouring/grid.h"
#include "contouring/trim.h"

namespace punkta::contouring {

using NodeVisitor = std::function<void(GridNode, float value)>;

/// Gives each node that lies in a triangle and in `trim` the value of that triangle's plane, which never passes the
/// range of its three values. A node on a shared side is visited for both triangles. Triangles without area are
/// skipped.
void InterpolateNodes(std::span<const Triangle> triangles, const GridLayout& layout, const Trim& trim,
                      const NodeVisitor& visit);

}  // namespace punkta::contouring
