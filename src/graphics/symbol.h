#pragma once

#include <vector>

#include "graphics/device.h"
#include "graphics/symbol_set.h"

namespace punkta {

/// A symbol at its size and angle, in whole plotter units: made once, drawn at many points.
struct PreparedSymbol {
  struct Step {
    SymbolOperation operation;
    PlotterPoint by;
  };
  std::vector<Step> steps;
};

/// `symbol` with every offset and diameter multiplied by `size`, which makes them plotter units.
Symbol ScaleSymbol(Symbol symbol, float size);

/// A scaled symbol turned clockwise.
PreparedSymbol RotateSymbol(const Symbol& symbol, Radians angle = {0});

/// Whether a fill of the symbol at this size stays within a million lines.
bool IsDrawableSize(const Symbol& symbol, float size);

/// Draws the symbol at `at` in the current pen.
void DrawSymbol(Device& device, PlotterPoint at, const PreparedSymbol& symbol,
                MoveColour move_colour = MoveColour::kBackground);

}  // namespace punkta
