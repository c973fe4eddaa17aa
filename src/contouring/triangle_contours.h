#pragma once

#include <span>

#include "contouring/contour_line.h"
#include "contouring/trim.h"

namespace punkta::contouring {

/// For each triangle in turn, the segment along which its plane has this level. A level that only touches a vertex
/// gives none, and a flat triangle on the level gives its first side. Segments with an end outside `trim` are left out.
void ContourLevel(std::span<const Triangle> triangles, float level, const Trim& trim, const LineVisitor& visit);

}  // namespace punkta::contouring
