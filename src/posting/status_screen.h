#pragma once

#include "posting/data_file.h"
#include "posting/posting_shell.h"

namespace punkta::posting {

enum class Departure { kNextVariable, kQuit };

/// The hub of a variable block: shows what is loaded and draws the map on each device asked for, until "N" or "Q".
Departure ShowStatusScreen(PostingShell& shell, DataFile& file, const VariableBlock& block);

}  // namespace punkta::posting
