#pragma once

#include <array>
#include <string>
#include <vector>

#include "formats/item_reader.h"

namespace punkta {

enum class SymbolOperation {
  kMove,     ///< PU: by (dx, dy)
  kDraw,     ///< PD: by (dx, dy)
  kCircle,   ///< CI: of diameter dx around the current point
  kPolygon,  ///< PM: dx = 0 starts a filled polygon, dx = 2 closes and fills it
};

struct SymbolInstruction {
  SymbolOperation operation;
  float dx, dy;
};

struct Symbol {
  float number;
  std::array<float, 3> further_values;  ///< of its header, which the suite does not use
  std::vector<SymbolInstruction> instructions;
};

/// The symbols of CONFIG8.SYM.
struct SymbolSet {
  std::vector<Symbol> symbols;
  std::string fault;  ///< why the set was cut short; empty when the whole file was read

  /// Null when it is not there. After the first symbol, one numbered 0 or without instructions ends the search.
  const Symbol* FindSymbol(int number) const;
};

/// Reads up to an unknown instruction, or up to the 2000th instruction; the symbol in which that happens is left out.
/// Anything else that cannot be read throws the reader's `InputError`.
SymbolSet ReadSymbolSet(ItemReader& file);

}  // namespace punkta
