/*
 * Reads symbols into a SymbolSet and finds them by number. Each symbol is its number, an
 * instruction count, three header values and then the instructions. ReadSymbolSet shares one
 * allowance of instructions among all symbols and turns a SymbolSetFault into the set's fault
 * text; other errors pass on to the caller.
 */
#include "graphics/symbol_set.h"

#include "formats/number_form.h"

namespace punkta {
namespace {

constexpr int kInstructionTableSize = 2000;

/// The two faults after which the symbols read so far stay usable. Any other is fatal, as for every input file.
class SymbolSetFault : public InputError {
 public:
  using InputError::InputError;
};

SymbolInstruction ReadInstruction(ItemReader& file, float symbol_number) {
  const std::string name = file.Text("AN INSTRUCTION OF A SYMBOL");
  const float dx = file.Single("THE DX OF AN INSTRUCTION");
  const float dy = file.Single("THE DY OF AN INSTRUCTION");
  if (name == "PU") return {SymbolOperation::kMove, dx, dy};
  if (name == "PD") return {SymbolOperation::kDraw, dx, dy};
  if (name == "CI") return {SymbolOperation::kCircle, dx, dy};
  if (name == "PM") return {SymbolOperation::kPolygon, dx, dy};
  throw SymbolSetFault("INVALID INSTRUCTIONS IN SYMBOL FILE CONFIG8.SYM " + name + PrintedForm(symbol_number));
}

Symbol ReadSymbol(ItemReader& file, int room) {
  Symbol symbol{.number = file.Single("A SYMBOL'S NUMBER")};
  const int count = file.Integer("A SYMBOL'S INSTRUCTION COUNT");
  if (count < 0) throw file.Error("EXPECTED A SYMBOL'S INSTRUCTION COUNT, FOUND " + std::to_string(count));
  for (float& value : symbol.further_values) value = file.Single("A SYMBOL'S HEADER");
  for (int i = 1; i <= count; ++i) {
    symbol.instructions.push_back(ReadInstruction(file, symbol.number));
    // Tested after the push, so a symbol may not use up the last place: with 10 left, 9
    // instructions fit and the 10th throws. The room passed in is therefore at least 1.
    if (i == room) throw SymbolSetFault("EXCEEDED SYMBOL TABLE SIZE");
  }
  return symbol;
}

}  // namespace

const Symbol* SymbolSet::FindSymbol(int number) const {
  for (const Symbol& symbol : symbols) {
    // The first symbol is exempt, so it can be found even with number 0 or without instructions.
    if (&symbol != &symbols.front() && (symbol.number == 0 || symbol.instructions.empty())) break;
    if (symbol.number == static_cast<float>(number)) return &symbol;
  }
  return nullptr;
}

SymbolSet ReadSymbolSet(ItemReader& file) {
  SymbolSet set;
  try {
    for (int room = kInstructionTableSize; !file.AtEnd();) {
      // ReadSymbol has to return before anything is added, so a symbol that fails leaves no
      // partial entry behind.
      room -= static_cast<int>(set.symbols.emplace_back(ReadSymbol(file, room)).instructions.size());
    }
  } catch (const SymbolSetFault& error) {
    set.fault = error.what();
  }
  return set;
}

}  // namespace punkta
