#pragma once

#include "sections/plot.h"
#include "sections/section.h"

namespace punkta::sections {

/// Prints a line for each site of the section: its running number, its id and its value for each row of the table.
void PrintSiteList(Shell& shell, const Plot& plot, const Section& section);

}  // namespace punkta::sections
