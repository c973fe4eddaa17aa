#pragma once

#include "posting/data_file.h"
#include "posting/posting_shell.h"

// The three ways to a map on paper. Each sets its device up, posts the whole map, and asks for its decorations.

namespace punkta::posting {

/// On the plotter of CONFIG8.PLT, with the map moved by the plotter's origin shift.
void PlotOnPlotter(PostingShell& shell, DataFile& file, const VariableBlock& block);

/// Into a plot file, which is new, continued or overwritten.
void PlotToDisk(PostingShell& shell, DataFile& file, const VariableBlock& block);

/// Onto a printed map that lies on the plotter.
void PlotRegistered(PostingShell& shell, DataFile& file, const VariableBlock& block);

}  // namespace punkta::posting
