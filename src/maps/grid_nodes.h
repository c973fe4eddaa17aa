#pragma once

#include <optional>
#include <vector>

#include "maps/map_sheet.h"
#include "platform/console.h"

namespace punkta {

/// The mark of a grid node in the symbol set, and its size in plotter units.
inline constexpr int kGridMarkSymbol = 9;
inline constexpr float kGridMarkSize = 100;

/// The precision in which a cartesian grid's step is read and added up.
enum class GridPrecision { kSingle, kDouble };

// The nodes come in the order in which they are marked, and some lie outside the map. A step that is not above 0, or
// that gives over a million nodes, gives nothing.

/// A cartesian map's nodes at whole multiples of `step` map units.
template <class Real>
std::optional<std::vector<InchPoint>> GridNodes(const MapSheet& sheet, Real step);

/// A geographic map's nodes at whole multiples of `step` seconds of arc. Those that cannot be projected are left out.
std::optional<std::vector<InchPoint>> GraticuleNodes(const MapSheet& sheet, int step);

/// Asks on the status line for a step until it gives nodes.
std::vector<InchPoint> AskGridNodes(Console& console, const MapSheet& sheet, GridPrecision precision);

}  // namespace punkta
