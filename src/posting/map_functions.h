#pragma once

#include "posting/data_file.h"
#include "posting/posting_shell.h"

namespace punkta::posting {

/// Posts the whole map on the screen, and serves the function menu beside it until X=EXIT.
void PlotOnScreen(PostingShell& shell, DataFile& file, const VariableBlock& block);

}  // namespace punkta::posting
