#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphics/symbol.h"
#include "shell/plot_shell.h"

// The tail of VALPLOT's plot control file: the title line, and a variable block with its class table for each map.

namespace punkta::posting {

/// Whether and where a hard copy gets its block's comment as a title.
struct TitleLine {
  bool drawn;
  InchPoint start;  ///< on the map, before a hard copy's offset
  Degrees angle;    ///< counter-clockwise, a whole number of degrees
};

/// A range of values, and how its sites are drawn.
struct PostingClass {
  float low, high;
  int pen;
  PreparedSymbol symbol;
  float size;  ///< of the symbol, in plotter units
  bool labelled;
};

/// One map of the plot control file: the column that is posted, and how its values are drawn.
struct VariableBlock {
  int column;  ///< from 1; with 0 every site is of the first class, and its label is its point id
  std::string comment;
  std::vector<PostingClass> classes;  ///< at least one when the column is 0

  /// The first class with low <= value < high. Null when there is none.
  const PostingClass* ClassOf(float value) const;
};

/// The line after the head. A blank flag draws the title, as "Y" does.
TitleLine ReadTitleLine(ItemReader& control);

/// Reads, echoes and checks the next block. Nothing at the end of the file; an invalid value is fatal.
std::optional<VariableBlock> ReadClassTable(PlotShell& shell, ItemReader& control, int column_count);

}  // namespace punkta::posting
