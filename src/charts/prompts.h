#pragma once

#include <initializer_list>
#include <string_view>

#include "graphics/map_base.h"
#include "graphics/symbol.h"
#include "shell/plot_shell.h"

namespace punkta {

/// Writes what is wrong with an answer and "HIT ANY KEY TO CONTINUE", each on its own line, and waits for a key.
void RefuseUntilKey(Console& console, std::initializer_list<std::string_view> lines);

/// Whether `column` is not above the column count. If it is, a message and a key come first.
bool CheckColumnNumber(Console& console, int column, int column_count);

/// How a chart marks its points.
struct Marker {
  int pen;
  int symbol_number;
  float size;             ///< plotter units to a unit of the symbol set
  PreparedSymbol symbol;  ///< at that size

  /// A marked point in a map data base.
  Feature AsFeature() const { return {300, static_cast<float>(symbol_number), size}; }
};

/// A symbol that is not in the symbol set is fatal.
Marker AskPenSymbolSize(PlotShell& shell);

}  // namespace punkta
